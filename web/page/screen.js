// The screen: the face and every control the core shows, painted on one
// canvas in the catalogue's order (later over earlier), as large as the
// window allows with the face's aspect kept, at the device pixel ratio.
//
// The core tells each change of a control (controlChanged); the screen notes
// the device pixels of the control's rectangle as changed (with the
// segments' shadow on, as far as the shadow drawn at the canvas's scale
// reaches) and paints what changed once, in the next animation frame, so
// that every change made by one event shows together. A new size or pixel
// ratio draws the art again and paints all.
//
// With a look of the LCD chosen (lcd.js) the segments are drawn as the core
// says they look; while any of them turns, the screen draws again what the
// core says has turned by a visible step, at most 30 times a second. While
// a game is paused the face shows the PAUSE mark, over everything.
import { deviceRect } from './art.js';
import { LcdLooks } from './lcd.js';

const WIDTH = 654;
const HEIGHT = 392;
const TURN_FRAME = 1000 / 30;  // ms between two drawings of turning segments, at the least
const FONT = 'Arial, "Liberation Sans", Helvetica, sans-serif';

export class Screen {
  constructor(canvas, core, art) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.core = core;
    this.catalogue = core.catalogue;
    this.art = art;
    this.visible = this.catalogue.map((_, i) => core.visible(i));
    this.pictureOf = this.catalogue.map((_, i) => core.pictureOf(i));
    this.lcd = new LcdLooks(core, art, (context) => this.drawBeneath(context));
    this.firstSegment = this.catalogue.findIndex((_, i) => this.lcd.isSegment(i));
    this.paused = false;
    this.dirty = null;
    this.frame = 0;
    this.turnTimeout = 0;
    this.painted = false;
    this.ratioWatch = null;
    this.refit = () => this.fit();
    this.fit();
    window.addEventListener('resize', this.refit);
  }

  // Sizes the canvas to the window and draws everything again.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const fit = Math.min(window.innerWidth / WIDTH, window.innerHeight / HEIGHT);
    const width = Math.max(1, Math.round(WIDTH * fit * ratio));
    this.canvas.width = width;
    this.canvas.height = Math.max(1, Math.round(HEIGHT * fit * ratio));
    this.canvas.style.width = `${this.canvas.width / ratio}px`;
    this.canvas.style.height = `${this.canvas.height / ratio}px`;
    this.scale = width / WIDTH;
    this.art.render(this.scale);
    this.lcd.rescale();
    this.dirty = null;  // noted at the scale before: the whole is painted
    this.changed({ left: 0, top: 0, width: WIDTH, height: HEIGHT });
    // A new pixel ratio (the window moved to another screen, a zoom) is no
    // resize event: watch for a change of this one.
    this.ratioWatch?.removeEventListener('change', this.refit);
    this.ratioWatch = matchMedia(`(resolution: ${ratio}dppx)`);
    this.ratioWatch.addEventListener('change', this.refit);
  }

  controlChanged(index, visible, pictureOf) {
    this.visible[index] = visible;
    this.pictureOf[index] = pictureOf;
    this.changed(this.catalogue[index], true);
  }

  // The look of the LCD chosen now (core.look()).
  setLook(look) {
    this.lcd.setLook(look);
    this.changed({ left: 0, top: 0, width: WIDTH, height: HEIGHT });
  }

  pauseChanged(paused) {
    this.paused = paused;
    this.changed(this.core.pauseMark);
  }

  // Notes a rectangle in window pixels to paint at the next frame: the
  // device pixels it covers, and with `shadowed` (it holds segments whose
  // ink changed) as far as their shadows reach at this scale.
  changed(rect, shadowed = false) {
    const s = this.scale;
    this.note({
      left: Math.floor(rect.left * s),
      top: Math.floor(rect.top * s),
      right: Math.ceil((rect.left + rect.width) * s),
      bottom: Math.ceil((rect.top + rect.height) * s),
    });
    const reach = shadowed ? this.lcd.shadowReach(rect) : null;
    if (reach) {
      this.note({ left: reach.left, top: reach.top, right: reach.left + reach.width, bottom: reach.top + reach.height });
    }
    if (!this.frame) this.frame = requestAnimationFrame(() => this.paint());
  }

  // Adds a device rectangle (left, top, right, bottom) to the area to paint.
  note(area) {
    const d = this.dirty;
    this.dirty = d ? {
      left: Math.min(d.left, area.left),
      top: Math.min(d.top, area.top),
      right: Math.max(d.right, area.right),
      bottom: Math.max(d.bottom, area.bottom),
    } : area;
  }

  // Paints the changed area now: every visible control over it, in order.
  paint() {
    this.frame = 0;
    const area = this.dirty;
    if (!area) return;
    this.dirty = null;
    const s = this.scale;
    const context = this.context;
    context.save();
    context.beginPath();
    context.rect(area.left, area.top, area.right - area.left, area.bottom - area.top);
    context.clip();
    const box = { left: area.left, top: area.top, width: area.right - area.left, height: area.bottom - area.top };
    const now = performance.now();
    const plain = this.lcd.plain;
    if (!plain) this.core.lcdCommit(now);
    this.catalogue.forEach((control, i) => {
      if (!plain && i === this.firstSegment) this.lcd.layBacking(context, box, now);
      const at = deviceRect(control, s);
      if (at.left >= area.right || at.top >= area.bottom) return;
      if (at.left + at.width <= area.left || at.top + at.height <= area.top) return;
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
    if (!plain) this.drawTurning(now);
  }

  // What lies beneath the segments: the controls before the first of them.
  drawBeneath(context) {
    for (let i = 0; i < this.firstSegment; i++) {
      if (!this.visible[i] || this.pictureOf[i] < 0) continue;
      const at = deviceRect(this.catalogue[i], this.scale);
      this.art.draw(context, this.pictureOf[i], at.left, at.top);
    }
  }

  // Draws the turning segments again once they have turned by a visible
  // step, while any turns.
  drawTurning(now) {
    if (this.turnTimeout || !this.core.lcdTurning()) return;
    const due = Math.max(this.core.lcdNextDrawing(), now + TURN_FRAME);
    this.turnTimeout = setTimeout(() => {
      this.turnTimeout = 0;
      const turned = this.core.lcdTakeTurning(performance.now());
      if (turned) {
        this.changed(turned, true);
      } else {
        this.drawTurning(performance.now());
      }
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
    const x = Math.floor((clientX - box.left) / box.width * WIDTH);
    const y = Math.floor((clientY - box.top) / box.height * HEIGHT);
    return x >= 0 && y >= 0 && x < WIDTH && y < HEIGHT ? { x, y } : null;
  }

  // The point of the page over a window point.
  clientPoint(x, y) {
    const box = this.canvas.getBoundingClientRect();
    return { x: box.left + x / WIDTH * box.width, y: box.top + y / HEIGHT * box.height };
  }
}
