// The browser edition's figures, in headless Chromium from a local server:
//   - the size of what the page runs (WebAssembly, JavaScript, HTML, CSS;
//     the drawings and sounds apart);
//   - first paint: from the start of navigation to the first paint of the
//     face (the page's "vorn-first-paint" mark), each load in a new tab;
//   - an enemy event with its paint: the core's advance to the event's due
//     time plus the paint of what it changed, rastered (a one-pixel read
//     back waits for it), each timed in the page with the page's own modules
//     on a canvas of the page's size (Game B played on in virtual time, no
//     player, restarted after each game over; only events that move an
//     enemy count);
//   - timer lateness: the real page playing Game B at real time; each
//     timeout the page sets for a due event is timed from the end of the
//     wait it asked for to the start of its callback. The page asks for
//     whole milliseconds rounded up (all a browser's timeouts offer), so an
//     event itself is due up to 1 ms before its wait ends.
//   - with --cached, first paint again with the service worker in control
//     (every file from its cache), and the size of all it caches;
//   - touch to paint: the real page on a phone's screen (390 x 844 CSS
//     pixels, 3 device pixels each, touch), held upright, Game A running;
//     from a touch's event time on a move button's touch area to the start
//     of the animation frame whose paint shows the basket there, and to the
//     end of that paint (its pixels read back), the touches alternating
//     between two buttons;
//   node bench/web/page_bench.mjs SITE [--loads N] [--events N] [--seconds S]
//     [--touches N] [--look UNLIT,SHADOW,RESPONSE] [--cached]
// --look times the enemy events with the LCD's looks (the unlit segments'
// percent, the shadow 0 or 1, the response in ms), each off by default.
import fs from 'node:fs';
import path from 'node:path';

import { launch } from '../../tests/web/browser.mjs';
import { BASKETS, SCREEN } from '../../tests/web/page_tools.mjs';
import { serve } from '../../tests/web/serve.mjs';

const [site, ...rest] = process.argv.slice(2);
const option = (name, fallback) => {
  const at = rest.indexOf(name);
  return at >= 0 ? Number(rest[at + 1]) : fallback;
};
const LOADS = option('--loads', 10);
const EVENTS = option('--events', 500);
const SECONDS = option('--seconds', 30);
const TOUCHES = option('--touches', 200);
const lookAt = rest.indexOf('--look');
const LOOK = lookAt >= 0 ? rest[lookAt + 1].split(',').map(Number) : [0, 0, 0];
const CACHED = rest.includes('--cached');

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}
const figure = (values, digits = 3) => `median ${quantile(values, 0.5).toFixed(digits)}, p99 ${
  quantile(values, 0.99).toFixed(digits)}, worst ${Math.max(...values).toFixed(digits)} (${values.length})`;

function pageSize() {
  const code = fs.readdirSync(site).filter((name) => /\.(wasm|js|html|css)$/.test(name));
  const bytes = code.reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
  const wasm = fs.statSync(path.join(site, 'vorn-core.wasm')).size;
  console.log(`size: ${bytes} bytes in ${code.length} files (vorn-core.wasm ${wasm}), pictures and sounds apart`);
}

// The first paint of LOADS loads, each in a new tab; with `cached`, each
// load must come with the service worker in control.
async function firstPaints(browser, url, cached) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 1280, height: 800 });
    await tab.goto(url);
    await tab.waitForFunction(() => performance.getEntriesByName('vorn-first-paint').length > 0);
    if (cached && !await tab.evaluate(() => navigator.serviceWorker.controller !== null)) {
      throw new Error('no worker in control');
    }
    times.push(await tab.evaluate(() => performance.getEntriesByName('vorn-first-paint')[0].startTime));
    await tab.close();
  }
  return times;
}

async function firstPaint(browser, url) {
  console.log(`first paint, ms: ${figure(await firstPaints(browser, url, false), 1)}`);
}

// The files the service worker caches (its SITE list) and their bytes;
// first paint with it in control, after one load has installed it.
async function cachedFirstPaint(browser, url) {
  const worker = fs.readFileSync(path.join(site, 'service-worker.js'), 'utf8');
  const { files } = JSON.parse(/^const SITE = ([^;]*);$/m.exec(worker)[1]);
  const bytes = files.reduce((sum, file) => sum + fs.statSync(path.join(site, file)).size, 0);
  console.log(`cached by the service worker: ${bytes} bytes in ${files.length} files`);
  const first = await browser.newPage();
  await first.goto(url);
  await first.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated', { timeout: 60000 });
  await first.close();
  const times = await firstPaints(browser, url, true);
  console.log(`first paint from the service worker's cache, ms: ${figure(times, 1)}`);
}

// Runs in the bench page: the core and the screen of the page's own
// modules, Game B in virtual time.
async function eventCost(events, [unlit, shadow, response]) {
  const { loadCore } = await import('./core.js');
  const { Art, loadDrawings } = await import('./art.js');
  const { Screen } = await import('./screen.js');
  let screen = null;
  let enemyMoved = false;
  const core = await loadCore({
    controlChanged: (control, visible, pictureOf) => {
      if (core.catalogue[control].name.startsWith('Im_Enemy')) enemyMoved = true;
      screen?.controlChanged(control, visible, pictureOf);
    },
    samplePresent: () => false,
    playSample: () => {},
    silence: () => {},
    storeWritten: () => {},
    popup: () => {},
    pauseChanged: () => {},
    repaintWanted: () => {},  // painted below, after each event
  });
  core.startUp();
  screen = new Screen(document.getElementById('face'), core, new Art(core, await loadDrawings()));
  core.setUnlitSegments(unlit);
  core.setLcdShadow(shadow !== 0);
  core.setLcdResponse(response);
  screen.setLook(core.look());
  screen.paint();
  const gameB = core.catalogue[core.indexOf('Puls_GameB')];
  const x = gameB.left + 15;
  const y = gameB.top + 9;
  const costs = [];
  let quiet = Infinity;  // events since an enemy last moved: a new game after a while
  while (costs.length < events) {
    if (quiet > 50) {
      core.pointerDown(1, 0, x, y);  // GAME B starts a game only while none runs
      core.pointerUp(1, 0, x, y);
      quiet = 0;
    }
    enemyMoved = false;
    const start = performance.now();
    core.advanceTo(core.nextDue());
    screen.paint();
    screen.context.getImageData(0, 0, 1, 1);  // the drawing done, not only recorded
    const cost = performance.now() - start;
    quiet = enemyMoved ? 0 : quiet + 1;
    if (enemyMoved) costs.push(cost);
  }
  return costs;
}

async function enemyEvents(browser, url) {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1280, height: 800 });
  await tab.goto(`${url}bench.html`);
  const costs = await tab.evaluate(eventCost, EVENTS, LOOK);
  console.log(`enemy event with its paint (look ${LOOK.join(', ')}), ms: ${figure(costs)}`);
  await tab.close();
}

// Before the page's scripts: notes when each timeout was due and when it ran.
function timeoutWatch() {
  const realSetTimeout = window.setTimeout.bind(window);
  window.vornLateness = [];
  window.setTimeout = (callback, delay = 0, ...args) => {
    const due = performance.now() + delay;
    return realSetTimeout(() => {
      window.vornLateness.push(performance.now() - due);
      callback(...args);
    }, delay);
  };
}

async function timerLateness(browser, url) {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1280, height: 800 });
  await tab.evaluateOnNewDocument(timeoutWatch);
  await tab.goto(url);
  await play(tab, (selector) => tab.click(selector));
  const box = await tab.$eval('#face', (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top, b.width]; });
  const s = box[2] / 654;
  await tab.mouse.click(box[0] + 569 * s, box[1] + 99 * s);
  await tab.evaluate(() => { window.vornLateness = []; });
  const restartAfterGameOver = setInterval(() => tab.mouse.click(box[0] + 569 * s, box[1] + 99 * s), 20000);
  await new Promise((resolve) => setTimeout(resolve, SECONDS * 1000));
  clearInterval(restartAfterGameOver);
  const lateness = await tab.evaluate(() => window.vornLateness);
  console.log(`timer lateness in the page, ms: ${figure(lateness)}`);
  await tab.close();
}

// Before the page's scripts: after each touch on a move button's area, an
// animation frame after the page's own looks at the basket of that button
// (dark pixels where the page says the LCD screen shows) until it shows.
function touchWatch(baskets, screen) {
  window.vornTouchToPaint = [];
  const shows = (rect) => {
    const canvas = document.getElementById('face');
    const [left, top, width, height] = canvas.dataset.lcdScreen.split(' ').map(Number);
    const on = canvas.getBoundingClientRect();
    const ratio = canvas.width / on.width;
    const sx = width / screen[2];
    const at = (x, y) => [Math.round((left + (x - screen[0]) * sx - on.left) * ratio),
      Math.round((top + (y - screen[1]) * (height / screen[3]) - on.top) * ratio)];
    const [x0, y0] = at(rect[0], rect[1]);
    const [x1, y1] = at(rect[0] + rect[2], rect[1] + rect[3]);
    const { data } = canvas.getContext('2d').getImageData(x0, y0, x1 - x0, y1 - y0);
    let dark = 0;
    for (let i = 0; i < data.length; i += 4) if (Math.max(data[i], data[i + 1], data[i + 2]) < 80) dark++;
    return dark >= 40 * (sx * ratio) ** 2;
  };
  // Bubbling to the window: after the page's own handler asked for its frame.
  window.addEventListener('pointerdown', (event) => {
    const rect = baskets[event.target.id?.replace('touch-', '')];
    if (!rect) return;
    const start = event.timeStamp;
    const look = (frame) => {
      if (shows(rect)) {
        window.vornTouchToPaint.push([frame - start, performance.now() - start]);
      } else {
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  });
}

// PLAY in "(no sound)" with `press` (a click or a tap), and the first-run
// notice closed where this browser shows it (once per profile).
async function play(tab, press) {
  await tab.waitForSelector('#SplashForm[open]');
  await tab.select('#CB_Sound', '(no sound)');
  await press('#Puls_Play');
  await tab.waitForFunction(() => !document.querySelector('#SplashForm[open]'));
  if (await tab.$('#message[open]')) await press('#message button');
  await tab.waitForFunction(() => !document.querySelector('dialog[open]'));
}

async function touchToPaint(browser, url) {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await tab.evaluateOnNewDocument(touchWatch, BASKETS, SCREEN);
  await tab.goto(url);
  await play(tab, (selector) => tab.tap(selector));
  const middle = (id) => tab.$eval(id, (element) => {
    const { left, top, width, height } = element.getBoundingClientRect();
    return [left + width / 2, top + height / 2];
  });
  const buttons = [await middle('#touch-Puls_NW'), await middle('#touch-Puls_SE')];
  await tab.touchscreen.tap(...await middle('#touch-Puls_GameA'));
  for (let i = 0; i < TOUCHES; i++) {
    // A new game whenever one has ended (its misses run on in real time).
    if (i % 50 === 0) await tab.touchscreen.tap(...await middle('#touch-Puls_GameA'));
    await tab.touchscreen.tap(...buttons[i % 2]);
    await tab.waitForFunction((count) => window.vornTouchToPaint.length >= count, {}, i + 1);
  }
  const times = await tab.evaluate(() => window.vornTouchToPaint);
  console.log(`touch to the start of the frame that shows it, ms: ${figure(times.map((t) => t[0]), 1)}`);
  console.log(`touch to the end of that frame's paint, ms: ${figure(times.map((t) => t[1]), 1)}`);
  await tab.close();
}

pageSize();
const server = await serve(site, {
  '/bench.html': '<!doctype html><html><body style="margin:0"><canvas id="face"></canvas>'
    + '<div id="touch-targets"></div><div id="safe-area"></div></body></html>',
});
const browser = await launch();
try {
  await firstPaint(browser, server.url);
  if (CACHED) await cachedFirstPaint(browser, server.url);
  await enemyEvents(browser, server.url);
  await touchToPaint(browser, server.url);
  await timerLateness(browser, server.url);
} finally {
  await browser.close();
  server.close();
}
