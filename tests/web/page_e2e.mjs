// The browser edition end to end, in headless Chromium: the page from a
// local web server (first on a touch screen held sideways, then in a
// desktop window with a mouse), the sound mode and PLAY, GAME B held and released, the
// wolf moved by a key and by a touch on a red button (each checked in the
// canvas's pixels), a game played to its end with virtual time run faster,
// the best score in localStorage, after a reload both it and the sound
// mode kept, and the face fitted anew to a larger window and pixel ratio;
// then a gamepad's Start starting Game A and its buttons moving the basket,
// the menu's Pause freezing the game under the PAUSE mark, the unlit
// segments drawn faintly, the Pause key painting the mark's place alone
// (what the core's repaint policy gives, nothing more), and at half size
// the segments' shadow repainted as a whole paint draws it while segments
// go out and come on; last, a page whose store holds megabytes starts.
//   node page_e2e.mjs SITE_FOLDER
// The faster time is this test's own: before the page's scripts run it
// makes performance.now() and setTimeout() run `rate` times as fast. The
// gamepad is its own too: a pad of the standard mapping that
// navigator.getGamepads() gives once the test plugs it in. The page has no
// such controls.
import assert from 'node:assert/strict';

import { launch, skipUnlessBuilt } from './browser.mjs';
import { step, timeWarp } from './page_tools.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2];
skipUnlessBuilt(site);

// Places from display/catalogue.cpp (window pixels: left, top, width,
// height). Where a segment shares its rectangle with another, only the part
// of its own is looked at.
const PLACES = {
  Puls_GameA: [553, 45, 31, 17],
  Puls_GameB: [554, 90, 31, 18],
  Puls_SE: [558, 310, 39, 37],
  Im_GameA: [185, 283, 40, 8],
  Im_GameB: [431, 283, 40, 8],
  Im_PosNW: [237, 190, 30, 33],  // left of Im_WolfW
  Im_PosSE: [383, 225, 22, 37],  // right of Im_WolfE, left of Im_EnemySE5
  readout: [330, 110, 88, 23],  // Im_NumPos1 .. Im_NumPos4
  screen: [168, 96, 321, 201],  // Im_SchermoTop
  mark: [268, 327, 120, 16],  // the PAUSE mark's place, on the bare face
};
const STORE = 'Tarvelle/Vorn/';
const LIT = 40;  // dark pixels that show a segment lit at device pixel ratio 1

// The standard mapping's buttons the test presses.
const PAD = { start: 9, rightTrigger: 7, rightStick: 11, dpadUp: 12 };

function centre(place) {
  const [left, top, width, height] = PLACES[place];
  return [left + width / 2, top + height / 2];
}

const server = await serve(site);
const browser = await launch();
const errors = [];
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport({ width: 654, height: 392, deviceScaleFactor: 1, hasTouch: true });
  await page.evaluateOnNewDocument(timeWarp);

  // The page point over a window point, and the count of dark pixels (the
  // LCD's ink) in a place of the canvas.
  const pagePoint = (x, y) => page.$eval('#face', (canvas, x, y) => {
    const box = canvas.getBoundingClientRect();
    return [box.left + x * box.width / 654, box.top + y * box.height / 392];
  }, x, y);
  // Each pixel of a place, measured: `dark` (1 for the LCD's ink, else 0),
  // `luma`, or `navy` (1 for the PAUSE mark's colour).
  const measured = (place, kind) => page.evaluate(async (rect, kind) => {
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const canvas = document.getElementById('face');
    const s = canvas.width / 654;
    const [left, top, width, height] = rect.map((v) => Math.round(v * s));
    const data = canvas.getContext('2d').getImageData(left, top, width, height).data;
    const measure = {
      dark: (r, g, b) => (Math.max(r, g, b) < 80 ? 1 : 0),
      luma: (r, g, b) => 0.299 * r + 0.587 * g + 0.114 * b,
      navy: (r, g, b) => (b - r > 40 && b - g > 30 && r < 90 ? 1 : 0),
    }[kind];
    const values = [];
    for (let i = 0; i < data.length; i += 4) values.push(measure(data[i], data[i + 1], data[i + 2]));
    return values;
  }, PLACES[place], kind);
  const pixels = (place) => measured(place, 'dark');
  const luma = (place) => measured(place, 'luma');
  const navy = (place) => measured(place, 'navy');
  const count = (values) => values.reduce((a, b) => a + b, 0);
  const ink = async (place) => count(await pixels(place));
  const stored = (name) => page.evaluate((key) => localStorage.getItem(key), STORE + name);
  // A desktop window with a mouse (no touch screen: the desktop layout).
  // Puppeteer reloads the page when a viewport's touch changes, so the
  // touch screen is taken away through the browser's own protocol.
  const cdp = await page.createCDPSession();
  const desktopWindow = async (viewport) => {
    await page.setViewport({ ...viewport, hasTouch: true });
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: false });
  };
  const press = async (place) => {
    await page.mouse.move(...await pagePoint(...centre(place)));
    await page.mouse.down();
  };

  await step('the start window asks for the sound mode', async () => {
    await page.goto(server.url);
    await page.waitForSelector('#SplashForm[open]');
    assert.equal(await page.$eval('#Puls_Play', (b) => b.disabled), true, 'PLAY is disabled with no mode chosen');
    const modes = await page.$$eval('#CB_Sound option', (options) => options.map((o) => o.value).filter(Boolean));
    assert.deepEqual(modes, ['Windows MM', 'DirectSound', '(no sound)']);
  });

  await step('PLAY with sound, the first-run notice', async () => {
    await page.select('#CB_Sound', 'Windows MM');
    await page.click('#Puls_Play');
    await page.waitForSelector('#message[open]');
    assert.equal(await page.$eval('#message-caption', (e) => e.textContent), 'Vorn (Orbanta) Simulator');
    await page.click('#message button');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    assert.equal(await stored('SoundMode'), '0');
    assert.equal(await stored('FirstRun'), '1');
    assert.equal(await stored('Key1'), '17');
    assert.ok(await ink('Im_GameA') >= LIT, 'the lit screen shows GAME A');
  });

  let bestShownFirst;
  await step('GAME B held shows the best score, released starts Game B', async () => {
    await press('Puls_GameB');
    bestShownFirst = await pixels('readout');
    assert.ok(bestShownFirst.some(Boolean), 'a best score shows while GAME B is held');
    await page.mouse.up();
    assert.ok(await ink('Im_GameB') >= LIT, 'GAME B is lit');
    assert.ok(await ink('Im_GameA') < LIT / 4, 'GAME A is out');
    assert.ok(await ink('Im_PosSE') >= LIT, 'the basket starts at the lower right');
  });

  await step('the upper-left key moves the basket', async () => {
    await page.keyboard.down('q');
    await page.keyboard.up('q');
    assert.ok(await ink('Im_PosNW') >= LIT, 'the basket is at the upper left');
    assert.ok(await ink('Im_PosSE') < LIT / 4, 'and no longer at the lower right');
  });

  await step("the keypad's 3 and 7 move it as they lie", async () => {
    await page.keyboard.press('Numpad3');
    assert.ok(await ink('Im_PosSE') >= LIT, "the keypad's 3: the lower right");
    await page.keyboard.press('Numpad7');
    assert.ok(await ink('Im_PosNW') >= LIT, "the keypad's 7: the upper left");
    assert.ok(await ink('Im_PosSE') < LIT / 4, 'and no longer at the lower right');
  });

  await step('a touch on the lower-right red button moves it back', async () => {
    await page.touchscreen.tap(...await pagePoint(...centre('Puls_SE')));
    assert.ok(await ink('Im_PosSE') >= LIT, 'the basket is at the lower right');
    assert.ok(await ink('Im_PosNW') < LIT / 4, 'and no longer at the upper left');
  });

  let best;
  await step('the game ends and its best score is stored', async () => {
    await page.evaluate(() => window.vornTestTimeRate(40));
    await page.waitForFunction((key) => localStorage.getItem(key) !== null, { timeout: 90000 }, `${STORE}HiScoreB`);
    best = await stored('HiScoreB');
    assert.match(best, /^[1-9][0-9]*$/, 'a score above 0: the lower-right eggs were caught');
  });

  await step('after a reload the sound mode and the best score are kept', async () => {
    await page.reload();
    await page.waitForSelector('#SplashForm[open]');
    assert.equal(await page.$eval('#CB_Sound', (s) => s.value), 'Windows MM');
    assert.equal(await page.$eval('#Puls_Play', (b) => b.disabled), false);
    await page.click('#Puls_Play');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    assert.equal(await stored('HiScoreB'), best);
    await press('Puls_GameB');
    assert.notDeepEqual(await pixels('readout'), bestShownFirst, `GAME B held shows ${best}, not 0`);
    await page.mouse.up();
  });

  await step('a larger window at twice the pixel ratio: the face fills it, drawn anew', async () => {
    await desktopWindow({ width: 1000, height: 900, deviceScaleFactor: 2 });
    await page.waitForFunction(() => document.getElementById('face').width === 2000);
    const size = await page.$eval('#face', (c) => [c.height, c.getBoundingClientRect().width]);
    assert.deepEqual(size, [1199, 1000], 'the aspect kept, the width of the window filled');
    assert.ok(await ink('Im_GameB') >= 4 * LIT, 'GAME B is lit at the new scale');
    assert.ok(await ink('Im_GameA') < LIT / 4, 'GAME A is out');
  });

  // A pad of the standard mapping, its buttons pressed by setting them.
  const padButton = (button, pressed, value = pressed ? 1 : 0) => page.evaluate(async (button, pressed, value) => {
    window.vornTestPad.buttons[button] = { pressed, touched: pressed, value };
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  }, button, pressed, value);
  let litSE;
  await step('a gamepad: the right stick is ACL, Start starts Game A, its buttons move the basket', async () => {
    await page.evaluate(() => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
      window.vornTestPad = { index: 0, id: 'test pad', connected: true, mapping: 'standard', buttons, axes: [0, 0, 0, 0] };
      navigator.getGamepads = () => [window.vornTestPad, null, null, null];
      window.dispatchEvent(new Event('gamepadconnected'));
    });
    await padButton(PAD.rightStick, true);
    await padButton(PAD.rightStick, false);
    assert.ok(await ink('Im_GameA') >= LIT && await ink('Im_GameB') >= LIT, 'ACL lit every segment');
    await padButton(PAD.start, true);
    await padButton(PAD.start, false);
    assert.ok(await ink('Im_GameA') >= LIT, 'GAME A is lit');
    assert.ok(await ink('Im_GameB') < LIT / 4, 'GAME B is out');
    await padButton(PAD.dpadUp, true);
    await padButton(PAD.dpadUp, false);
    assert.ok(await ink('Im_PosNW') >= LIT, 'the D-pad moved the basket to the upper left');
    // A trigger is read by its travel: past half of it, not yet "pressed".
    await padButton(PAD.rightTrigger, false, 0.6);
    await padButton(PAD.rightTrigger, false, 0);
    assert.ok(await ink('Im_PosSE') >= LIT, 'the right trigger moved it to the lower right');
    litSE = await luma('Im_PosSE');
    await padButton(PAD.dpadUp, true);
    await padButton(PAD.dpadUp, false);
    assert.ok(await ink('Im_PosSE') < LIT / 4, 'and the D-pad back to the upper left');
  });

  await step('Pause from the menu freezes the game under the PAUSE mark', async () => {
    assert.equal(count(await navy('mark')), 0, 'no mark while the game runs');
    await page.click('#menu-button');
    await page.click('#PM_OptPause');
    assert.ok(count(await navy('mark')) >= 4 * LIT, 'the mark shows');
    const screen = await pixels('screen');
    await page.evaluate(() => window.vornTestTimeRate(40));
    await new Promise((resolve) => setTimeout(resolve, 250));  // 10 s of the game's time
    assert.deepEqual(await pixels('screen'), screen, 'nothing moved');
    await page.evaluate(() => window.vornTestTimeRate(1));
  });

  await step('unlit segments at 15 %: a hidden segment shows, far fainter than lit', async () => {
    const hidden = await luma('Im_PosSE');
    await page.click('#menu-button');
    await page.click('#View_Unlit15');
    assert.equal(await stored('UnlitSegments'), '15');
    const faint = await luma('Im_PosSE');
    const unlitDarkening = hidden.map((v, i) => v - faint[i]);
    const litDarkening = hidden.map((v, i) => v - litSE[i]);
    assert.ok(unlitDarkening.filter((d) => d >= 8).length >= 4 * LIT, 'the unlit basket is visible');
    const ratio = count(unlitDarkening) / count(litDarkening);
    assert.ok(ratio > 0.08 && ratio < 0.25, `the unlit basket darkens ${ratio} as much as the lit one`);
  });

  await step('the Pause key resumes, and the page paints the place of the PAUSE mark alone, as the core says', async () => {
    // The game's time stands still (no timer fires) and the canvas is
    // painted over: what the page paints from now on shows against it.
    const painted = () => page.evaluate(async () => {
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const canvas = document.getElementById('face');
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      const box = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity, count: 0 };
      for (let i = 0; i < data.length; i += 4) {
        if (data[i] === 255 && data[i + 1] === 0 && data[i + 2] === 255) continue;
        const x = (i / 4) % canvas.width;
        const y = Math.floor(i / 4 / canvas.width);
        Object.assign(box, {
          left: Math.min(box.left, x), top: Math.min(box.top, y),
          right: Math.max(box.right, x + 1), bottom: Math.max(box.bottom, y + 1), count: box.count + 1,
        });
      }
      return { box, scale: canvas.width / 654 };
    });
    await page.evaluate(async () => {
      window.vornTestTimeRate(1e-6);
      const canvas = document.getElementById('face');
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const context = canvas.getContext('2d');
      context.fillStyle = '#ff00ff';
      context.fillRect(0, 0, canvas.width, canvas.height);
    });
    assert.equal((await painted()).box.count, 0, 'nothing is painted while nothing changes');
    await page.keyboard.press('Pause');
    const { box, scale } = await painted();
    const [left, top, width, height] = PLACES.mark;
    const expected = {
      left: Math.round(left * scale), top: Math.round(top * scale),
      right: Math.round((left + width) * scale), bottom: Math.round((top + height) * scale),
    };
    expected.count = (expected.right - expected.left) * (expected.bottom - expected.top);
    assert.deepEqual(box, expected, 'the mark\'s place is painted, whole, and nothing else');
    assert.equal(count(await navy('mark')), 0, 'the mark is gone');
    await page.evaluate(() => {
      window.vornTestTimeRate(1);
      window.dispatchEvent(new Event('resize'));  // all of it painted again
    });
  });

  // The canvas once it no longer changes, against the same page painted
  // whole again (a resize event to the same size): the count of pixels that
  // differ.
  const unlikePaintedWhole = () => page.evaluate(async () => {
    const frames = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const canvas = document.getElementById('face');
    const shown = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const unlike = (a, b) => {
      let count = 0;
      for (let i = 0; i < a.length; i += 4) {
        if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) count++;
      }
      return count;
    };
    await frames();
    let before = shown();
    for (;;) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      await frames();
      const again = shown();
      if (!unlike(before, again)) break;
      before = again;
    }
    window.dispatchEvent(new Event('resize'));
    await frames();
    return unlike(before, shown());
  });
  await step('with the shadow at half size, segments put out leave no shadow behind', async () => {
    await page.click('#menu-button');
    await page.click('#View_LcdShadow');
    assert.equal(await stored('LcdShadow'), '1');
    // Half the face's size, where the shadow reaches a device pixel or two
    // further than its reach in window pixels scaled.
    await desktopWindow({ width: 654, height: 392, deviceScaleFactor: 0.5 });
    await page.waitForFunction(() => document.getElementById('face').width === 327);
    for (const response of [null, 'View_Response60']) {
      if (response) {
        await page.click('#menu-button');
        await page.click(`#${response}`);
      }
      for (const key of ['q', 'p', 'l', 'a', 'q', 'l', 'p']) {
        await page.keyboard.press(key);
        await new Promise((resolve) => setTimeout(resolve, 150));
      }
      await page.keyboard.press('Pause');
      assert.equal(await unlikePaintedWhole(), 0, `${response ?? 'no response'}: what was repainted is what a whole paint shows`);
      await page.keyboard.press('Pause');
    }
  });

  // What localStorage holds goes to the core through its heap: megabytes
  // once overflowed its stack, and the page never started again. A text
  // longer than any the program writes reads as missing: GAME A shows the
  // best score 0, as with 0 stored, not the 7 the digits say.
  await step('a stored best score and a name of megabytes: the page starts, the best score read as missing', async () => {
    const bestShownAfterReload = async (stored) => {
      await page.evaluate((prefix, stored) => {
        localStorage.setItem(`${prefix}HiScoreA`, stored);
        localStorage.setItem(prefix + 'K'.repeat(1000000), '5');
      }, STORE, stored);
      await page.reload();
      await page.waitForSelector('#SplashForm[open]');
      await page.click('#Puls_Play');
      await page.waitForFunction(() => !document.querySelector('dialog[open]'));
      await press('Puls_GameA');
      const shown = await pixels('readout');
      await page.mouse.up();
      return shown;
    };
    const shownForLong = await bestShownAfterReload(`${'0'.repeat(2000000)}7`);
    assert.ok(shownForLong.some(Boolean), 'a best score shows while GAME A is held');
    assert.deepEqual(shownForLong, await bestShownAfterReload('0'), 'the best score shown is 0');
  });

  assert.deepEqual(errors, [], 'no error in the page');
  console.log('1 passed, 0 failed');
} finally {
  await browser.close();
  server.close();
}
