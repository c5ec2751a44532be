// Replays made in one edition verify in the other, native and WebAssembly
// (docs/replays.md): a game played by the native main window (replay_maker)
// verifies with vorn-trace under node, and a game played in the page, in
// headless Chromium, through its real mouse and keys (a pause on the way), is
// taken out of the page's storage and verifies with the native vorn-trace.
// Each edition's report on each replay is the other's, line for line.
//   node replay_exchange.mjs SITE REPLAY_MAKER VORN_TRACE VORN_TRACE_JS
// The faster time in the page is the test's own (page_tools.mjs).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';

import { launch, skipUnlessBuilt } from './browser.mjs';
import { frames, playFromStart, step, timeWarp } from './page_tools.mjs';
import { serve } from './serve.mjs';

const [site, maker, nativeTrace, webTrace] = process.argv.slice(2);
skipUnlessBuilt(site);

// Both editions' verdicts on `text`: their exit status and their output.
function verdicts(text) {
  const run = (program, args) => {
    const result = spawnSync(program, [...args, '--verify', '-'], { input: text, encoding: 'utf8' });
    assert.equal(result.stderr, '', `${program} says nothing on standard error`);
    return { status: result.status, out: result.stdout };
  };
  return { native: run(nativeTrace, []), web: run(process.execPath, [webTrace]) };
}

function assertVerifiedInBoth(text) {
  const { native, web } = verdicts(text);
  assert.equal(web.status, 0, `the WebAssembly vorn-trace verifies it:\n${web.out}`);
  assert.equal(native.status, 0, `the native vorn-trace verifies it:\n${native.out}`);
  assert.match(native.out, /\nverified\n$/);
  assert.equal(web.out, native.out, 'both report the same');
}

await step('a replay made natively verifies in WebAssembly', async () => {
  const made = spawnSync(maker, ['2'], { encoding: 'utf8' });
  assert.equal(made.status, 0, made.stderr);
  assert.match(made.stdout, /\n[0-9]+ pause\n/, 'with a pause');
  assert.match(made.stdout, /\n[0-9]+ pad /, 'with the pad');
  assertVerifiedInBoth(made.stdout);
});

const server = await serve(site);
const browser = await launch();
try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport({ width: 654, height: 392, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(timeWarp);

  await step('a replay made in the page verifies natively', async () => {
    await page.goto(server.url);
    await playFromStart(page);
    // GAME A by the mouse, at its middle (display/catalogue.cpp).
    const box = await page.$eval('#face', (canvas) => canvas.getBoundingClientRect().toJSON());
    await page.mouse.click(box.left + 568 * box.width / 654, box.top + 53 * box.height / 392);
    for (const key of ['q', 'p', 'Numpad1', 'F5', 'F5', 'l', 'Digit3']) {
      await page.keyboard.press(key);
      await frames(page);
    }
    await page.evaluate(() => window.vornTestTimeRate(40));
    const key = 'Tarvelle/Vorn/replays/last';
    await page.waitForFunction((key) => localStorage.getItem(key) !== null, { timeout: 90000 }, key);
    const text = await page.evaluate((key) => localStorage.getItem(key), key);
    assert.match(text, /\n0 press Puls_GameA\n0 release Puls_GameA\n/, 'started by the mouse');
    for (const line of ['keydown KP7', 'keydown KP9', 'keydown KP1', 'pause', 'resume', 'keydown 3']) {
      assert.ok(text.includes(` ${line}\n`), `the replay holds "${line}"`);
    }
    assertVerifiedInBoth(text);
  });
  assert.deepEqual(errors, [], 'no error in the page');
  console.log('2 passed, 0 failed');
} finally {
  await browser.close();
  server.close();
}
