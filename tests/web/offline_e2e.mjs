// The browser edition installed and offline, in headless Chromium: the web
// app manifest with its fields and icons; the service worker installed,
// in control, its cache holding every file of the site with the site's
// bytes; with the server stopped, a reload showing the start window and a
// game played to its end with the best score stored and the page's own
// readme in the menu; then a new build (a copy of the site with one file
// changed and the service worker written again by the build's own
// make_service_worker.mjs, served on the same origin) offered by "A new
// version is ready — reload" while the old version keeps the page, and
// chosen: the page reloads under the new version, the old cache gone.
// Prints the first paint from the network and from the cache.
//   node offline_e2e.mjs SITE_FOLDER
// Like page_e2e.mjs, the test runs virtual time faster by its own means
// (performance.now() and setTimeout() replaced before the page's scripts).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch, skipUnlessBuilt } from './browser.mjs';
import { step, timeWarp } from './page_tools.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2];
skipUnlessBuilt(site);
const source = (file) => fileURLToPath(new URL(`../../${file}`, import.meta.url));
const WORKER = 'service-worker.js';
const NEW_LINE = '\nA line only the new version has.\n';
const STORE = 'Tarvelle/Vorn/';
const GAME_B = [554 + 31 / 2, 90 + 18 / 2];  // Puls_GameB's centre, window pixels (display/catalogue.cpp)

// Every file below `folder`, as paths relative to it.
function filesOf(folder, under = '') {
  return fs.readdirSync(path.join(folder, under), { withFileTypes: true }).flatMap((entry) => {
    const name = under ? `${under}/${entry.name}` : entry.name;
    return entry.isDirectory() ? filesOf(folder, name) : [name];
  });
}

let server = await serve(site);
const browser = await launch();
const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'vorn-site-'));
const errors = [];
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport({ width: 654, height: 392, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(timeWarp);

  // The caches of the app's versions: { name: { path: bytes } }.
  const cached = () => page.evaluate(async () => {
    const all = {};
    for (const name of await caches.keys()) {
      if (!name.startsWith('vorn-page ')) continue;
      const cache = await caches.open(name);
      all[name] = {};
      for (const request of await cache.keys()) {
        const bytes = (await (await cache.match(request)).arrayBuffer()).byteLength;
        all[name][new URL(request.url).pathname.slice(1)] = bytes;
      }
    }
    return all;
  });
  const firstPaint = () => page.evaluate(() => performance.getEntriesByName('vorn-first-paint')[0]?.startTime);
  const stored = (name) => page.evaluate((key) => localStorage.getItem(key), STORE + name);
  const started = async () => {
    await page.waitForSelector('#SplashForm[open]');
    await page.waitForFunction(() => performance.getEntriesByName('vorn-first-paint').length > 0);
  };
  const play = async () => {
    await page.click('#Puls_Play');
    await page.waitForFunction(() => !document.querySelector('#SplashForm[open]'));
    if (await page.$('#message[open]')) await page.click('#message button');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  };
  const figures = {};

  await step('the manifest names the app, its look and its icons', async () => {
    await page.goto(server.url);
    await started();
    figures.network = await firstPaint();
    const { manifest, ground, themeMeta } = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      return {
        manifest: await (await fetch(link.href)).text(),
        ground: getComputedStyle(document.body).backgroundColor,
        themeMeta: document.querySelector('meta[name="theme-color"]')?.content,
      };
    });
    const fields = JSON.parse(manifest);
    assert.equal(fields.name, 'Vorn (Orbanta) Simulator');
    assert.equal(fields.short_name, 'Vorn');
    assert.equal(fields.start_url, './');
    assert.equal(fields.scope, './');
    assert.equal(fields.display, 'standalone');
    assert.equal(fields.orientation, 'any');
    assert.ok(fields.description?.length > 20, 'a description');
    const rgb = (hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;
    for (const colour of [fields.theme_color, fields.background_color, themeMeta]) {
      assert.equal(rgb(colour), ground, `${colour} is the page's ground`);
    }
    assert.deepEqual(fields.icons.map((icon) => [icon.sizes, icon.type, icon.purpose]),
      [['192x192', 'image/png', 'any'], ['512x512', 'image/png', 'any'], ['512x512', 'image/png', 'maskable']]);
  });

  await step('each icon is a PNG of its size; the maskable ones fill their square', async () => {
    const icons = await page.evaluate(async () => {
      const manifest = document.querySelector('link[rel="manifest"]').href;
      const { icons } = await (await fetch(manifest)).json();
      const touch = document.querySelector('link[rel="apple-touch-icon"]').href;
      const all = [...icons.map((icon) => ({ ...icon, url: new URL(icon.src, manifest).href })),
        { sizes: '180x180', purpose: 'maskable', url: touch }];
      return Promise.all(all.map(async (icon) => {
        const response = await fetch(icon.url);
        const blob = await response.blob();
        const signature = [...new Uint8Array(await blob.slice(0, 8).arrayBuffer())];
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const corner = [...context.getImageData(0, 0, 1, 1).data];
        return { ...icon, type: response.headers.get('Content-Type'), signature, size: `${bitmap.width}x${bitmap.height}`, corner };
      }));
    });
    for (const icon of icons) {
      assert.equal(icon.type, 'image/png', icon.url);
      assert.deepEqual(icon.signature, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], `${icon.url} is a PNG`);
      assert.equal(icon.size, icon.sizes, icon.url);
      // The plain icon is the handheld on a transparent ground; the
      // maskable ones reach the corners with the page's ground.
      assert.deepEqual(icon.corner, icon.purpose === 'maskable' ? [0x1b, 0x1d, 0x1f, 255] : [0, 0, 0, 0], icon.url);
    }
  });

  let oldCache;
  await step('the service worker installs, controls the page and caches every file of the site', async () => {
    await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated', { timeout: 30000 });
    const versions = await cached();
    assert.equal(Object.keys(versions).length, 1, 'one version cached');
    [oldCache] = Object.keys(versions);
    const files = Object.fromEntries(filesOf(site).filter((file) => file !== WORKER)
      .map((file) => [file, fs.statSync(path.join(site, file)).size]));
    assert.deepEqual(versions[oldCache], files, 'every file of the site, with its bytes');
  });

  await step('with the server stopped, a reload starts from the cache and a game is played', async () => {
    await server.close();
    await page.reload();
    await started();
    figures.cached = await firstPaint();
    assert.equal(await page.evaluate(() => crossOriginIsolated), true, 'the cached page is cross-origin isolated');
    await page.select('#CB_Sound', 'Windows MM');
    await play();
    assert.equal(await stored('SoundMode'), '0', 'the sounds were read from the cache');
    const at = await page.$eval('#face', (canvas, [x, y]) => {
      const box = canvas.getBoundingClientRect();
      return [box.left + x * box.width / 654, box.top + y * box.height / 392];
    }, GAME_B);
    await page.mouse.move(...at);
    await page.mouse.down();
    await page.mouse.up();
    await page.evaluate(() => window.vornTestTimeRate(40));
    await page.waitForFunction((key) => localStorage.getItem(key) !== null, { timeout: 90000 }, `${STORE}HiScoreB`);
    assert.match(await stored('HiScoreB'), /^[1-9][0-9]*$/, 'the lower-right eggs were caught');
    await page.evaluate(() => window.vornTestTimeRate(1));
  });

  await step("offline, the menu shows the page's own readme", async () => {
    await page.click('#menu-button');
    await page.click('#PM_3Readme');
    await page.waitForSelector('#document[open]');
    const shown = await page.$eval('#document-text', (pre) => pre.textContent);
    assert.equal(shown, fs.readFileSync(source('assets/text/page/readme.txt'), 'utf8'));
    await page.keyboard.press('Escape');
  });

  await step('a new build is offered, waits, and takes over when chosen', async () => {
    fs.cpSync(site, copy, { recursive: true });
    fs.appendFileSync(path.join(copy, 'readme.txt'), NEW_LINE);
    execFileSync(process.execPath, [source('web/make_service_worker.mjs'), source(`web/page/${WORKER}`), copy]);
    server = await serve(copy, {}, { port: server.port });
    await page.reload();
    await started();
    await page.waitForSelector('#update:not([hidden])', { timeout: 30000 });
    assert.equal(await page.$eval('#update', (button) => button.textContent), 'A new version is ready — reload');
    const readme = () => page.evaluate(async () => (await fetch('readme.txt')).text());
    assert.ok(!(await readme()).endsWith(NEW_LINE), 'the old version answers while the new one waits');
    assert.equal(await page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting), true);
    const waiting = await cached();
    assert.equal(Object.keys(waiting).length, 2, 'the old version and the new one');
    await play();
    await Promise.all([page.waitForNavigation(), page.click('#update')]);
    await started();
    figures.updated = await firstPaint();
    assert.ok((await readme()).endsWith(NEW_LINE), 'the new version answers');
    const versions = await cached();
    assert.deepEqual(Object.keys(versions), Object.keys(waiting).filter((name) => name !== oldCache),
      'the old version deleted, the new one alone');
    assert.equal(await page.$eval('#update', (button) => button.hidden), true);
    assert.equal(await page.evaluate(() => crossOriginIsolated), true);
  });

  assert.deepEqual(errors, [], 'no error in the page');
  console.log(`first paint, ms: from the network ${figures.network.toFixed(1)}, from the cache ${
    figures.cached.toFixed(1)} (offline), ${figures.updated.toFixed(1)} (the new version)`);
  console.log('1 passed, 0 failed');
} finally {
  await browser.close();
  await server.close();
  fs.rmSync(copy, { recursive: true, force: true });
}
