// The touch targets of a touch screen's layout (core.layOut): one element
// per button of the face, over the canvas, covering the button's touch
// area (however small its art is drawn), in the container #touch-targets.
// A press anywhere in one is a press of its button (pointer.js). The
// desktop layout has none: there the canvas takes every press.
const LABELS = {
  Puls_NW: 'Upper left', Puls_SW: 'Lower left', Puls_NE: 'Upper right', Puls_SE: 'Lower right',
  Puls_GameA: 'GAME A', Puls_GameB: 'GAME B', Puls_Time: 'TIME', Puls_ACL: 'ACL', Puls_Alarm: 'ALARM',
};

export function placeTouchTargets(layout, core) {
  const container = document.getElementById('touch-targets');
  const shown = new Set();
  for (const { control, area } of layout.targets) {
    const { name } = core.catalogue[control];
    const id = `touch-${name}`;
    let target = document.getElementById(id);
    if (!target) {
      target = document.createElement('div');
      target.id = id;
      target.className = 'touch-target';
      target.dataset.control = String(control);
      target.setAttribute('role', 'button');
      target.setAttribute('aria-label', LABELS[name] ?? name);
      container.append(target);
    }
    Object.assign(target.style, {
      left: `${area.left}px`, top: `${area.top}px`, width: `${area.width}px`, height: `${area.height}px`,
    });
    shown.add(target);
  }
  for (const target of [...container.children]) {
    if (!shown.has(target)) target.remove();
  }
}
