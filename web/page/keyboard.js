// The keyboard: each letter key reaches the core by its place on the
// keyboard (KeyboardEvent.code "KeyA" .. "KeyZ", the letters of a US
// layout), so the stored letters play on every layout; so do the digits of
// the top row ("Digit0" .. "Digit9") and of the numeric keypad ("Numpad0" ..
// "Numpad9", whatever Num Lock), by the codes of platform/key_codes.h. What
// a key means is the core's (input/fixed_keys.h: 1, 2, 3 are GAME A, GAME B,
// TIME; the keypad's 7, 9, 1, 3 the four places). Held keys repeat as
// further key-downs; Shift, Ctrl and Alt make no difference to the game,
// and the browser keeps its own shortcuts (with Ctrl, Alt or Meta).
// F5 and the Pause key pause a game and resume it, as on the desktop; F5 is
// taken from the browser (its reload) only while a game can be paused.
// Keys reach the core only while `active()` says the face has the keyboard.
// While a replay is watched any key ends it (the core's rule): a key with a
// code as ever, any other one through otherKeyDown, but for a lone modifier,
// a shortcut of the browser's and a key for one of the page's own controls
// (any key in the open menu, Enter or Space on a button).
const PAUSE_KEYS = new Set(['F5', 'Pause']);
const MODIFIERS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock', 'Fn']);

const TOP_ROW_DIGIT_0 = 48;
const KEYPAD_DIGIT_0 = 96;

function keyCode(event) {
  const letter = /^Key([A-Z])$/.exec(event.code);
  if (letter) return letter[1].charCodeAt(0);
  const digit = /^(Digit|Numpad)([0-9])$/.exec(event.code);
  if (!digit) return 0;
  return (digit[1] === 'Digit' ? TOP_ROW_DIGIT_0 : KEYPAD_DIGIT_0) + Number(digit[2]);
}

function modified(event) {
  return event.ctrlKey || event.altKey || event.metaKey;
}

// Whether a key is for one of the page's own controls rather than the face.
function forControl(event) {
  const { target } = event;
  if (!(target instanceof Element)) return false;
  if (target.closest('#menu, dialog')) return true;
  return (event.key === 'Enter' || event.key === ' ') && target.closest('button, a, select, input') !== null;
}

export function attachKeyboard(driver, core, active) {
  // A key with no code of its own, going down.
  const other = (event) => {
    if (!active() || !core.watching() || forControl(event) || modified(event) || MODIFIERS.has(event.key)) return;
    event.preventDefault();
    driver.run(core.otherKeyDown);
  };
  const forward = (event, press) => {
    const key = keyCode(event);
    if (!key && press === core.keyDown) other(event);
    if (!key || !active()) return;
    if (!modified(event)) event.preventDefault();
    driver.run(() => press(key));
  };
  window.addEventListener('keydown', (event) => {
    if (PAUSE_KEYS.has(event.code)) {
      if (modified(event) || !active() || !core.canPause()) return;
      event.preventDefault();
      if (!event.repeat) driver.run(core.togglePause);
      return;
    }
    forward(event, core.keyDown);
  });
  window.addEventListener('keyup', (event) => forward(event, core.keyUp));
}
