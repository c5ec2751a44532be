// The screen kept awake while the face is in play: a game running or the
// clock shown, in the foreground, as a handheld's LCD stays on.
//
// Through the Screen Wake Lock API (navigator.wakeLock): a lock is held
// from PLAY on (inPlay()) while no game is paused (pauseChanged(), as the
// core tells the page) and the page is visible. A pause releases it; so
// does the page hidden, which the browser does itself too (the lock's
// `release` event says so). On return (the page visible again, the game
// resumed) a new lock is requested. A browser without the API, or one that
// refuses the lock (low battery, a frame without the permission), leaves the
// screen to its own timeout; nothing else changes.
export function attachAwake() {
  const wakeLock = navigator.wakeLock;
  let playing = false;
  let paused = false;
  let lock = null;  // the lock held, null for none
  let asking = false;  // a request is under way

  const wanted = () => playing && !paused && document.visibilityState === 'visible';
  const follow = () => {
    if (!wakeLock) return;
    if (wanted() && !lock && !asking) {
      asking = true;
      wakeLock.request('screen').then((granted) => {
        asking = false;
        lock = granted;
        granted.addEventListener('release', () => {
          if (lock === granted) lock = null;
          follow();
        });
        follow();  // unwanted since it was asked for: let it go at once
      }, () => {
        asking = false;
      });
    } else if (!wanted() && lock) {
      const held = lock;
      lock = null;
      held.release().catch(() => {});
    }
  };
  document.addEventListener('visibilitychange', follow);

  return {
    // The face takes the input: PLAY is through.
    inPlay: () => {
      playing = true;
      follow();
    },
    pauseChanged: (isPaused) => {
      paused = isPaused;
      follow();
    },
  };
}
