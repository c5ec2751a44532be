// The screen: the face and every control the core shows, painted on one
// canvas in the catalogue's order (later over earlier), as large as the
// window allows with the face's aspect kept, at the device pixel ratio.
//
// The core tells each change of a control (controlChanged); the screen notes
// the control's rectangle as changed and paints what changed once, in the
// next animation frame, so that every change made by one event shows
// together. A new size or pixel ratio draws the art again and paints all.
import { deviceRect } from './art.js';

const WIDTH = 654;
const HEIGHT = 392;

export class Screen {
  constructor(canvas, core, art) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.catalogue = core.catalogue;
    this.art = art;
    this.visible = this.catalogue.map((_, i) => core.visible(i));
    this.pictureOf = this.catalogue.map((_, i) => core.pictureOf(i));
    this.dirty = null;
    this.frame = 0;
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
    this.changed(this.catalogue[index]);
  }

  // Notes a rectangle in window pixels to paint at the next frame.
  changed(rect) {
    const right = rect.left + rect.width;
    const bottom = rect.top + rect.height;
    const d = this.dirty;
    this.dirty = d ? {
      left: Math.min(d.left, rect.left),
      top: Math.min(d.top, rect.top),
      right: Math.max(d.right, right),
      bottom: Math.max(d.bottom, bottom),
    } : { left: rect.left, top: rect.top, right, bottom };
    if (!this.frame) this.frame = requestAnimationFrame(() => this.paint());
  }

  // Paints the changed area now: every visible control over it, in order.
  paint() {
    this.frame = 0;
    const d = this.dirty;
    if (!d) return;
    this.dirty = null;
    const s = this.scale;
    const area = {
      left: Math.floor(d.left * s),
      top: Math.floor(d.top * s),
      right: Math.ceil(d.right * s),
      bottom: Math.ceil(d.bottom * s),
    };
    const context = this.context;
    context.save();
    context.beginPath();
    context.rect(area.left, area.top, area.right - area.left, area.bottom - area.top);
    context.clip();
    this.catalogue.forEach((control, i) => {
      if (!this.visible[i] || this.pictureOf[i] < 0) return;
      const at = deviceRect(control, s);
      if (at.left >= area.right || at.top >= area.bottom) return;
      if (at.left + at.width <= area.left || at.top + at.height <= area.top) return;
      // The picture keeps its own size (its control's), drawn from this
      // control's upper-left corner.
      const picture = this.art.picture(this.pictureOf[i]);
      const size = deviceRect(this.catalogue[this.pictureOf[i]], s);
      const src = picture.source;
      context.globalCompositeOperation = picture.ink ? 'multiply' : 'source-over';
      context.drawImage(picture.image, src.left, src.top, src.width, src.height, at.left, at.top, size.width,
        size.height);
    });
    context.restore();
    if (!this.painted) {
      this.painted = true;
      performance.mark('vorn-first-paint');
    }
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
