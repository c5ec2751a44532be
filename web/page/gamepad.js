// Gamepads, through the Gamepad API's standard mapping. What each button
// means is the core's, as on the desktop (input/pad_buttons.h: the README's
// "Gamepad" table): the page names the standard mapping's buttons as the
// core names a controller's buttons, reads the two analogue triggers by
// their travel with the core's rule, and tells the core of each button going
// down or up. As on the desktop the first pad connected plays, and when it
// is gone the core lets go of everything it held. Presses reach the core
// only while `active()` says the face takes input; releases always do. Pads
// are read once a frame, and only while one is connected.

// The standard mapping's buttons, in its order, by the core's names.
export const STANDARD_BUTTONS = ['a', 'b', 'x', 'y', 'leftshoulder', 'rightshoulder', 'lefttrigger', 'righttrigger',
  'back', 'start', 'leftstick', 'rightstick', 'dpup', 'dpdown', 'dpleft', 'dpright', 'guide'];
// Its two analogue triggers (the lower shoulder buttons).
const TRIGGERS = new Set(['lefttrigger', 'righttrigger']);

export function attachGamepads(driver, core, active) {
  const buttons = STANDARD_BUTTONS.map((name) => ({ number: core.padButton(name), trigger: TRIGGERS.has(name) }));
  let playing = null;  // the index of the pad that plays
  let held = [];  // each of its buttons held, by the standard mapping's index
  let frame = 0;

  const tell = (button, down) => {
    if (down && !active()) return;
    driver.run(() => (down ? core.padButtonDown : core.padButtonUp)(button.number));
  };
  const read = () => {
    frame = 0;
    const pads = navigator.getGamepads().filter((pad) => pad?.connected && pad.mapping === 'standard');
    let pad = pads.find((candidate) => candidate.index === playing);
    if (playing !== null && !pad) {
      playing = null;
      held = [];
      driver.run(core.padLost);
    }
    pad ??= pads[0];
    if (!pad) return;
    playing = pad.index;
    buttons.forEach((button, i) => {
      const state = pad.buttons[i];
      const was = Boolean(held[i]);
      const down = state !== undefined &&
        (button.trigger ? core.padTriggerDown(was, state.value) : state.pressed);
      if (down === was) return;
      held[i] = down;
      tell(button, down);
    });
    frame = requestAnimationFrame(read);
  };
  window.addEventListener('gamepadconnected', () => { if (!frame) frame = requestAnimationFrame(read); });
}
