// The screen: the face and every control the core shows, painted in the
// catalogue's order (later over earlier) at the device pixel ratio, laid
// out as the core's layout says for the window and its pointer
// (core.layOut, web/core/touch_layout.h): with a mouse, the face on one
// canvas as large as the window allows with its aspect kept; on a touch
// screen held sideways, the same beside the page's bar; held upright, the
// face is painted on a canvas of its own (the backing) and shown in pieces
// on the page's canvas: the LCD screen across the top, the buttons large
// below it, each piece drawn again when what it shows is painted, the
// buttons' pieces feathered into the plate beneath them, the marks shown
// painted in the marks' place over the plate. Each layout's touch
// targets are placed over the canvas (touch_targets.js).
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
// they look. While a game is paused the face shows the PAUSE mark, and
// while a replay is watched the REPLAY mark, over everything.
import { LcdLooks, meets } from './lcd.js';
import { placeTouchTargets } from './touch_targets.js';

const FONT = 'Arial, "Liberation Sans", Helvetica, sans-serif';
// The backing of the upright layout holds the face at the largest scale a
// piece shows it, up to this many device pixels.
const LARGEST_BACKING = 4e6;
const FEATHER = 0.12;  // of a button piece's shorter side, fading into the plate

// What the screen's edges cover (env(safe-area-inset-*)), in CSS pixels,
// as the page's own probe (#safe-area) measures it.
function safeInsets() {
  const probe = getComputedStyle(document.getElementById('safe-area'));
  const inset = (side) => parseFloat(probe[`padding${side}`]) || 0;
  return { left: inset('Left'), top: inset('Top'), right: inset('Right'), bottom: inset('Bottom') };
}

const coarsePointer = matchMedia('(pointer: coarse)');

export class Screen {
  constructor(canvas, core, art) {
    this.canvas = canvas;
    this.shown = canvas.getContext('2d');  // the page's canvas
    this.backing = null;  // the face's own canvas in the upright layout
    this.context = this.shown;  // where the face is painted
    this.core = core;
    this.catalogue = core.catalogue;
    this.face = core.face;
    this.art = art;
    this.visible = this.catalogue.map((_, i) => core.visible(i));
    this.pictureOf = this.catalogue.map((_, i) => core.pictureOf(i));
    this.lcd = new LcdLooks(core, art, (context) => this.drawBeneath(context));
    this.firstSegment = this.catalogue.findIndex((_, i) => this.lcd.isSegment(i));
    // The marks shown, each with the text it shows.
    this.marks = new Map();
    this.frame = 0;
    this.turnTimeout = 0;
    this.painted = false;
    this.ratioWatch = null;
    this.refit = () => this.fit();
    this.fit();
    window.addEventListener('resize', this.refit);
    coarsePointer.addEventListener('change', this.refit);
  }

  // Lays the page out for the window, sizes the canvas, draws the art at
  // its scale and paints all of the face again.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const layout = this.core.layOut(window.innerWidth, window.innerHeight, safeInsets(), coarsePointer.matches);
    this.layout = layout;
    const root = document.documentElement;
    root.dataset.layout = layout.kind;
    for (const side of ['left', 'top', 'width', 'height']) root.style.setProperty(`--bar-${side}`, `${layout.bar[side]}px`);
    if (layout.kind === 'portrait') {
      this.fitPieces(layout, ratio);
    } else {
      this.fitWhole(layout, ratio);
    }
    placeTouchTargets(layout, this.core);
    // Where the LCD's screen shows, in CSS pixels of the page, for those who
    // look at the page from outside (its tests).
    const screen = this.core.lcdScreen;
    const from = this.clientPoint(screen.left, screen.top);
    const to = this.clientPoint(screen.left + screen.width, screen.top + screen.height);
    this.canvas.dataset.lcdScreen = [from.x, from.y, to.x - from.x, to.y - from.y].join(' ');
    // A new pixel ratio (the window moved to another screen, a zoom) is no
    // resize event: watch for a change of this one.
    this.ratioWatch?.removeEventListener('change', this.refit);
    this.ratioWatch = matchMedia(`(resolution: ${ratio}dppx)`);
    this.ratioWatch.addEventListener('change', this.refit);
  }

  // The whole face on the page's canvas: as large as the window allows, or
  // in the layout's place.
  fitWhole(layout, ratio) {
    const placed = layout.kind !== 'desktop';
    const fit = placed ? layout.canvas.width / this.face.width
      : Math.min(window.innerWidth / this.face.width, window.innerHeight / this.face.height);
    const width = Math.max(1, Math.round(this.face.width * fit * ratio));
    const height = Math.max(1, Math.round(this.face.height * fit * ratio));
    this.backing = null;
    this.context = this.shown;
    this.sizeCanvas(width, height, ratio, placed ? layout.canvas : null);
    this.rescale(width / this.face.width);
  }

  // The face on the backing at the largest scale a piece shows it, the
  // page's canvas over the layout's.
  fitPieces(layout, ratio) {
    const zoom = Math.max(...layout.pieces.filter((piece) => piece.role !== 'ground')
      .map((piece) => piece.place.width / piece.source.width));
    const largest = Math.sqrt(LARGEST_BACKING / (this.face.width * this.face.height));
    const scale = Math.min(zoom * ratio, largest);
    this.backing ??= document.createElement('canvas');
    this.backing.width = Math.max(1, Math.round(this.face.width * scale));
    this.backing.height = Math.max(1, Math.round(this.face.height * scale));
    this.context = this.backing.getContext('2d');
    const { canvas } = layout;
    this.sizeCanvas(Math.max(1, Math.round(canvas.width * ratio)), Math.max(1, Math.round(canvas.height * ratio)), ratio,
      canvas);
    this.ratio = ratio;
    this.masks = layout.pieces.map((piece) => (piece.role === 'button' ? this.featherMask(piece) : null));
    // Where each feathered piece is cut out through its mask.
    this.scratch = this.masks.map((mask) => {
      if (!mask) return null;
      const scratch = document.createElement('canvas');
      scratch.width = mask.width;
      scratch.height = mask.height;
      return scratch;
    });
    this.rescale(this.backing.width / this.face.width);
  }

  // The page's canvas `width` x `height` device pixels, at `place` (CSS
  // pixels of the viewport; null: where the page's own flow puts it).
  sizeCanvas(width, height, ratio, place) {
    if (width !== this.canvas.width || height !== this.canvas.height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
    this.canvas.style.width = `${width / ratio}px`;
    this.canvas.style.height = `${height / ratio}px`;
    this.canvas.style.left = place ? `${place.left}px` : '';
    this.canvas.style.top = place ? `${place.top}px` : '';
  }

  rescale(scale) {
    this.core.repaintAll();
    this.scale = scale;
    this.art.render(this.scale);
    this.lcd.rescale();
    this.core.repaintScale(this.scale);
    this.wholeShown = false;
    this.repaintWanted();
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
    this.showMark(this.core.marks.pause, paused, this.core.marks.pause.text);
  }

  // A replay began or ended being watched, or its speed changed.
  watchingChanged(watching) {
    this.showMark(this.core.marks.replay, watching, watching ? this.core.replayMarkText() : '');
  }

  // The core notes the mark's place to paint again (the repaint policy).
  showMark(mark, shown, text) {
    if (shown) {
      this.marks.set(mark, text);
    } else {
      this.marks.delete(mark);
    }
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
    if (areas.length) {
      this.paintAreas(areas, now);
      if (this.backing) this.showPieces(areas);
    }
    this.timeTurning(now);
  }

  // The upright layout: the pieces that show any of the backing's `areas`
  // (device rectangles) drawn again on the page's canvas; all of them after
  // a new fit. A feathered piece, and the marks' place, is drawn over the
  // plate beneath it.
  showPieces(areas) {
    const context = this.shown;
    const s = this.scale;
    const [plate, ...pieces] = this.layout.pieces;
    const whole = !this.wholeShown;
    this.wholeShown = true;
    context.globalAlpha = 1;
    context.globalCompositeOperation = 'source-over';
    if (whole) this.showPiece(context, plate, this.placeOf(plate));
    pieces.forEach((piece, i) => {
      const source = { left: piece.source.left * s, top: piece.source.top * s,
        width: piece.source.width * s, height: piece.source.height * s };
      if (!whole && !areas.some((area) => meets(source, area))) return;
      const place = this.placeOf(piece);
      const mask = this.masks[i + 1];
      if (!mask && piece.role !== 'mark') {
        if (whole) {
          this.showPiece(context, piece, place);
        } else {
          for (const area of areas) this.showPart(context, source, place, area);
        }
        return;
      }
      context.save();
      context.beginPath();
      context.rect(place.left, place.top, place.width, place.height);
      context.clip();
      if (!whole) this.showPiece(context, plate, this.placeOf(plate));
      if (piece.role === 'mark') {
        this.showMarks(context, piece.source, place);
        context.restore();
        return;
      }
      // The piece through its mask, on a canvas of the mask's size.
      const feathered = this.scratch[i + 1];
      const cut = feathered.getContext('2d');
      cut.globalCompositeOperation = 'copy';
      this.showPiece(cut, piece, { left: 0, top: 0, width: mask.width, height: mask.height });
      cut.globalCompositeOperation = 'destination-in';
      cut.drawImage(mask, 0, 0);
      context.drawImage(feathered, place.left, place.top, place.width, place.height);
      context.restore();
    });
  }

  // The marks shown, painted over the ground as the backing shows them at
  // `source` (window pixels), at `place` (the page's canvas): letters drawn
  // at the canvas's own size, on no copy of the plate (whose shading there
  // would show as a box around them).
  showMarks(context, source, place) {
    const zoom = place.width / source.width;
    context.translate(place.left - source.left * zoom, place.top - source.top * zoom);
    context.scale(zoom / this.scale, zoom / this.scale);
    for (const [mark, text] of this.marks) this.paintMark(context, mark, text);
  }

  // What the backing's device rectangle `area` shows of a piece whose
  // source (backing device pixels) is shown at `place` (the page's canvas):
  // drawn from a little more of the source than the area, so that the
  // scaling smooths its edges as it smooths the whole piece, clipped to the
  // area's place rounded out to whole pixels.
  showPart(context, source, place, area) {
    const margin = 2;
    const left = Math.max(source.left, area.left - margin);
    const top = Math.max(source.top, area.top - margin);
    const right = Math.min(source.left + source.width, area.left + area.width + margin);
    const bottom = Math.min(source.top + source.height, area.top + area.height + margin);
    if (right <= left || bottom <= top) return;
    const sx = place.width / source.width;
    const sy = place.height / source.height;
    const to = (x, y) => [place.left + (x - source.left) * sx, place.top + (y - source.top) * sy];
    const [x0, y0] = to(left, top);
    const [x1, y1] = to(right, bottom);
    const [c0, d0] = to(Math.max(source.left, area.left), Math.max(source.top, area.top));
    const [c1, d1] = to(Math.min(source.left + source.width, area.left + area.width),
      Math.min(source.top + source.height, area.top + area.height));
    context.save();
    context.beginPath();
    context.rect(Math.floor(c0), Math.floor(d0), Math.ceil(c1) - Math.floor(c0), Math.ceil(d1) - Math.floor(d0));
    context.clip();
    context.drawImage(this.backing, left, top, right - left, bottom - top, x0, y0, x1 - x0, y1 - y0);
    context.restore();
  }

  // Where `piece` shows on the page's canvas, in its device pixels.
  placeOf(piece) {
    const r = this.ratio;
    return {
      left: (piece.place.left - this.layout.canvas.left) * r,
      top: (piece.place.top - this.layout.canvas.top) * r,
      width: piece.place.width * r,
      height: piece.place.height * r,
    };
  }

  showPiece(context, piece, place) {
    const s = this.scale;
    const { source } = piece;
    context.drawImage(this.backing, source.left * s, source.top * s, source.width * s, source.height * s,
      place.left, place.top, place.width, place.height);
  }

  // A feathered piece's mask: opaque, fading out at the edges.
  featherMask(piece) {
    const mask = document.createElement('canvas');
    mask.width = Math.max(1, Math.round(piece.place.width * this.ratio));
    mask.height = Math.max(1, Math.round(piece.place.height * this.ratio));
    const context = mask.getContext('2d');
    const fade = FEATHER * Math.min(mask.width, mask.height);
    context.filter = `blur(${fade / 2}px)`;
    context.fillStyle = '#000';
    context.beginPath();
    context.roundRect(fade, fade, mask.width - 2 * fade, mask.height - 2 * fade, fade);
    context.fill();
    return mask;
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
    for (const [mark, text] of this.marks) this.paintMark(context, mark, text);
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

  // A mark (PAUSE, REPLAY) showing `text`: its letters spaced, centred in
  // its rectangle.
  paintMark(context, mark, text) {
    const s = this.scale;
    context.globalAlpha = 1;
    context.globalCompositeOperation = 'source-over';
    context.fillStyle = mark.colour;
    context.font = `bold ${mark.pixelSize * s}px ${FONT}`;
    context.textBaseline = 'middle';
    const letters = [...text];
    const widths = letters.map((letter) => context.measureText(letter).width);
    const spacing = mark.letterSpacing * s;
    let x = (mark.left + mark.width / 2) * s - (widths.reduce((a, b) => a + b, 0) + spacing * (letters.length - 1)) / 2;
    const y = (mark.top + mark.height / 2) * s;
    letters.forEach((letter, i) => {
      context.fillText(letter, x, y);
      x += widths[i] + spacing;
    });
  }

  // The window point under a point of the page, or null where no part of
  // the face shows.
  windowPoint(clientX, clientY) {
    const { width, height } = this.face;
    let x;
    let y;
    if (this.backing) {
      const at = this.pieceAt(clientX, clientY);
      if (!at) return null;
      const { source, place } = at;
      x = Math.floor(source.left + (clientX - place.left) / place.width * source.width);
      y = Math.floor(source.top + (clientY - place.top) / place.height * source.height);
    } else {
      const box = this.canvas.getBoundingClientRect();
      x = Math.floor((clientX - box.left) / box.width * width);
      y = Math.floor((clientY - box.top) / box.height * height);
    }
    return x >= 0 && y >= 0 && x < width && y < height ? { x, y } : null;
  }

  // The point of the page over a window point (where the face shows it;
  // else the middle of the page).
  clientPoint(x, y) {
    if (this.backing) {
      const piece = this.layout.pieces.slice(1).findLast(({ source }) => x >= source.left && y >= source.top
        && x < source.left + source.width && y < source.top + source.height);
      if (!piece) return { x: window.innerWidth / 2, y: window.innerHeight / 2 };
      const { source, place } = piece;
      return {
        x: place.left + (x - source.left) / source.width * place.width,
        y: place.top + (y - source.top) / source.height * place.height,
      };
    }
    const box = this.canvas.getBoundingClientRect();
    return { x: box.left + x / this.face.width * box.width, y: box.top + y / this.face.height * box.height };
  }

  // The piece of the upright layout (the plate apart) under a point of the
  // page, or null.
  pieceAt(clientX, clientY) {
    return this.layout.pieces.slice(1).findLast(({ place }) => clientX >= place.left && clientY >= place.top
      && clientX < place.left + place.width && clientY < place.top + place.height) ?? null;
  }
}
