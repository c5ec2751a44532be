// The menu: the Menu button at the window's corner, or a right click on the
// face (the core opens it at the pointer), shows the program's commands as
// a menu that the keyboard works too: arrows move between the items, Home
// and End go to the first and last, Enter or Space chooses, Esc closes and
// gives the focus back.
export function attachMenu(commands) {
  const button = document.getElementById('menu-button');
  const menu = document.getElementById('menu');
  const items = [...menu.querySelectorAll('[role="menuitem"]')];
  let returnFocus = null;

  const close = () => {
    if (menu.hidden) return;
    menu.hidden = true;
    button.setAttribute('aria-expanded', 'false');
    returnFocus?.focus();
  };
  const open = (x, y) => {
    returnFocus = document.activeElement;
    menu.hidden = false;
    button.setAttribute('aria-expanded', 'true');
    const box = menu.getBoundingClientRect();
    const margin = 4;  // from the window's edges
    menu.style.left = `${Math.max(margin, Math.min(x, window.innerWidth - box.width - margin))}px`;
    menu.style.top = `${Math.max(margin, Math.min(y, window.innerHeight - box.height - margin))}px`;
    items[0].focus();
  };

  button.addEventListener('click', () => {
    if (!menu.hidden) {
      close();
      return;
    }
    const box = button.getBoundingClientRect();
    open(box.right - menu.offsetWidth, box.bottom + 2);
  });
  for (const item of items) {
    item.addEventListener('click', () => {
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
