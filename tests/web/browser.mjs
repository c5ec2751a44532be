// Headless Chromium for the browser tests: the system's own browser
// (VORN_CHROMIUM, else /usr/bin/chromium), driven by puppeteer-core as
// web/package-lock.json pins it (installed by tools/dev web build into
// web/node_modules). Nothing is downloaded; each launch has a profile of
// its own, removed at close, so no test sees another's storage.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../../web/package.json', import.meta.url));

export const CHROMIUM = process.env.VORN_CHROMIUM ?? '/usr/bin/chromium';

export async function launch() {
  const puppeteer = require('puppeteer-core');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vorn-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--autoplay-policy=user-gesture-required', '--mute-audio'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Exits 77 (skipped), saying why, when the page or the tools are missing.
export function skipUnlessBuilt(site) {
  const missing = [
    [fs.existsSync(path.join(site, 'index.html')), `${site} is not built`],
    [fs.existsSync(new URL('../../web/node_modules/puppeteer-core', import.meta.url)), 'web/node_modules has no puppeteer-core'],
  ].find(([there]) => !there);
  if (missing) {
    console.log(`skipped: ${missing[1]} (tools/dev web build makes it)`);
    process.exit(77);
  }
}
