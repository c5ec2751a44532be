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
