// Mouse, pen and touch on the face: every press and release reaches the
// core at its window point, with its pointer and button, and the core routes
// it to the control under it (GAME A, GAME B, TIME, ACL; a red button acts
// as its key). Each pointer is captured from its press, so its release comes
// even off the face; a cancelled touch is released where it was. The right
// button's menu is the core's to open (its popup): the browser's own menu
// stays shut over the face. Over a control the pointer takes its shape and
// the control's hint shows.
//
// On a touch screen's layout the buttons have touch targets of their own
// (touch_targets.js, in `targets`): a press anywhere in one presses its
// button at its middle. `movePressed` is called for each press of a red move
// button by touch or pen.
export function attachPointer(canvas, targets, screen, driver, core, active, movePressed = () => {}) {
  const pressed = new Map();  // pointer -> [button, x, y] of its press
  const press = (event, element, at) => {
    event.preventDefault();
    element.setPointerCapture(event.pointerId);
    pressed.set(event.pointerId, [event.button, at.x, at.y]);
    // Asked before the press: a pressed button is hidden while it is held.
    const control = core.controlAt(at.x, at.y);
    driver.run(() => core.pointerDown(event.pointerId, event.button, at.x, at.y));
    if (event.pointerType !== 'mouse' && control >= 0 && core.catalogue[control].movePosition > 0) movePressed();
  };
  const release = (event) => {
    const held = pressed.get(event.pointerId);
    if (!held) return;
    pressed.delete(event.pointerId);
    const onTarget = event.currentTarget === targets;
    const at = (!onTarget && screen.windowPoint(event.clientX, event.clientY)) || { x: held[1], y: held[2] };
    driver.run(() => core.pointerUp(event.pointerId, held[0], at.x, at.y));
  };

  canvas.addEventListener('pointerdown', (event) => {
    const at = screen.windowPoint(event.clientX, event.clientY);
    if (at && active()) press(event, canvas, at);
  });
  targets.addEventListener('pointerdown', (event) => {
    const control = Number(event.target.dataset?.control);
    if (!(control >= 0) || !active()) return;
    const { left, top, width, height } = core.catalogue[control];
    press(event, event.target, { x: left + Math.floor(width / 2), y: top + Math.floor(height / 2) });
  });
  for (const element of [canvas, targets]) {
    element.addEventListener('pointerup', release);
    element.addEventListener('pointercancel', release);
    element.addEventListener('contextmenu', (event) => event.preventDefault());
  }
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType !== 'mouse') return;
    const at = screen.windowPoint(event.clientX, event.clientY);
    const control = at ? core.controlAt(at.x, at.y) : -1;
    canvas.style.cursor = control < 0 ? 'default' : core.catalogue[control].cursor;
    canvas.title = control < 0 ? '' : core.hint(control);
  });
}
