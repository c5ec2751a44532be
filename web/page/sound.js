// The seven samples, played with the Web Audio API.
//
// The page fetches the sound files (SOUND/<file>) as it loads; a file that
// cannot be fetched is missing, as a file missing from the desktop's SOUND
// folder is. The audio context is made by start(), which the page calls from
// PLAY's click: that gesture is what lets a page make sound. Each play starts
// the sample on a source of its own, so sounds overlap; silence() stops all.
export class Sound {
  constructor(files) {
    this.files = files;
    this.bytes = files.map((file) => fetch(`SOUND/${file}`)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .catch(() => null));
    this.present = files.map(() => false);
    this.buffers = files.map(() => null);
    this.playing = new Set();
    this.context = null;
  }

  // Makes the audio context (call it from the gesture), then waits for the
  // files: resolves once it is known which of them are present.
  async start() {
    this.context ??= new AudioContext();
    this.context.resume();
    const bytes = await Promise.all(this.bytes);
    this.present = bytes.map((b) => b !== null);
    bytes.forEach((b, i) => {
      if (b) {
        this.context.decodeAudioData(b.slice(0)).then((buffer) => { this.buffers[i] = buffer; }, () => {});
      }
    });
  }

  samplePresent(sample) {
    return this.present[sample];
  }

  playSample(sample) {
    const buffer = this.buffers[sample];
    if (!buffer) return;
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.context.destination);
    source.onended = () => this.playing.delete(source);
    this.playing.add(source);
    source.start();
  }

  silence() {
    for (const source of this.playing) source.stop();
    this.playing.clear();
  }

  // The standard beep: a short tone, when the page may make sound at all.
  beep() {
    this.context ??= new AudioContext();
    const tone = this.context.createOscillator();
    const level = this.context.createGain();
    tone.frequency.value = 880;
    level.gain.value = 0.2;
    tone.connect(level).connect(this.context.destination);
    tone.start();
    tone.stop(this.context.currentTime + 0.12);
  }
}
