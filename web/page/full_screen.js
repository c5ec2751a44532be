// "Full screen": the View part's check item (View_FullScreen, as the
// desktop names it) and the button beside Menu (#fullscreen-button, shown
// by the phone layouts only) both toggle it.
//
// Where the browser has the Fullscreen API (document.fullscreenEnabled, or
// its webkit-prefixed form in older Safari) the page's whole document goes
// full screen; the item is checked while it is, however it was left (the
// item, the button, the browser's own Esc). Where the API is missing (an
// iPhone's Safari) a page cannot go full screen by itself: the command says
// in a message that the page plays full screen once added to the home
// screen, unless it runs from there already (standalone), where the item
// and the button are unavailable. A request the browser refuses (no
// gesture, a frame without the permission) changes nothing.
const ROOT = document.documentElement;

// The API under its standard or its webkit names; null where there is none.
function fullscreenApi() {
  if (document.fullscreenEnabled) {
    return {
      element: () => document.fullscreenElement,
      enter: () => ROOT.requestFullscreen(),
      leave: () => document.exitFullscreen(),
      change: 'fullscreenchange',
    };
  }
  if (document.webkitFullscreenEnabled) {
    return {
      element: () => document.webkitFullscreenElement,
      enter: () => ROOT.webkitRequestFullscreen(),
      leave: () => document.webkitExitFullscreen(),
      change: 'webkitfullscreenchange',
    };
  }
  return null;
}

// Whether the page runs as an app started from the home screen.
function standalone() {
  return matchMedia('(display-mode: standalone)').matches || navigator.standalone === true;
}

export const HOME_SCREEN_TEXT = 'This browser cannot show a page full screen by itself. Add the page to the home '
  + 'screen (the Share button, then "Add to Home Screen") and start it from there: it plays full screen.';

// `showMessage(caption, text)` is the page's message box (dialogs.js).
export function attachFullScreen(showMessage) {
  const api = fullscreenApi();
  const button = document.getElementById('fullscreen-button');
  const unavailable = () => !api && standalone();
  const isFull = () => Boolean(api?.element());

  const toggle = async () => {
    if (api) {
      try {
        await (isFull() ? api.leave() : api.enter());
      } catch {
        // Refused by the browser: the page stays as it is.
      }
    } else if (!standalone()) {
      await showMessage('Full screen', HOME_SCREEN_TEXT);
    }
  };
  const showState = () => {
    button.disabled = unavailable();
    button.setAttribute('aria-pressed', String(isFull()));
  };
  if (api) document.addEventListener(api.change, showState);
  showState();
  button.addEventListener('click', toggle);

  return {
    commands: { View_FullScreen: toggle },
    states: () => ({ View_FullScreen: { checked: isFull(), disabled: unavailable() } }),
  };
}
