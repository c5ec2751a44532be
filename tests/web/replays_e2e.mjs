// The page's replays end to end, in headless Chromium (docs/replays.md,
// "Replays in the page"): a game played through the page's keys is kept in
// its storage and still there after a reload; watched from the menu it plays
// under the REPLAY mark, at 4x, to the very score and LCD the game ended with,
// and the handheld shows the clock again; a key ends a replay at once (a
// move key, and Space, which the game has no use for, after the menu was
// used with the mouse), and so does "Stop watching"; the
// last game saved as a file (the browser's download) is the kept text, and
// opened again from that file it is verified (the note) and plays; a link
// copied from the menu opens in a fresh page and plays; a damaged link and a
// damaged file say so in a message and leave the page playing; a game over
// whose replay the full storage refuses leaves the replay kept before and
// says so once on the console; on a phone
// held upright the REPLAY mark shows beneath the screen as the PAUSE mark
// does, and a tap on the screen ends the replay.
//   node replays_e2e.mjs SITE_FOLDER
// The faster time is the test's own (page_tools.mjs), and so is the
// clipboard: the test grants the page the clipboard and reads it back.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launch, skipUnlessBuilt } from './browser.mjs';
import { SCREEN, frames, playFromStart, step, timeWarp } from './page_tools.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2];
skipUnlessBuilt(site);

const LAST = 'Tarvelle/Vorn/replays/last';
// The marks' places on the face (display/pause_mark.h: left, top, width,
// height, in window pixels).
const MARKS = { pause: [268, 327, 120, 16], replay: [248, 347, 160, 16] };
const GAME_A = [185, 283, 40, 8];  // Im_GameA (display/catalogue.cpp)
const DESKTOP = { width: 654, height: 392, deviceScaleFactor: 1 };
const UPRIGHT = { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

const server = await serve(site);
const browser = await launch();
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'vorn-replays-'));
const errors = [];
try {
  await browser.defaultBrowserContext().overridePermissions(server.url,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const open = async (url, viewport = DESKTOP) => {
    const page = await browser.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(timeWarp);
    await page.goto(url);
    return page;
  };
  // The pixels of a place of the face (window pixels, on the desktop
  // layout at 1 device pixel a window pixel), and its navy ones (a mark's).
  const pixels = (page, [left, top, width, height]) => page.evaluate(async (left, top, width, height) => {
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    return Array.from(document.getElementById('face').getContext('2d').getImageData(left, top, width, height).data);
  }, left, top, width, height);
  const navy = async (page, place) => {
    const data = await pixels(page, place);
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i + 2] - data[i] > 40 && data[i + 2] - data[i + 1] > 30 && data[i] < 90) count++;
    }
    return count;
  };
  const choose = async (page, item) => {
    await page.click('#menu-button');
    assert.notEqual(await page.$eval(`#${item}`, (e) => e.getAttribute('aria-disabled')), 'true', `${item} is available`);
    // The menu is taller than the window: its item scrolled into its view.
    await page.$eval(`#${item}`, (e) => e.scrollIntoView({ block: 'nearest' }));
    await page.click(`#${item}`);
  };
  const rate = (page, times) => page.evaluate((times) => window.vornTestTimeRate(times), times);
  const watching = async (page) => {
    await page.click('#menu-button');
    const disabled = await page.$eval('#PM_ReplaySpeed1', (e) => e.getAttribute('aria-disabled'));
    await page.click('#menu-button');
    return disabled === 'false';
  };
  // Waits until the screen shows `lcd` (the replay's game over), at most a
  // minute of the test's time.
  const untilScreen = async (page, lcd) => {
    for (const end = Date.now() + 60000; Date.now() < end;) {
      if (JSON.stringify(await pixels(page, SCREEN)) === lcd) return;
    }
    assert.fail('the screen never showed what the game ended with');
  };

  let page = await open(server.url);
  let text;
  let ended;
  await step('a game played is kept as the last game', async () => {
    await playFromStart(page);
    await page.keyboard.press('Digit2');  // GAME B
    for (const key of ['q', 'l', 'p', 'a']) {
      await page.keyboard.press(key);
      await frames(page);
    }
    await rate(page, 40);
    await page.waitForFunction((key) => localStorage.getItem(key) !== null, { timeout: 90000 }, LAST);
    await rate(page, 1);  // the game over's screen stays for minutes
    ended = JSON.stringify(await pixels(page, SCREEN));
    text = await page.evaluate((key) => localStorage.getItem(key), LAST);
    assert.match(text, /^replay 1\n[^]*\ngame B\n[^]*\n[0-9]+ end\n$/);
  });

  await step('after a reload it is kept, and watched from the menu it plays under the REPLAY mark to the same end', async () => {
    await page.reload();
    await playFromStart(page, '(no sound)', false);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), LAST), text);
    assert.equal(await navy(page, MARKS.replay), 0, 'no mark before');
    await choose(page, 'PM_ReplayLast');
    assert.ok(await navy(page, MARKS.replay) > 200, 'the REPLAY mark shows');
    assert.ok(await watching(page), 'the speeds are available while it plays');
    await choose(page, 'PM_ReplaySpeed4');
    await page.click('#menu-button');
    assert.equal(await page.$eval('#PM_ReplaySpeed4', (e) => e.getAttribute('aria-checked')), 'true');
    await page.click('#menu-button');
    await rate(page, 2);  // 8 replay ms a millisecond: the game over shows for 600 ms
    await untilScreen(page, ended);
    assert.ok(await navy(page, MARKS.replay) > 200, 'the mark shows at the end too');
    await rate(page, 200);
    for (const end = Date.now() + 30000; await navy(page, MARKS.replay) > 0;) {
      assert.ok(Date.now() < end, 'the replay ends, and with it the mark');
    }
    await rate(page, 1);
    assert.notEqual(JSON.stringify(await pixels(page, SCREEN)), ended, 'the handheld shows the clock again');
    assert.equal(await watching(page), false);
  });

  await step('a key ends a replay at once: a move key, and one the game has no use for; so does Stop watching', async () => {
    for (const stop of ['q', 'Space', 'PM_ReplayStop']) {
      await choose(page, 'PM_ReplayLast');
      assert.ok(await navy(page, MARKS.replay) > 200);
      if (stop.startsWith('PM_')) {
        await choose(page, stop);
      } else {
        await page.keyboard.press(stop);
      }
      assert.equal(await navy(page, MARKS.replay), 0, `${stop}: the mark is gone`);
      assert.equal(await watching(page), false);
    }
  });

  await step('the last game saved as a file, opened again from it: verified, then played', async () => {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await choose(page, 'PM_ReplaySave');
    const saved = path.join(downloads, 'last.replay');
    for (const end = Date.now() + 30000; !fs.existsSync(saved);) {
      assert.ok(Date.now() < end, 'the browser saves last.replay');
      await frames(page);
    }
    assert.equal(fs.readFileSync(saved, 'utf8'), text, 'the file is the kept replay');
    const [chooser] = await Promise.all([page.waitForFileChooser(), choose(page, 'PM_ReplayOpen')]);
    await chooser.accept([saved]);
    await page.waitForFunction(() => !document.getElementById('note').hidden);
    assert.match(await page.$eval('#note', (e) => e.textContent), /^replay: Game B, [^]*\nverified\n$/);
    await page.click('#note');  // on at once
    await page.waitForFunction(() => document.getElementById('note').hidden);
    assert.ok(await navy(page, MARKS.replay) > 200, 'it plays');
    await page.keyboard.press('q');
  });

  let link;
  await step('a link to the last game opens in a fresh page and plays', async () => {
    await choose(page, 'PM_ReplayLink');
    await page.waitForFunction(() => !document.getElementById('note').hidden);
    link = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(link.startsWith(`${server.url}#replay=`), link);
    const fresh = await open(link);
    await playFromStart(fresh, '(no sound)', false);
    assert.equal(new URL(fresh.url()).hash, '', 'the link is taken off the address');
    await fresh.waitForFunction(() => /\nverified\n$/.test(document.getElementById('note').textContent));
    await fresh.click('#note');
    assert.ok(await navy(fresh, MARKS.replay) > 200, 'it plays');
    await fresh.close();
  });

  await step('a damaged link and a damaged file say so in a message, and the page plays on', async () => {
    const cut = link.slice(0, link.length - 40);
    const damaged = await open(cut);
    await damaged.waitForSelector('#SplashForm[open]');
    await damaged.click('#Puls_Play');
    await damaged.waitForSelector('#message[open]');
    assert.match(await damaged.$eval('#message-text', (e) => e.textContent), /^This replay cannot be watched: the link is cut short or was changed /);
    await damaged.click('#message button');
    await damaged.close();

    const file = path.join(downloads, 'damaged.replay');
    fs.writeFileSync(file, Buffer.concat([Buffer.from(text.slice(0, 200)), Buffer.from([0, 255, 7])]));
    const [chooser] = await Promise.all([page.waitForFileChooser(), choose(page, 'PM_ReplayOpen')]);
    await chooser.accept([file]);
    await page.waitForSelector('#message[open]');
    assert.match(await page.$eval('#message-text', (e) => e.textContent),
      /^This replay cannot be watched: damaged\.replay: not a replay: /);
    await page.click('#message button');
    await page.keyboard.press('Digit1');
    const gameA = await pixels(page, GAME_A);
    let dark = 0;
    for (let i = 0; i < gameA.length; i += 4) dark += Math.max(gameA[i], gameA[i + 1], gameA[i + 2]) < 80 ? 1 : 0;
    assert.ok(dark >= 40, 'GAME A starts a game');
  });
  await step("a replay the full storage refuses keeps the one before, said once on the console", async () => {
    const said = [];
    page.on('console', (message) => {
      if (message.text().includes('could not be kept')) said.push(message.text());
    });
    // The game GAME A started above goes on; the storage is filled meanwhile,
    // its last game a short text that no replay can take the place of.
    const before = 'the replay kept before';
    await page.evaluate((key, before) => {
      localStorage.setItem(key, before);
      let i = 0;
      for (const size of [1 << 20, 1 << 10, 16]) {
        try {
          for (;;) localStorage.setItem(`test-fill-${i++}`, 'x'.repeat(size));
        } catch {
          // full at this size: on with a smaller one
        }
      }
    }, LAST, before);
    await rate(page, 40);
    for (const end = Date.now() + 90000; said.length === 0;) {
      assert.ok(Date.now() < end, 'the game over says its replay could not be kept');
      await frames(page);
    }
    await rate(page, 1);
    await frames(page);
    assert.equal(said.length, 1, said.join('\n'));
    assert.match(said[0], /\(last\) could not be kept: the page's storage refused it/);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), LAST), before, 'the replay before is kept');
    assert.equal(await page.evaluate(() => localStorage.getItem('Tarvelle/Vorn/replays/best-a')), null,
      'nor is a best kept in part');
    await page.evaluate((key, text) => {
      Object.keys(localStorage).filter((name) => name.startsWith('test-fill-')).forEach((name) => localStorage.removeItem(name));
      localStorage.setItem(key, text);
    }, LAST, text);
  });
  await page.close();

  await step('on a phone held upright the REPLAY mark shows beneath the screen, and a tap ends it', async () => {
    page = await open(server.url, UPRIGHT);
    await playFromStart(page, '(no sound)', false);
    const lcd = (await page.$eval('#face', (c) => c.dataset.lcdScreen)).split(' ').map(Number);
    const below = () => page.evaluate(async (top, height) => {
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const canvas = document.getElementById('face');
      const ratio = canvas.width / canvas.getBoundingClientRect().width;
      const { data } = canvas.getContext('2d').getImageData(0, top * ratio, canvas.width, height * ratio);
      let count = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (data[i + 2] - data[i] > 40 && data[i + 2] - data[i + 1] > 30 && data[i] < 90) count++;
      }
      return count;
    }, lcd[1] + lcd[3] * 1.15, 40);
    assert.equal(await below(), 0, 'no mark before');
    await choose(page, 'PM_ReplayLast');
    assert.ok(await below() > 500, 'the mark shows');
    await page.touchscreen.tap(lcd[0] + lcd[2] / 2, lcd[1] + lcd[3] / 2);
    assert.equal(await below(), 0, 'a tap on the screen ends the replay');
  });

  assert.deepEqual(errors, [], 'no error in the page');
  console.log('8 passed, 0 failed');
} finally {
  await browser.close();
  server.close();
  fs.rmSync(downloads, { recursive: true, force: true });
}
