// The settings store of the page: the browser's localStorage, each value
// under "Tarvelle/Vorn/" and its name, as decimal text.
//
// The store's rules (names without regard to letter case, integers as
// text, defaults) are the core's (web/core/page_store.h): the page only
// hands it what localStorage holds and writes what it is told to. Storage
// that cannot be read or written (a private window, a full quota, a
// blocked site) leaves the core's copy in use for the run.
const PREFIX = 'Tarvelle/Vorn/';

function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

// Every value held, as [name, text] pairs.
export function storedValues() {
  const store = storage();
  const values = [];
  if (!store) return values;
  for (let i = 0; i < store.length; i++) {
    const key = store.key(i);
    if (key?.startsWith(PREFIX)) values.push([key.slice(PREFIX.length), store.getItem(key) ?? '']);
  }
  return values;
}

// `name` holds `text` now, in place of the spelling `replaced` ('' for none).
export function writeStored(name, text, replaced) {
  const store = storage();
  if (!store) return;
  try {
    if (replaced) store.removeItem(PREFIX + replaced);
    store.setItem(PREFIX + name, text);
  } catch {
    // The quota is full or storage is refused: the value lives on in memory.
  }
}

// Calls put(name, text) for each value another tab of the page writes.
export function watchOtherTabs(put) {
  window.addEventListener('storage', (event) => {
    if (event.key?.startsWith(PREFIX) && event.newValue !== null) put(event.key.slice(PREFIX.length), event.newValue);
  });
}
