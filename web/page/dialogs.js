// The program's windows besides the face, as the page's dialogs: the start
// window (sound mode and PLAY), message boxes, the about dialog, the two
// documents and the keys dialog; and the page's own short notes. Each opens modal over the face; what they
// do to the program is the core's (core.js), as on the desktop.
const $ = (id) => document.getElementById(id);

function closed(dialog) {
  return new Promise((resolve) => dialog.addEventListener('close', resolve, { once: true }));
}

// A message box with one OK button; resolves once it is closed.
export function showMessage(caption, text) {
  $('message-caption').textContent = caption;
  $('message-text').textContent = text;
  $('message').showModal();
  return closed($('message'));
}

// A note at the top of the page, over the face, for a few seconds or until
// it is clicked: no dialog, so the face goes on taking input beneath it.
// Resolves once it is gone.
let noteGone = null;
export function showNote(text, seconds = 6) {
  const note = $('note');
  noteGone?.();
  note.textContent = text;
  note.hidden = false;
  return new Promise((resolve) => {
    const timeout = setTimeout(() => noteGone(), seconds * 1000);
    noteGone = () => {
      clearTimeout(timeout);
      note.hidden = true;
      note.onclick = null;
      noteGone = null;
      resolve();
    };
    note.onclick = noteGone;
  });
}

// The start window: the stored sound mode chosen when it is one of the
// list's (else nothing, and PLAY disabled until a choice). Resolves with
// the caption chosen, in PLAY's click (the gesture that may start sound).
export function showSplash(captions, storedMode, onPlay) {
  const list = $('CB_Sound');
  for (const caption of captions) list.add(new Option(caption, caption));
  list.value = captions[storedMode] ?? '';
  const play = $('Puls_Play');
  play.disabled = list.value === '';
  list.addEventListener('change', () => { play.disabled = list.value === ''; });
  const splash = $('SplashForm');
  // The start window has no way out but PLAY.
  splash.addEventListener('cancel', (event) => event.preventDefault());
  play.addEventListener('click', () => onPlay(list.value), { once: true });
  splash.showModal();
}

export function closeSplash() {
  $('SplashForm').close();
}

export function showAbout() {
  if (!$('AboutForm').open) $('AboutForm').showModal();
}

// A document of the site (readme.txt, whatsnew.txt), read when the page
// loaded so that it shows offline too; `cannotOpen` gives the text for one
// that could not be read.
export function documentReader(names, cannotOpen) {
  const texts = new Map(names.map((name) => [name, fetch(name)
    .then((response) => (response.ok ? response.text() : Promise.reject(new Error(response.statusText))))]));
  return async (name) => {
    try {
      $('document-text').textContent = await texts.get(name);
    } catch {
      await showMessage('Error', cannotOpen(name));
      return;
    }
    $('document-caption').textContent = name;
    $('document').showModal();
  };
}

// The keys dialog: four lists of the letters A to Z, each position's
// label red while its letter is another's too, and ACCEPT disabled then
// (the core's clash rule). ACCEPT hands the four letters to the core;
// leaving otherwise (Esc) keeps the keys as they were.
export function keysDialog(core) {
  const dialog = $('KeysForm');
  const lists = [1, 2, 3, 4].map((i) => $(`CB_${i}`));
  const labels = [1, 2, 3, 4].map((i) => $(`La_${i}`));
  const letters = Array.from({ length: 26 }, (_, i) => String.fromCharCode(65 + i));
  for (const list of lists) for (const letter of letters) list.add(new Option(letter, letter));
  const shown = () => lists.map((list) => list.selectedIndex + 1);  // 0: nothing selected
  const colour = (clashing) => labels.forEach((label, i) => label.classList.toggle('clash', (clashing >> (i + 1)) & 1));
  const select = () => {
    lists.forEach((list, i) => { list.selectedIndex = core.keyIndex(i + 1) - 1; });
    colour(0);
    $('Puls_Accept').disabled = false;
  };
  for (const list of lists) {
    list.addEventListener('change', () => {
      const clashing = core.clashingLists(...shown());
      $('Puls_Accept').disabled = clashing !== 0;
      colour(clashing);
    });
  }
  $('Puls_Accept').addEventListener('click', () => core.acceptMoveKeys(...shown()));
  dialog.addEventListener('cancel', select);
  select();
  return () => dialog.showModal();
}

// True while any dialog is open over the face.
export function dialogOpen() {
  return document.querySelector('dialog[open]') !== null;
}
