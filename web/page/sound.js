// The seven samples, played with the Web Audio API.
//
// The page fetches the sound files (SOUND/<file>) as it loads; a file that
// cannot be fetched is missing, as a file missing from the desktop's SOUND
// folder is. The audio context is made by start(), which the page calls from
// PLAY's click: that gesture is what lets a page make sound. Each play starts
// the sample on a source of its own, so sounds overlap; silence() stops all.
//
// Every sample plays through one gain, the volume the core gives
// (setGain: 1 plays them as they are), changed at once for what is playing
// too. When the core says the samples are shaped (setShaped: the speaker
// "Handheld"), each decoded sample's first channel is handed to `shape`
// (core.shapeSample: the core's model of the speaker, at the context's rate)
// and what it gives is played instead, until the core says they are not;
// shaping is done once per sample, as it is decoded or the choice changes,
// never while playing. A sample the core cannot shape plays as it is. The
// standard beep keeps its own level.
//
// A phone takes the sound away as it likes: a locked phone or a page in the
// background leaves the context suspended ("interrupted" on iOS), so it is
// resumed when the page shows again and at the next gesture anywhere on the
// page (a press, a key, or a touch's end, the one gesture older iOS counts
// for sound). A context that says "running" while its clock has
// stood still for half a second with the page in view is dead (iOS after a
// call or a lock): the next gesture closes it and makes a new one, for which
// the samples are decoded again. Where the browser has navigator.audioSession
// (Safari) the page's sound is "playback", so the phone's silent switch does
// not mute it: whether the game sounds is the player's choice of sound mode.
const STALL_MS = 500;  // a running clock that stands still this long is dead
const WATCH_MS = 250;  // how often the clock is looked at

export class Sound {
  constructor(files, shape) {
    this.files = files;
    this.shape = shape;
    this.bytes = files.map((file) => fetch(`SOUND/${file}`)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .catch(() => null));
    this.present = files.map(() => false);
    this.decoded = files.map(() => null);  // as decoded for the context
    this.buffers = files.map(() => null);  // as they play: decoded, or shaped
    this.gain = 1;
    this.shaped = false;
    this.output = null;  // the context's gain all samples play through
    this.playing = new Set();
    this.context = null;
    this.started = false;  // start() was called: the samples are wanted
    this.clock = null;  // the context's clock as last seen, and since when
    this.stalled = false;
    for (const gesture of ['pointerdown', 'keydown', 'touchend']) {
      document.addEventListener(gesture, () => this.#wake(), { capture: true, passive: true });
    }
    document.addEventListener('visibilitychange', () => {
      this.clock = null;  // a hidden page's clock may stand still
      if (!document.hidden) this.context?.resume().catch(() => {});
    });
    setInterval(() => this.#watch(), WATCH_MS);
  }

  // Makes the audio context (call it from the gesture), then waits for the
  // files: resolves once it is known which of them are present.
  async start() {
    this.context ??= this.#make();
    this.context.resume().catch(() => {});
    this.started = true;
    const bytes = await Promise.all(this.bytes);
    this.present = bytes.map((b) => b !== null);
    this.#decode();
  }

  samplePresent(sample) {
    return this.present[sample];
  }

  playSample(sample) {
    const buffer = this.buffers[sample];
    if (!buffer) return;
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.output);
    source.onended = () => this.playing.delete(source);
    this.playing.add(source);
    source.start();
  }

  silence() {
    for (const source of this.playing) source.stop();
    this.playing.clear();
  }

  setGain(gain) {
    this.gain = gain;
    if (this.output) this.output.gain.value = gain;
  }

  setShaped(shaped) {
    this.shaped = shaped;
    this.buffers = this.decoded.map((buffer) => buffer && this.#playable(buffer));
  }

  // The standard beep: a short tone, when the page may make sound at all.
  beep() {
    this.context ??= this.#make();
    const tone = this.context.createOscillator();
    const level = this.context.createGain();
    tone.frequency.value = 880;
    level.gain.value = 0.2;
    tone.connect(level).connect(this.context.destination);
    tone.start();
    tone.stop(this.context.currentTime + 0.12);
  }

  #make() {
    if (navigator.audioSession) navigator.audioSession.type = 'playback';
    this.clock = null;
    const context = new AudioContext();
    this.output = context.createGain();
    this.output.gain.value = this.gain;
    this.output.connect(context.destination);
    return context;
  }

  // What plays of a decoded sample: itself, or its first channel shaped.
  #playable(buffer) {
    if (!this.shaped) return buffer;
    const samples = this.shape(buffer.getChannelData(0), buffer.sampleRate);
    if (!samples) return buffer;
    const shaped = this.context.createBuffer(1, samples.length, buffer.sampleRate);
    shaped.copyToChannel(samples, 0);
    return shaped;
  }

  // Each sample present decoded for the context of now; a buffer decoded
  // for a context closed since is dropped.
  #decode() {
    const context = this.context;
    this.decoded = this.files.map(() => null);
    this.buffers = this.files.map(() => null);
    this.bytes.forEach((fetched, i) => fetched.then((b) => {
      if (!b) return;
      context.decodeAudioData(b.slice(0)).then((buffer) => {
        if (this.context !== context) return;
        this.decoded[i] = buffer;
        this.buffers[i] = this.#playable(buffer);
      }, () => {});
    }));
  }

  // A gesture: a dead context is made anew, a suspended one resumed.
  #wake() {
    if (!this.context) return;
    if (this.stalled) {
      this.stalled = false;
      this.silence();
      this.context.close().catch(() => {});
      this.context = this.#make();
      if (this.started) this.#decode();
    }
    if (this.context.state !== 'running') this.context.resume().catch(() => {});
  }

  // Notes a running context whose clock stands still with the page in view.
  #watch() {
    const context = this.context;
    if (!context || context.state !== 'running' || document.hidden) {
      this.clock = null;
      return;
    }
    const now = performance.now();
    if (this.clock?.time !== context.currentTime) {
      this.clock = { time: context.currentTime, since: now };
    } else if (now - this.clock.since >= STALL_MS) {
      this.stalled = true;
    }
  }
}
