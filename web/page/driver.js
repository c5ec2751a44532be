// The driver of the core's virtual time, as the desktop's event loop drives
// it: virtual time is the milliseconds of performance.now() since the
// driver started. One timeout is armed for the next due event (none while
// nothing is due); when it fires, the core catches up to the clock (each
// due timer fires once, however late) and the driver arms the next. Every
// input is handed over through run(), which first brings the core up to
// the clock, so that what fell due before the input fires first, and then
// arms again, as the input may have started or re-timed a timer.
export class Driver {
  constructor(core) {
    this.core = core;
    this.start = performance.now();
    this.timeout = 0;
    this.stopped = false;
  }

  elapsed() {
    return performance.now() - this.start;
  }

  // Runs `input` (if any) at the present virtual time, then re-arms.
  run(input) {
    if (this.stopped) return;
    this.core.advanceTo(Math.floor(this.elapsed()));
    input?.();
    this.arm();
  }

  arm() {
    clearTimeout(this.timeout);
    this.timeout = 0;
    const due = this.core.nextDue();
    if (due < 0 || this.stopped) return;
    this.timeout = setTimeout(() => this.run(), Math.max(0, due - this.elapsed()));
  }

  // Nothing more runs: the program has ended.
  stop() {
    this.stopped = true;
    clearTimeout(this.timeout);
  }
}
