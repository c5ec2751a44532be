// Vibration on a touch of a move button: a short buzz through the Vibration
// API, where the browser has it (navigator.vibrate; Safari has none).
//
// Whether it buzzes is the core's option (core.vibration(), stored as
// Vibration): on by default where the device has a touch screen, which the
// page tells the core here. The menu's "Vibration" item (Options) turns it;
// the item is unavailable where the page cannot vibrate. pointer.js calls
// movePressed() for each touch that lands on a move button. A browser that
// refuses to vibrate (no gesture yet, a frame without the permission) only
// stays still.
export const BUZZ_MS = 15;  // short enough to feel as a click, not a hum

export function attachHaptics(core) {
  const canVibrate = typeof navigator.vibrate === 'function';
  core.setTouchScreen(matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0);
  return {
    movePressed: () => {
      if (!canVibrate || !core.vibration()) return;
      try {
        navigator.vibrate(BUZZ_MS);
      } catch {
        // Refused: the press goes on without the buzz.
      }
    },
    commands: { PM_OptVibration: () => core.setVibration(!core.vibration()) },
    states: () => ({ PM_OptVibration: { checked: canVibrate && core.vibration(), disabled: !canVibrate } }),
  };
}
