// Mouse, pen and touch on the face: every press and release reaches the
// core at its window point, with its pointer and button, and the core routes
// it to the control under it (GAME A, GAME B, TIME, ACL; a red button acts
// as its key). Each pointer is captured from its press, so its release comes
// even off the face; a cancelled touch is released where it was. The right
// button's menu is the core's to open (its popup): the browser's own menu
// stays shut over the face. Over a control the pointer takes its shape and
// the control's hint shows.
export function attachPointer(canvas, screen, driver, core, active) {
  const pressed = new Map();  // pointer -> [button, x, y] of its press
  canvas.addEventListener('pointerdown', (event) => {
    const at = screen.windowPoint(event.clientX, event.clientY);
    if (!at || !active()) return;
    event.preventDefault();
    canvas.setPointerCapture(event.pointerId);
    pressed.set(event.pointerId, [event.button, at.x, at.y]);
    driver.run(() => core.pointerDown(event.pointerId, event.button, at.x, at.y));
  });
  const release = (event) => {
    const press = pressed.get(event.pointerId);
    if (!press) return;
    pressed.delete(event.pointerId);
    const at = screen.windowPoint(event.clientX, event.clientY) ?? { x: press[1], y: press[2] };
    driver.run(() => core.pointerUp(event.pointerId, press[0], at.x, at.y));
  };
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', release);
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType !== 'mouse') return;
    const at = screen.windowPoint(event.clientX, event.clientY);
    const control = at ? core.controlAt(at.x, at.y) : -1;
    canvas.style.cursor = control < 0 ? 'default' : core.catalogue[control].cursor;
    canvas.title = control < 0 ? '' : core.hint(control);
  });
}
