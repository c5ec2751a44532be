// Gamepads, through the Gamepad API's standard mapping: the table below is
// the one place that says what each pad button does, the same as the
// desktop program's gamepad support. A move position acts as that
// position's key, held while the button is; a face button is pressed and
// released as by the mouse. Pads are read once a frame, and only while one
// is connected.
export const PAD_BUTTONS = [
  { button: 12, position: 1 },  // D-pad up: upper-left
  { button: 4, position: 1 },  // left shoulder: upper-left
  { button: 13, position: 3 },  // D-pad down: lower-left
  { button: 6, position: 3 },  // left trigger: lower-left
  { button: 3, position: 2 },  // north face button (Y): upper-right
  { button: 5, position: 2 },  // right shoulder: upper-right
  { button: 0, position: 4 },  // south face button (A): lower-right
  { button: 7, position: 4 },  // right trigger: lower-right
  { button: 9, control: 'Puls_GameA' },  // Start
  { button: 8, control: 'Puls_GameB' },  // Back
];

// Pointer numbers of the pad's presses on the face, apart from any real
// pointer's (which are never negative).
const PAD_POINTER = -1;

export function attachGamepads(driver, core, active) {
  const held = new Map();  // "pad:button" -> true while pressed
  let frame = 0;
  const press = (mapping, down) => {
    if (mapping.position) {
      driver.run(() => (down ? core.positionDown : core.positionUp)(mapping.position));
      return;
    }
    const control = core.catalogue[core.indexOf(mapping.control)];
    const x = control.left + Math.floor(control.width / 2);
    const y = control.top + Math.floor(control.height / 2);
    driver.run(() => (down ? core.pointerDown : core.pointerUp)(PAD_POINTER - mapping.button, 0, x, y));
  };
  const read = () => {
    frame = 0;
    const pads = navigator.getGamepads().filter((pad) => pad && pad.mapping === 'standard');
    for (const pad of pads) {
      for (const mapping of PAD_BUTTONS) {
        const key = `${pad.index}:${mapping.button}`;
        const down = Boolean(pad.buttons[mapping.button]?.pressed) && active();
        if (down === held.has(key)) continue;
        if (down) held.set(key, true); else held.delete(key);
        press(mapping, down);
      }
    }
    if (pads.length) frame = requestAnimationFrame(read);
  };
  window.addEventListener('gamepadconnected', () => { if (!frame) frame = requestAnimationFrame(read); });
}
