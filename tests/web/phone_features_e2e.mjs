// What makes the browser edition feel like an app on a phone, end to end in
// headless Chromium with a touch screen: the sound's session and its audio
// context resumed after the page was hidden or the context suspended (as a
// locked phone leaves it) and made anew at the next touch once its clock
// stood still; the screen kept awake while a game runs, let go while it is
// paused or the page hidden, and kept awake again on return; "Full screen"
// from the menu and from its button, left as by Esc, and on a browser
// without the Fullscreen API the home-screen message, or the item
// unavailable once the page runs from the home screen; a short vibration
// for each touch on a move button, none once "Vibration" is turned off, and
// that choice kept across a reload; by default off without a touch screen,
// unavailable without the Vibration API.
//   node phone_features_e2e.mjs SITE_FOLDER
// The test watches the browser's APIs through stand-ins of its own, put in
// before the page's scripts run (instrument below): the page has no such
// controls.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { launch, skipUnlessBuilt } from './browser.mjs';
import { step } from './page_tools.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2];
skipUnlessBuilt(site);

// Window points of the face (display/catalogue.cpp: left, top, width,
// height). At 654 x 392 the face fills the window whole.
const PLACES = {
  Puls_NW: [58, 247, 37, 36],
  Puls_SW: [58, 311, 37, 36],
  Puls_NE: [558, 246, 39, 37],
  Puls_SE: [558, 310, 39, 37],
  Puls_GameA: [553, 45, 31, 17],
  Puls_GameB: [554, 90, 31, 18],
};
const STORE = 'Tarvelle/Vorn/';
const VIEWPORT = { width: 654, height: 392, deviceScaleFactor: 1, hasTouch: true };
const SAMPLES = fs.readdirSync(path.join(site, 'SOUND')).length;  // the sound files the site holds

// Runs in the page before its scripts. `options.iPhone`: the browser has
// neither the Fullscreen API nor the Vibration API, as an iPhone's Safari;
// `options.standalone`: the page runs from the home screen. (`options.
// touch` false: the window has no touch screen, which open() sets.)
function instrument(options) {
  // The sound's session, as Safari has it (Chromium has none).
  navigator.audioSession = { type: 'auto' };

  // Every audio context made, each with the count of samples decoded for it.
  const RealAudioContext = window.AudioContext;
  window.vornTestContexts = [];
  window.AudioContext = class extends RealAudioContext {
    constructor(...args) {
      super(...args);
      this.decoded = 0;
      window.vornTestContexts.push(this);
    }

    decodeAudioData(...args) {
      return super.decodeAudioData(...args).then((buffer) => {
        this.decoded++;
        return buffer;
      });
    }
  };

  // Each vibration asked for, by its argument.
  window.vornTestBuzzes = [];
  navigator.vibrate = options.iPhone ? undefined : (pattern) => {
    window.vornTestBuzzes.push(pattern);
    return true;
  };

  // Every screen wake lock granted. Headless Chromium has the API and grants
  // the lock; where a browser lacks it or refuses, a stand-in grants it
  // instead, and lets its locks go when the page hides, as browsers do.
  window.vornTestLocks = [];
  const real = navigator.wakeLock;
  const standIn = () => {
    const lock = new EventTarget();
    lock.released = false;
    lock.type = 'screen';
    lock.release = async () => {
      if (lock.released) return;
      lock.released = true;
      lock.dispatchEvent(new Event('release'));
    };
    document.addEventListener('visibilitychange', () => document.hidden && lock.release());
    return lock;
  };
  const request = async (type) => {
    let lock;
    try {
      lock = await real.request(type);
    } catch {
      lock = standIn();
    }
    window.vornTestLocks.push(lock);
    return lock;
  };
  Object.defineProperty(navigator, 'wakeLock', { value: { request: real ? request : async () => {
    const lock = standIn();
    window.vornTestLocks.push(lock);
    return lock;
  } }, configurable: true });

  if (options.iPhone) {
    for (const name of ['fullscreenEnabled', 'webkitFullscreenEnabled']) {
      Object.defineProperty(Document.prototype, name, { get: () => false, configurable: true });
    }
  }
  if (options.standalone) {
    const realMatchMedia = window.matchMedia.bind(window);
    window.matchMedia = (query) => (query.includes('display-mode: standalone')
      ? { matches: true, media: query, addEventListener() {}, removeEventListener() {} }
      : realMatchMedia(query));
  }
}

const server = await serve(site);
const browser = await launch();
const errors = [];
try {
  // A page of the site with the stand-ins, through PLAY (sound, the
  // first-run notice on a profile's first start) to the face in play.
  const open = async (options = {}) => {
    const page = await browser.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport({ ...VIEWPORT, hasTouch: options.touch ?? true });
    await page.evaluateOnNewDocument(instrument, options);
    await page.goto(server.url);
    await play(page);
    return page;
  };
  const play = async (page) => {
    await page.waitForSelector('#SplashForm[open]');
    await page.select('#CB_Sound', 'Windows MM');
    await page.click('#Puls_Play');
    await page.waitForFunction(() => !document.querySelector('#SplashForm[open]'));
    if (await page.$('#message[open]')) await page.click('#message button');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  };
  // The page point over a window point's place's centre.
  const centre = (page, place) => page.$eval('#face', (canvas, [left, top, width, height]) => {
    const box = canvas.getBoundingClientRect();
    return [box.left + (left + width / 2) * box.width / 654, box.top + (top + height / 2) * box.height / 392];
  }, PLACES[place]);
  const tap = async (page, place) => page.touchscreen.tap(...await centre(page, place));
  const menuItem = async (page, id) => {
    await page.click('#menu-button');
    await page.click(`#${id}`);
  };
  // An item's state as the menu shows it when it opens.
  const itemState = async (page, id) => {
    await page.click('#menu-button');
    const state = await page.$eval(`#${id}`, (item) => ({
      checked: item.getAttribute('aria-checked') === 'true',
      disabled: item.getAttribute('aria-disabled') === 'true',
    }));
    // Shut again by Esc on the menu (the menu covers its button), told to
    // the menu alone: the browser's own Esc would leave full screen.
    await page.$eval('#menu', (menu) => menu.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })));
    await page.waitForFunction(() => document.getElementById('menu').hidden);
    return state;
  };
  const waitLock = (page, held) => page.waitForFunction(
    (held) => window.vornTestLocks.some((lock) => !lock.released) === held, { timeout: 5000 }, held);
  // The page hidden behind another tab, then shown again.
  const hidden = async (page, whileHidden) => {
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.hidden);
    await whileHidden();
    await page.bringToFront();
    await page.waitForFunction(() => !document.hidden);
    await other.close();
  };

  const page = await open();

  await step('the sound plays as "playback", made in PLAY\'s click', async () => {
    assert.equal(await page.evaluate(() => navigator.audioSession.type), 'playback');
    await page.waitForFunction((samples) => window.vornTestContexts.length === 1
      && window.vornTestContexts[0].state === 'running' && window.vornTestContexts[0].decoded === samples, {}, SAMPLES);
  });

  await step('a suspended audio context is resumed when the page shows again and at the next key', async () => {
    await page.evaluate(() => window.vornTestContexts[0].suspend());
    await hidden(page, async () => {});
    await page.waitForFunction(() => window.vornTestContexts[0].state === 'running', { timeout: 5000 });
    await page.evaluate(() => window.vornTestContexts[0].suspend());
    await page.keyboard.press('Shift');
    await page.waitForFunction(() => window.vornTestContexts[0].state === 'running', { timeout: 5000 });
  });

  await step('a context whose clock stood still is made anew at the next touch, its samples decoded again', async () => {
    await page.evaluate(() => {
      Object.defineProperty(window.vornTestContexts[0], 'currentTime', { get: () => 1, configurable: true });
    });
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.equal(await page.evaluate(() => window.vornTestContexts.length), 1, 'not before a touch');
    await tap(page, 'Puls_NE');
    await page.waitForFunction(() => {
      const [old, made] = window.vornTestContexts;
      return old.state === 'closed' && made?.state === 'running' && made.decoded === old.decoded;
    }, { timeout: 5000 });
  });

  await step('the screen is kept awake in a game, let go while it is paused, kept awake on resume', async () => {
    await tap(page, 'Puls_GameA');
    await waitLock(page, true);
    await menuItem(page, 'PM_OptPause');
    await waitLock(page, false);
    await page.keyboard.press('Pause');
    await waitLock(page, true);
  });

  await step('a hidden page lets the screen sleep; shown again, it is kept awake', async () => {
    await hidden(page, async () => {
      await waitLock(page, false);
    });
    await waitLock(page, true);
  });

  await step('"Full screen" from the menu, its button, left as by Esc', async () => {
    assert.deepEqual(await itemState(page, 'View_FullScreen'), { checked: false, disabled: false });
    await menuItem(page, 'View_FullScreen');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
    assert.deepEqual(await itemState(page, 'View_FullScreen'), { checked: true, disabled: false });
    assert.equal(await page.$eval('#fullscreen-button', (b) => b.getAttribute('aria-pressed')), 'true');
    await menuItem(page, 'View_FullScreen');
    await page.waitForFunction(() => !document.fullscreenElement);

    // The button, shown as the phone layouts show it.
    await page.addStyleTag({ content: '#fullscreen-button { display: block; position: fixed; left: 0; top: 0; }' });
    await page.click('#fullscreen-button');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
    // Left by the browser (as by its Esc, which headless Chromium does not
    // take from a test's keyboard), not by the page: the item follows.
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => !document.fullscreenElement);
    assert.deepEqual(await itemState(page, 'View_FullScreen'), { checked: false, disabled: false });
    assert.equal(await page.$eval('#fullscreen-button', (b) => b.getAttribute('aria-pressed')), 'false');
  });

  await step('as on an iPhone: the home-screen message, or unavailable from the home screen; no vibration', async () => {
    for (const standalone of [false, true]) {
      const other = await open({ iPhone: true, standalone });
      const state = await itemState(other, 'View_FullScreen');
      assert.deepEqual(state, { checked: false, disabled: standalone }, `standalone ${standalone}`);
      assert.deepEqual(await itemState(other, 'PM_OptVibration'), { checked: false, disabled: true });
      assert.equal(await other.$eval('#fullscreen-button', (b) => b.disabled), standalone);
      if (!standalone) {
        await menuItem(other, 'View_FullScreen');
        await other.waitForSelector('#message[open]');
        assert.equal(await other.$eval('#message-caption', (e) => e.textContent), 'Full screen');
        assert.match(await other.$eval('#message-text', (e) => e.textContent), /home screen/);
        await other.click('#message button');
      }
      assert.equal(await other.evaluate(() => document.fullscreenElement), null);
      await other.close();
    }
    await page.bringToFront();
  });

  // This step needs pointer.js to tell of each touch on a move button
  // (attachPointer's movePressed).
  await step('a touch on a move button vibrates briefly; turned off, it does not, and stays off after a reload', async () => {
    assert.deepEqual(await itemState(page, 'PM_OptVibration'), { checked: true, disabled: false },
      'on by default on a touch screen');
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), `${STORE}Vibration`), null);
    const mouseOnly = await open({ touch: false });
    assert.deepEqual(await itemState(mouseOnly, 'PM_OptVibration'), { checked: false, disabled: false },
      'off by default without one');
    await mouseOnly.close();
    await page.bringToFront();
    for (const place of ['Puls_NW', 'Puls_SE']) {
      await page.evaluate(() => { window.vornTestBuzzes = []; });
      await tap(page, place);
      const buzzes = await page.evaluate(() => window.vornTestBuzzes);
      assert.ok(buzzes.length === 1 && buzzes[0] >= 10 && buzzes[0] <= 20, `${place}: one buzz of 10 to 20 ms, not ${buzzes}`);
    }
    await menuItem(page, 'PM_OptVibration');
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), `${STORE}Vibration`), '0');
    await page.evaluate(() => { window.vornTestBuzzes = []; });
    await tap(page, 'Puls_SW');
    assert.deepEqual(await page.evaluate(() => window.vornTestBuzzes), [], 'no buzz once turned off');

    await page.reload();
    await play(page);
    assert.deepEqual(await itemState(page, 'PM_OptVibration'), { checked: false, disabled: false });
    await tap(page, 'Puls_NE');
    assert.deepEqual(await page.evaluate(() => window.vornTestBuzzes), [], 'still off after a reload');
  });

  assert.deepEqual(errors, [], 'no error in the page');
  console.log('1 passed, 0 failed');
} finally {
  await browser.close();
  server.close();
}
