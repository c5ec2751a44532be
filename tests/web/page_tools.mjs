// What the browser tests share beside the browser and the server: a step's
// report line, and faster time.
//
// timeWarp runs in the page before its scripts (page.evaluateOnNewDocument)
// and makes performance.now() and setTimeout() run `rate` times as fast
// once the test calls window.vornTestTimeRate(rate): the page has no such
// control of its own.
export async function step(name, action) {
  process.stdout.write(`${name} ... `);
  await action();
  console.log('ok');
}

export function timeWarp() {
  const realNow = performance.now.bind(performance);
  const realSetTimeout = window.setTimeout.bind(window);
  let virtualBase = 0;
  let realBase = 0;
  let rate = 1;
  const now = () => virtualBase + (realNow() - realBase) * rate;
  performance.now = now;
  window.setTimeout = (callback, delay = 0, ...args) => realSetTimeout(callback, delay / rate, ...args);
  window.vornTestTimeRate = (newRate) => {
    virtualBase = now();
    realBase = realNow();
    rate = newRate;
  };
}

// Resolves after two animation frames of the page: whatever an input asked
// to paint is painted by then.
export function frames(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// Window points of the face (display/catalogue.cpp: left, top, width,
// height): the LCD screen, and where each move button's basket shows apart
// from the wolves and the eggs.
export const SCREEN = [168, 96, 321, 201];
export const BASKETS = {
  Puls_NW: [237, 190, 30, 33],
  Puls_NE: [383, 195, 24, 29],
  Puls_SW: [252, 240, 15, 18],
  Puls_SE: [383, 225, 22, 37],
};

// From the start window: `mode` chosen, PLAY, the first-run notice closed
// (`firstRun`), until the face takes input.
export async function playFromStart(page, mode = '(no sound)', firstRun = true) {
  await page.waitForSelector('#SplashForm[open]');
  await page.select('#CB_Sound', mode);
  await page.click('#Puls_Play');
  if (firstRun) {
    await page.waitForSelector('#message[open]');
    await page.click('#message button');
  }
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  await frames(page);
}
