// The menu: the Menu button at the window's corner, or a right click on the
// face (the core opens it at the pointer), shows the program's commands as
// a menu that the keyboard works too: arrows move between the items, Home
// and End go to the first and last, Enter or Space chooses, Esc closes and
// gives the focus back. Opened by a click of the pointer, it gives the
// keyboard back to the face when it closes (the Menu button keeps no focus
// for Space or Enter to open it again over a game or a replay).
//
// `commands` holds what each item does, by its id; `states()` tells, each
// time the menu opens, which of the items that can be checked are, and
// which items are unavailable now (they stay in the menu, greyed, and do
// nothing).
export function attachMenu(commands, states = () => ({})) {
  const button = document.getElementById('menu-button');
  const menu = document.getElementById('menu');
  const items = [...menu.querySelectorAll('[role^="menuitem"]')];
  let returnFocus = null;

  const close = () => {
    if (menu.hidden) return;
    menu.hidden = true;
    button.setAttribute('aria-expanded', 'false');
    if (returnFocus) {
      returnFocus.focus();
    } else {
      document.activeElement?.blur();
    }
  };
  const show = () => {
    for (const [id, state] of Object.entries(states())) {
      const item = document.getElementById(id);
      if (state.checked !== undefined) item.setAttribute('aria-checked', String(state.checked));
      item.setAttribute('aria-disabled', String(Boolean(state.disabled)));
    }
  };
  // Opens the menu at (x, y) within the window, and within `room` (from the
  // Menu button: the part of the window above or below it, so that the menu
  // never covers the button that closes it), scrolling when it is taller.
  const open = (x, y, room = { top: 0, bottom: window.innerHeight }, returnTo = document.activeElement) => {
    returnFocus = returnTo;
    show();
    const margin = 4;  // from the window's edges and the button
    const top = room.top + margin;
    const bottom = room.bottom - margin;
    menu.style.maxHeight = `${bottom - top}px`;
    menu.hidden = false;
    button.setAttribute('aria-expanded', 'true');
    const box = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(margin, Math.min(x, window.innerWidth - box.width - margin))}px`;
    menu.style.top = `${Math.max(top, Math.min(y, bottom - box.height))}px`;
    items[0].focus();
  };

  button.addEventListener('click', (event) => {
    if (!menu.hidden) {
      close();
      return;
    }
    const box = button.getBoundingClientRect();
    const above = box.top > window.innerHeight - box.bottom;  // where there is more room
    open(box.right - menu.offsetWidth, above ? box.top : box.bottom,
      above ? { top: 0, bottom: box.top } : { top: box.bottom, bottom: window.innerHeight },
      event.detail === 0 ? button : null);  // by the keyboard: back to the button
  });
  for (const item of items) {
    item.addEventListener('click', () => {
      if (item.getAttribute('aria-disabled') === 'true') return;
      close();
      commands[item.id]();
    });
  }
  menu.addEventListener('keydown', (event) => {
    const at = items.indexOf(document.activeElement);
    const go = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 }[event.key];
    if (go !== undefined) {
      event.preventDefault();
      items[(go + items.length) % items.length].focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      close();
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!menu.contains(event.target) && event.target !== button) close();
  });
  return { open, close };
}
