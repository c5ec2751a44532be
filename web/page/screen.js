// The screen: the face and every control the core shows, painted on one
// canvas in the catalogue's order (later over earlier), as large as the
// window allows with the face's aspect kept, at the device pixel ratio.
//
// What to paint, and when, is the core's repaint policy's to say (core.js:
// repaintScale, repaintTake, repaintNextFrame; render/repaint_policy.h):
// told that something is due (repaintWanted), the screen paints in the next
// animation frame the device rectangles the policy gives, each control that
// meets them clipped to them, so that every change made by one event shows
// together; while segments turn it paints again when the policy's next frame
// is due. A resize, a new pixel ratio, draws the art again and all of the
// face. The core tells each change of a control
// (controlChanged), which the screen keeps to know what each shows; with a
// look of the LCD chosen (lcd.js) the segments are drawn as the core says
// they look. While a game is paused the face shows the PAUSE mark, over
// everything.
import { LcdLooks, meets } from './lcd.js';

const FONT = 'Arial, "Liberation Sans", Helvetica, sans-serif';

export class Screen {
  constructor(canvas, core, art) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.core = core;
    this.catalogue = core.catalogue;
    this.face = core.face;
    this.art = art;
    this.visible = this.catalogue.map((_, i) => core.visible(i));
    this.pictureOf = this.catalogue.map((_, i) => core.pictureOf(i));
    this.lcd = new LcdLooks(core, art, (context) => this.drawBeneath(context));
    this.firstSegment = this.catalogue.findIndex((_, i) => this.lcd.isSegment(i));
    this.paused = false;
    this.frame = 0;
    this.turnTimeout = 0;
    this.painted = false;
    this.ratioWatch = null;
    this.refit = () => this.fit();
    this.fit();
    window.addEventListener('resize', this.refit);
  }

  // Sizes the canvas to the window, draws the art at its scale and paints
  // all of the face again.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const fit = Math.min(window.innerWidth / this.face.width, window.innerHeight / this.face.height);
    const width = Math.max(1, Math.round(this.face.width * fit * ratio));
    const height = Math.max(1, Math.round(this.face.height * fit * ratio));
    if (width !== this.canvas.width || height !== this.canvas.height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
    this.core.repaintAll();
    this.canvas.style.width = `${width / ratio}px`;
    this.canvas.style.height = `${height / ratio}px`;
    this.scale = width / this.face.width;
    this.art.render(this.scale);
    this.lcd.rescale();
    this.core.repaintScale(this.scale);
    this.repaintWanted();
    // A new pixel ratio (the window moved to another screen, a zoom) is no
    // resize event: watch for a change of this one.
    this.ratioWatch?.removeEventListener('change', this.refit);
    this.ratioWatch = matchMedia(`(resolution: ${ratio}dppx)`);
    this.ratioWatch.addEventListener('change', this.refit);
  }

  controlChanged(index, visible, pictureOf) {
    this.visible[index] = visible;
    this.pictureOf[index] = pictureOf;
  }

  // The look of the LCD chosen now (core.look()).
  setLook(look) {
    this.lcd.setLook(look);
  }

  pauseChanged(paused) {
    this.paused = paused;
  }

  // The core has something to paint: at the next animation frame.
  repaintWanted() {
    if (!this.frame) this.frame = requestAnimationFrame(() => this.paint());
  }

  // Paints what the core's policy says is due now, then times the next
  // frame of the turning segments.
  paint() {
    this.frame = 0;
    const now = performance.now();
    const areas = this.core.repaintTake(now);
    if (areas.length) this.paintAreas(areas, now);
    this.timeTurning(now);
  }

  // Paints the device rectangles `areas`: every visible control that meets
  // them, in order, clipped to them.
  paintAreas(areas, now) {
    const context = this.context;
    context.save();
    context.beginPath();
    for (const area of areas) context.rect(area.left, area.top, area.width, area.height);
    context.clip();
    const left = Math.min(...areas.map((area) => area.left));
    const top = Math.min(...areas.map((area) => area.top));
    const box = {
      left,
      top,
      width: Math.max(...areas.map((area) => area.left + area.width)) - left,
      height: Math.max(...areas.map((area) => area.top + area.height)) - top,
    };
    const plain = this.lcd.plain;
    this.catalogue.forEach((_, i) => {
      if (!plain && i === this.firstSegment) this.lcd.layBacking(context, box, now);
      const at = this.art.rect(i);
      if (!areas.some((area) => meets(at, area))) return;
      if (!plain && this.lcd.isSegment(i)) {
        this.lcd.paintSegment(context, i, this.core.lcdInk(i, now));
      } else if (this.visible[i] && this.pictureOf[i] >= 0) {
        // The picture keeps its own size (its control's), drawn from this
        // control's upper-left corner.
        this.art.draw(context, this.pictureOf[i], at.left, at.top);
      }
    });
    if (this.paused) this.paintMark(context);
    context.restore();
    if (!this.painted) {
      this.painted = true;
      performance.mark('vorn-first-paint');
    }
  }

  // What lies beneath the segments: the controls before the first of them.
  drawBeneath(context) {
    for (let i = 0; i < this.firstSegment; i++) {
      if (!this.visible[i] || this.pictureOf[i] < 0) continue;
      const at = this.art.rect(i);
      this.art.draw(context, this.pictureOf[i], at.left, at.top);
    }
  }

  // While segments turn, paints again when the policy's next frame is due.
  timeTurning(now) {
    if (this.turnTimeout) return;
    const due = this.core.repaintNextFrame(now);
    if (due === null) return;
    this.turnTimeout = setTimeout(() => {
      this.turnTimeout = 0;
      this.repaintWanted();
    }, due - now);
  }

  // The PAUSE mark: its letters spaced, centred in its rectangle.
  paintMark(context) {
    const mark = this.core.pauseMark;
    const s = this.scale;
    context.globalAlpha = 1;
    context.globalCompositeOperation = 'source-over';
    context.fillStyle = mark.colour;
    context.font = `bold ${mark.pixelSize * s}px ${FONT}`;
    context.textBaseline = 'middle';
    const letters = [...mark.text];
    const widths = letters.map((letter) => context.measureText(letter).width);
    const spacing = mark.letterSpacing * s;
    let x = (mark.left + mark.width / 2) * s - (widths.reduce((a, b) => a + b, 0) + spacing * (letters.length - 1)) / 2;
    const y = (mark.top + mark.height / 2) * s;
    letters.forEach((letter, i) => {
      context.fillText(letter, x, y);
      x += widths[i] + spacing;
    });
  }

  // The window point under a point of the page, or null outside the face.
  windowPoint(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    const { width, height } = this.face;
    const x = Math.floor((clientX - box.left) / box.width * width);
    const y = Math.floor((clientY - box.top) / box.height * height);
    return x >= 0 && y >= 0 && x < width && y < height ? { x, y } : null;
  }

  // The point of the page over a window point.
  clientPoint(x, y) {
    const box = this.canvas.getBoundingClientRect();
    return { x: box.left + x / this.face.width * box.width, y: box.top + y / this.face.height * box.height };
  }
}
