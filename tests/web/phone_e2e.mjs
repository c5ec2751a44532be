// The browser edition on a phone, end to end in headless Chromium with a
// phone's screen (390 x 844 CSS pixels, 3 device pixels each, touch), held
// upright and then sideways: every touch area, the page's own buttons and
// the menu's rows at least a thumb's size, inside the screen and apart; the
// LCD screen across at least 90 % of the width when upright; a tap at the
// corners of each move button's area moving the basket there, what the
// player sees checked in the canvas's pixels; a press showing at the next
// frame; the PAUSE mark beneath the screen while paused; swipes and double taps neither scrolling nor zooming the page.
//   node phone_e2e.mjs SITE_FOLDER
// The game's time is held nearly still by the test's own means (timeWarp)
// while it taps: the page has no such control.
import assert from 'node:assert/strict';

import { launch, skipUnlessBuilt } from './browser.mjs';
import {
  BASKETS, frames, SCREEN, step, timeWarp,
} from './page_tools.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2];
skipUnlessBuilt(site);

const UPRIGHT = { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const SIDEWAYS = { width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
// The least touch sizes, CSS pixels.
const MOVE_UPRIGHT = 64;
const MOVE_SIDEWAYS = 56;
const BUTTON = 44;
const MOVES = ['Puls_NW', 'Puls_NE', 'Puls_SW', 'Puls_SE'];
const OTHERS = ['Puls_GameA', 'Puls_GameB', 'Puls_Time', 'Puls_ACL', 'Puls_Alarm'];

const LIT = 40;  // dark pixels of a lit segment, a window pixel to a device pixel

const server = await serve(site);
const browser = await launch();
const errors = [];
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport(UPRIGHT);
  await page.evaluateOnNewDocument(timeWarp);

  const box = (selector) => page.$eval(selector, (element) => {
    const { left, top, width, height } = element.getBoundingClientRect();
    return { left, top, width, height };
  });
  const targets = () => page.$$eval('.touch-target', (elements) => elements.map((element) => {
    const { left, top, width, height } = element.getBoundingClientRect();
    return { name: element.id.replace('touch-', ''), left, top, width, height };
  }));
  const meets = (a, b) => a.left < b.left + b.width && b.left < a.left + a.width
    && a.top < b.top + b.height && b.top < a.top + a.height;
  const inside = (a, viewport) => a.left >= 0 && a.top >= 0 && a.left + a.width <= viewport.width
    && a.top + a.height <= viewport.height;

  // The dark pixels (the LCD's ink) the canvas shows over a window
  // rectangle inside the LCD screen, found through where the page says the
  // screen shows (data-lcd-screen); and the device pixels a window pixel.
  const ink = (rect) => page.evaluate(async ([x, y, w, h], screen) => {
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const canvas = document.getElementById('face');
    const [left, top, width, height] = canvas.dataset.lcdScreen.split(' ').map(Number);
    const on = canvas.getBoundingClientRect();
    const ratio = canvas.width / on.width;
    const sx = width / screen[2];
    const sy = height / screen[3];
    const at = (cx, cy) => [Math.round((left + (cx - screen[0]) * sx - on.left) * ratio),
      Math.round((top + (cy - screen[1]) * sy - on.top) * ratio)];
    const [x0, y0] = at(x, y);
    const [x1, y1] = at(x + w, y + h);
    const { data } = canvas.getContext('2d').getImageData(x0, y0, x1 - x0, y1 - y0);
    let dark = 0;
    for (let i = 0; i < data.length; i += 4) if (Math.max(data[i], data[i + 1], data[i + 2]) < 80) dark++;
    return { dark, scale: sx * ratio };
  }, rect, SCREEN);
  const basketAt = async (button) => {
    const shown = await Promise.all(MOVES.map((move) => ink(BASKETS[move])));
    const lit = LIT * shown[0].scale ** 2;
    return MOVES.filter((move, i) => shown[i].dark >= lit).join(' ') === button
      && MOVES.every((move, i) => move === button || shown[i].dark < lit / 4);
  };

  // Each move button's area tapped at its four corners (a pixel inside),
  // the basket first moved off it by a tap in another's middle.
  const tapCorners = async () => {
    const areas = Object.fromEntries((await targets()).map((area) => [area.name, area]));
    for (const [i, button] of MOVES.entries()) {
      const area = areas[button];
      const other = areas[MOVES[(i + 1) % MOVES.length]];
      for (const [x, y] of [[area.left + 1, area.top + 1], [area.left + area.width - 1, area.top + 1],
        [area.left + 1, area.top + area.height - 1], [area.left + area.width - 1, area.top + area.height - 1]]) {
        await page.touchscreen.tap(other.left + other.width / 2, other.top + other.height / 2);
        await page.touchscreen.tap(x, y);
        assert.ok(await basketAt(button), `a tap at ${x}, ${y} in ${button}'s area moved the basket there`);
      }
    }
  };

  // What holds for every touch layout: the areas' sizes, apart, on the
  // screen, clear of the page's buttons; those buttons a thumb's size.
  const checkAreas = async (viewport, leastMove) => {
    const areas = await targets();
    assert.deepEqual(areas.map((area) => area.name).sort(), [...MOVES, ...OTHERS].sort(), 'a touch area for each button');
    const bar = [await box('#menu-button'), await box('#fullscreen-button')];
    for (const control of bar) {
      assert.ok(control.height >= BUTTON && control.width >= BUTTON, `a page button is ${control.width} x ${control.height}`);
      assert.ok(inside(control, viewport), 'a page button is on the screen');
    }
    for (const [i, area] of areas.entries()) {
      const least = MOVES.includes(area.name) ? leastMove : BUTTON;
      assert.ok(area.width >= least && area.height >= least, `${area.name} is ${area.width} x ${area.height}`);
      assert.ok(inside(area, viewport), `${area.name} is on the screen`);
      assert.ok(!bar.some((control) => meets(area, control)), `${area.name} is clear of the page's buttons`);
      for (const other of areas.slice(i + 1)) assert.ok(!meets(area, other), `${area.name} overlaps ${other.name}`);
    }
  };

  await step('upright: PLAY, the phone layout', async () => {
    await page.goto(server.url);
    await page.waitForSelector('#SplashForm[open]');
    await page.select('#CB_Sound', '(no sound)');
    const play = await box('#Puls_Play');
    assert.ok(play.height >= BUTTON, `PLAY is ${play.height} high`);
    await page.tap('#Puls_Play');
    await page.waitForSelector('#message[open]');
    await page.tap('#message button');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    assert.equal(await page.evaluate(() => document.documentElement.dataset.layout), 'portrait');
  });

  await step('upright: the LCD screen across the width, its edges where the page says', async () => {
    const [left, top, width, height] = (await page.$eval('#face', (c) => c.dataset.lcdScreen)).split(' ').map(Number);
    assert.ok(width >= 0.9 * UPRIGHT.width, `the screen is ${width} of ${UPRIGHT.width} wide`);
    assert.ok(top >= 0 && top + height < UPRIGHT.height / 2, 'at the top');
    // Inside its edges the LCD's light ground, outside them its dark frame.
    const luma = await page.evaluate((points) => {
      const canvas = document.getElementById('face');
      const ratio = canvas.width / canvas.getBoundingClientRect().width;
      return points.map(([x, y]) => {
        const [r, g, b] = canvas.getContext('2d').getImageData(Math.round(x * ratio), Math.round(y * ratio), 1, 1).data;
        return 0.299 * r + 0.587 * g + 0.114 * b;
      });
    }, [[left + 2, top + height * 0.55], [left + width - 2, top + height * 0.55],
      [left - 2, top + height * 0.55], [left + width + 2, top + height * 0.55]]);
    assert.ok(luma[0] > 150 && luma[1] > 150, `the LCD's ground inside its edges: ${luma}`);
    assert.ok(luma[2] < 80 && luma[3] < 80, `its frame outside them: ${luma}`);
  });

  await step('upright: every touch area and page button at least a thumb\'s size, apart', async () => {
    await checkAreas(UPRIGHT, MOVE_UPRIGHT);
    const areas = await targets();
    const lcd = (await page.$eval('#face', (c) => c.dataset.lcdScreen)).split(' ').map(Number);
    assert.ok(areas.every((area) => area.top >= lcd[1] + lcd[3]), 'the buttons are below the screen');
    const at = Object.fromEntries(areas.map((area) => [area.name, area]));
    assert.ok(at.Puls_NW.top < at.Puls_SW.top && at.Puls_NE.top < at.Puls_SE.top, 'upper above lower');
    assert.ok(at.Puls_NW.left < at.Puls_NE.left && at.Puls_SW.left < at.Puls_SE.left, 'left beside right');
  });

  await step('upright: a press shows at the next frame', async () => {
    const area = (await targets()).find((target) => target.name === 'Puls_ACL');
    const shown = () => page.evaluate(([left, top, width, height]) => {
      const canvas = document.getElementById('face');
      const ratio = canvas.width / canvas.getBoundingClientRect().width;
      return Array.from(canvas.getContext('2d').getImageData(left * ratio, top * ratio, width * ratio, height * ratio).data);
    }, [area.left, area.top, area.width, area.height]);
    await frames(page);
    const released = await shown();
    await page.touchscreen.touchStart(area.left + area.width / 2, area.top + area.height / 2);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    const held = await shown();
    await page.touchscreen.touchEnd();
    const changed = held.filter((value, i) => value !== released[i]).length;
    assert.ok(changed > 1000, `ACL shows pressed at the next frame (${changed} values changed)`);
  });

  await step('upright: GAME A by touch starts a game; a tap at every corner of a move button\'s area moves the basket', async () => {
    const gameA = (await targets()).find((target) => target.name === 'Puls_GameA');
    await page.touchscreen.tap(gameA.left + 2, gameA.top + gameA.height - 2);
    const label = await ink([185, 283, 40, 8]);  // Im_GameA
    assert.ok(label.dark >= LIT * label.scale ** 2, 'GAME A is lit');
    // The game's time all but stands still from here on: no egg falls, no
    // miss ends the game; the basket moves at once.
    await page.evaluate(() => window.vornTestTimeRate(1e-6));
    await tapCorners();
  });

  await step('upright: the pieces shown again where the face was painted match a whole paint', async () => {
    const unlike = await page.evaluate(async () => {
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const canvas = document.getElementById('face');
      const shown = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      await frame();
      const before = shown();
      window.dispatchEvent(new Event('resize'));  // all of it painted again
      await frame();
      const whole = shown();
      // Off by a level or two where the scaling rounds differently; a
      // part not shown again, or a seam, is off by far more.
      let count = 0;
      for (let i = 0; i < before.length; i += 4) {
        if ([0, 1, 2].some((c) => Math.abs(before[i + c] - whole[i + c]) > 2)) count++;
      }
      return count;
    });
    assert.equal(unlike, 0, 'pixels unlike a whole paint');
  });

  await step('upright: the PAUSE mark shows beneath the screen while paused', async () => {
    const lcd = (await page.$eval('#face', (c) => c.dataset.lcdScreen)).split(' ').map(Number);
    const gameA = (await targets()).find((target) => target.name === 'Puls_GameA');
    // Navy pixels between the screen's bezel and the buttons.
    const navy = () => page.evaluate(async (top, bottom) => {
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const canvas = document.getElementById('face');
      const ratio = canvas.width / canvas.getBoundingClientRect().width;
      const { data } = canvas.getContext('2d').getImageData(0, top * ratio, canvas.width, (bottom - top) * ratio);
      let count = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (data[i + 2] - data[i] > 40 && data[i + 2] - data[i + 1] > 30 && data[i] < 90) count++;
      }
      return count;
    }, lcd[1] + lcd[3] * 1.15, gameA.top);
    assert.equal(await navy(), 0, 'no mark while the game runs');
    await page.keyboard.press('Pause');
    assert.ok(await navy() > 500, 'the mark shows while paused');
    await page.keyboard.press('Pause');
    assert.equal(await navy(), 0, 'and is gone again');
  });

  await step('upright: swipes and double taps neither scroll nor zoom the page', async () => {
    await page.evaluate(() => { window.vornTestSamePage = true; });
    const cdp = await page.createCDPSession();
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    // A pull down from the top (to refresh), a swipe up and one across the
    // plate (none from a button: ACL would clear the game), and a double
    // tap on the screen and on a move button.
    for (const [from, to] of [[[195, 40], [195, 600]], [[195, 280], [195, 60]], [[60, 400], [330, 400]]]) {
      await touch('touchStart', ...from);
      for (let i = 1; i <= 10; i++) await touch('touchMove', from[0] + (to[0] - from[0]) * i / 10, from[1] + (to[1] - from[1]) * i / 10);
      await touch('touchEnd');
    }
    for (const [x, y] of [[195, 150], [60, 780]]) {
      await page.touchscreen.tap(x, y);
      await page.touchscreen.tap(x, y);
    }
    await frames(page);
    const view = await page.evaluate(() => ({
      scale: visualViewport.scale, x: scrollX, y: scrollY, same: window.vornTestSamePage === true,
      selected: String(getSelection()),
    }));
    assert.deepEqual(view, { scale: 1, x: 0, y: 0, same: true, selected: '' });
    const styles = await page.evaluate(() => [document.getElementById('face'), document.querySelector('.touch-target')]
      .map((element) => getComputedStyle(element).touchAction));
    assert.deepEqual(styles, ['none', 'none'], 'the browser takes no gesture over the game');
  });

  await step('upright: the menu\'s rows are a thumb\'s height', async () => {
    await page.tap('#menu-button');
    const rows = await page.$$eval('#menu [role^="menuitem"]', (items) => items.map((item) => [item.id, item.getBoundingClientRect().height]));
    assert.ok(rows.length > 10);
    for (const [id, height] of rows) assert.ok(height >= BUTTON, `${id} is ${height} high`);
    await page.keyboard.press('Escape');
  });

  await step('sideways: the whole face, the touch areas at least a thumb\'s size, apart', async () => {
    await page.setViewport(SIDEWAYS);
    await page.waitForFunction(() => document.documentElement.dataset.layout === 'landscape');
    const face = await box('#face');
    assert.ok(Math.abs(face.width / face.height - 654 / 392) < 0.01, 'the face keeps its shape');
    assert.ok(face.height >= SIDEWAYS.height - 1 || face.width >= SIDEWAYS.width - 64 - 1, 'as large as it fits');
    assert.ok(inside(face, SIDEWAYS));
    await checkAreas(SIDEWAYS, MOVE_SIDEWAYS);
  });

  await step('sideways: a tap at every corner of a move button\'s area moves the basket', tapCorners);

  assert.deepEqual(errors, [], 'no error in the page');
  console.log('1 passed, 0 failed');
} finally {
  await browser.close();
  server.close();
}
