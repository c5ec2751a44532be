// The keyboard: each letter key reaches the core by its place on the
// keyboard (KeyboardEvent.code "KeyA" .. "KeyZ", the letters of a US
// layout), so the stored letters play on every layout. Held keys repeat as
// further key-downs; Shift, Ctrl and Alt make no difference to the game,
// and the browser keeps its own shortcuts (with Ctrl, Alt or Meta).
// Keys reach the core only while `active()` says the face has the keyboard.
function keyCode(event) {
  const letter = /^Key([A-Z])$/.exec(event.code);
  return letter ? letter[1].charCodeAt(0) : 0;
}

export function attachKeyboard(driver, core, active) {
  const forward = (event, press) => {
    const key = keyCode(event);
    if (!key || !active()) return;
    if (!event.ctrlKey && !event.altKey && !event.metaKey) event.preventDefault();
    driver.run(() => press(key));
  };
  window.addEventListener('keydown', (event) => forward(event, core.keyDown));
  window.addEventListener('keyup', (event) => forward(event, core.keyUp));
}
