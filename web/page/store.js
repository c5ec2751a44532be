// The page's storage: the browser's localStorage. The settings store's
// values are each under "Tarvelle/Vorn/" and its name, as decimal text; the
// replays the core keeps (web/core/page_replay_store.h) under
// "Tarvelle/Vorn/replays/" and their name (the core names them), as the
// desktop keeps them in the folder replays/ beside its settings.
//
// The store's rules (names without regard to letter case, integers as
// text, defaults) are the core's (web/core/page_store.h): the page only
// hands it what localStorage holds and writes what it is told to. Storage
// that cannot be read or written (a private window, a full quota, a
// blocked site) leaves the core's copy of the settings in use for the run;
// a replay it cannot write is not kept, and the one it held stays (a
// setItem that fails changes nothing).
const PREFIX = 'Tarvelle/Vorn/';
const REPLAYS = `${PREFIX}replays/`;

function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

// What localStorage holds under `prefix`, as [name, text] pairs.
function held(prefix) {
  const store = storage();
  const values = [];
  if (!store) return values;
  for (let i = 0; i < store.length; i++) {
    const key = store.key(i);
    if (key?.startsWith(prefix) && (prefix === REPLAYS || !key.startsWith(REPLAYS))) {
      values.push([key.slice(prefix.length), store.getItem(key) ?? '']);
    }
  }
  return values;
}

// Every value of the settings store held, as [name, text] pairs.
export function storedValues() {
  return held(PREFIX);
}

// Every replay held, as [name, text] pairs.
export function storedReplays() {
  return held(REPLAYS);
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

// Keeps the replay `text` under `name`; false when the storage refuses it.
export function writeReplay(name, text) {
  const store = storage();
  if (!store) return false;
  try {
    store.setItem(REPLAYS + name, text);
    return true;
  } catch {
    return false;
  }
}

// Calls putValue(name, text) for each value of the settings store another
// tab of the page writes, putReplay(name, text) for each replay.
export function watchOtherTabs(putValue, putReplay) {
  window.addEventListener('storage', (event) => {
    if (event.newValue === null || !event.key?.startsWith(PREFIX)) return;
    if (event.key.startsWith(REPLAYS)) {
      putReplay(event.key.slice(REPLAYS.length), event.newValue);
    } else {
      putValue(event.key.slice(PREFIX.length), event.newValue);
    }
  });
}
