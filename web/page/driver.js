// The driver of the core's virtual time, as the desktop's event loop drives
// it: virtual time is the milliseconds of performance.now() since the
// driver started. One timeout is armed for the next due event (none while
// nothing is due); when it fires, the core catches up to the clock (each
// due timer fires once, however late) and the driver arms the next. Every
// input is handed over through run(), which first brings the core up to
// the clock, so that what fell due before the input fires first, and then
// arms again, as the input may have started or re-timed a timer.
//
// A timeout set from a timeout's own callback is nested, and browsers hold
// a nested timeout to 4 ms at the least; so the driver sets each timeout
// from a message to itself instead, a task of another kind, which keeps
// every wait as short as the due time asks.
export class Driver {
  constructor(core) {
    this.core = core;
    this.start = performance.now();
    this.timeout = 0;
    this.stopped = false;
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => this.setTimeout();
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
    this.channel.port2.postMessage(null);
  }

  setTimeout() {
    clearTimeout(this.timeout);
    this.timeout = 0;
    const due = this.core.nextDue();
    if (due < 0 || this.stopped) return;
    // Timeouts wait whole milliseconds (a fraction is dropped): rounded
    // up, the wait never ends before the event is due.
    this.timeout = setTimeout(() => this.run(), Math.max(0, Math.ceil(due - this.elapsed())));
  }

  // Nothing more runs: the program has ended.
  stop() {
    this.stopped = true;
    clearTimeout(this.timeout);
  }
}
