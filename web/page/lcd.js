// The LCD's looks on the page (docs/display.md): unlit segments drawn
// faintly, the segments' soft shadow on the screen's backing, and ink that
// turns over the response time. What each segment shows, and at what level,
// is the core's (core.lcdInk: render/lcd_model.h); this draws it as the
// desktop does, with the canvas's own operations:
//
//  - the backing: the screen as it lies beneath the segments, the unlit
//    segments' shadows and the unlit segments, made once for a scale and a
//    look and laid under the lit ink at each paint;
//  - the shadows of the lit and fading ink over it, on the backing only;
//  - each segment's ink, multiplied in: as it is, or while it turns, the
//    darkest of the ink coming, the ink going and the ink both share, each
//    at its level.
//
// A level is drawn as the picture's ink at that strength: multiplied in with
// that alpha, the ink's darkening is scaled by it.
// How the ink of `picture` is laid on white, at `level`, in a scratch canvas.
function onWhite(art, canvas, width, height, picture, level) {
  const context = canvas.getContext('2d');
  context.globalAlpha = 1;
  context.globalCompositeOperation = 'source-over';
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width, height);
  if (picture >= 0) art.draw(context, picture, 0, 0);
  whiten(canvas, width, height, level);
}

// Brings the ink of a scratch canvas to `level` of its strength.
function whiten(canvas, width, height, level) {
  if (level >= 1) return;
  const context = canvas.getContext('2d');
  context.globalAlpha = 1 - level;
  context.globalCompositeOperation = 'source-over';
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width, height);
}

// Lays `from` on `onto` by `operation` ('darken': the darker of the two
// inks, 'lighten': the ink both have).
function combine(onto, from, width, height, operation) {
  const context = onto.getContext('2d');
  context.globalAlpha = 1;
  context.globalCompositeOperation = operation;
  context.drawImage(from, 0, 0, width, height, 0, 0, width, height);
}

// Whether two device rectangles ({ left, top, width, height }) overlap.
export function meets(a, b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
    b.top < a.top + a.height;
}

export class LcdLooks {
  constructor(core, art, beneath) {
    this.core = core;
    this.art = art;
    this.catalogue = core.catalogue;
    // Draws what lies beneath the segments (the controls before the first
    // of them) into a context.
    this.beneath = beneath;
    this.segments = this.catalogue.map((_, i) => i).filter((i) => core.lcdInk(i, 0) !== null);
    this.screen = core.lcdScreen;
    this.screenPlace = null;  // its device rectangle at the scale
    this.look = core.look();
    this.scale = 0;
    this.reachAtScale = null;
    this.backing = null;
    this.mask = null;
    this.shadows = new Map();
    this.scratch = [];
  }

  // Whether the look draws the segments as they are.
  get plain() {
    return this.look.plain;
  }

  setLook(look) {
    this.look = look;
    this.backing = null;
  }

  isSegment(index) {
    return this.segments.includes(index);
  }

  // The device rectangle the shadow of segment `index` can darken: its own
  // grown by as far as the shadow drawn at this scale reaches; null with the
  // shadow off.
  shadowReach(index) {
    if (!this.look.shadow) return null;
    const [left, top, right, bottom] = this.reachAtScale;
    const at = this.art.rect(index);
    return {
      left: at.left - left,
      top: at.top - top,
      width: at.width + left + right,
      height: at.height + top + bottom,
    };
  }

  // Drops what was drawn at another scale, once the art has a new one.
  rescale() {
    if (this.scale === this.art.scale) return;
    this.scale = this.art.scale;
    this.reachAtScale = this.core.shadow.reachAt(this.scale);
    this.screenPlace = this.core.deviceRect(this.screen, this.scale);
    this.backing = null;
    this.mask = null;
    this.shadows = new Map();
  }

  // Lays the backing and the shadows of the lit and fading ink within
  // `area` (device pixels), as of `now`.
  layBacking(context, area, now) {
    this.backing ??= this.makeBacking();
    const place = this.screenPlace;
    context.globalAlpha = 1;
    context.globalCompositeOperation = 'source-over';
    context.drawImage(this.backing, place.left, place.top);
    if (!this.look.shadow) return;
    context.save();
    context.beginPath();
    context.rect(place.left, place.top, place.width, place.height);
    context.clip();
    for (const i of this.segments) {
      if (!meets(this.shadowReach(i), area)) continue;
      const ink = this.core.lcdInk(i, now);
      const lit = 1 - ink.unlitLevel;
      if (ink.lit >= 0) this.drawShadow(context, i, ink.lit, lit * ink.kept);
      if (ink.fading >= 0) this.drawShadow(context, i, ink.fading, lit * ink.going);
    }
    context.restore();
  }

  makeBacking() {
    const place = this.screenPlace;
    const canvas = document.createElement('canvas');
    canvas.width = place.width;
    canvas.height = place.height;
    const context = canvas.getContext('2d');
    context.translate(-place.left, -place.top);
    this.beneath(context);
    const unlit = this.segments.map((i) => [i, this.core.lcdInk(i, 0)]).filter(([, ink]) => ink.unlitLevel > 0);
    if (this.look.shadow) for (const [i, ink] of unlit) this.drawShadow(context, i, ink.unlit, ink.unlitLevel);
    for (const [i, ink] of unlit) {
      const at = this.art.rect(i);
      this.art.draw(context, ink.unlit, at.left, at.top, ink.unlitLevel);
    }
    return canvas;
  }

  // Segment `index`'s ink as `ink` says it is now.
  paintSegment(context, index, ink) {
    const at = this.art.rect(index);
    if (ink.fading < 0 && ink.coming === 1) {
      if (ink.lit >= 0) this.art.draw(context, ink.lit, at.left, at.top);
      return;
    }
    const { width, height } = at;
    const [turned, layer, other] = this.scratchCanvases(width, height);
    onWhite(this.art, turned, width, height, ink.lit, ink.coming);
    if (ink.fading >= 0) {
      onWhite(this.art, layer, width, height, ink.fading, ink.going);
      combine(turned, layer, width, height, 'darken');
      if (ink.lit >= 0) {
        onWhite(this.art, layer, width, height, ink.lit, 1);
        onWhite(this.art, other, width, height, ink.fading, 1);
        combine(layer, other, width, height, 'lighten');
        whiten(layer, width, height, ink.kept);
        combine(turned, layer, width, height, 'darken');
      }
    }
    context.globalAlpha = 1;
    context.globalCompositeOperation = 'multiply';
    context.drawImage(turned, 0, 0, width, height, at.left, at.top, width, height);
  }

  // Three scratch canvases of at least width x height.
  scratchCanvases(width, height) {
    if (!this.scratch.length) this.scratch = [0, 1, 2].map(() => document.createElement('canvas'));
    for (const canvas of this.scratch) {
      if (canvas.width < width) canvas.width = width;
      if (canvas.height < height) canvas.height = height;
    }
    return this.scratch;
  }

  // The shadow the ink of `picture` casts from control `index`'s place, at
  // `level` of its full strength.
  drawShadow(context, index, picture, level) {
    if (level <= 0) return;
    const shadow = this.shadowOf(picture);
    const at = this.art.rect(index);
    context.globalAlpha = level;
    context.globalCompositeOperation = 'multiply';
    context.drawImage(shadow.canvas, at.left + shadow.left, at.top + shadow.top);
  }

  // The shadow of a picture's ink on white, at its full strength: the ink
  // moved down and right and blurred as three box blurs would (a Gaussian
  // of the same spread), placed relative to the picture. The core's reach
  // at this scale holds the move and the blur: the blur spreads three box
  // widths on each side of the moved ink.
  shadowOf(picture) {
    const known = this.shadows.get(picture);
    if (known) return known;
    const [reachLeft, reachTop, reachRight] = this.reachAtScale;
    const margin = (reachLeft + reachRight) / 2;
    const radius = margin / 3;
    const size = this.art.rect(picture);
    const canvas = document.createElement('canvas');
    canvas.width = size.width + 2 * margin;
    canvas.height = size.height + 2 * margin;
    const context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.globalAlpha = this.core.shadow.strength;
    context.filter = `blur(${Math.sqrt(radius * (radius + 1))}px)`;
    const src = this.art.sheetArea(picture);
    this.mask ??= this.inkMask();
    context.drawImage(this.mask, src.left, src.top, src.width, src.height, margin, margin, size.width, size.height);
    const shadow = { canvas, left: -reachLeft, top: -reachTop };
    this.shadows.set(picture, shadow);
    return shadow;
  }

  // The segment sheet as black, as opaque as each pixel is ink (neither
  // the drawings' white nor transparent).
  inkMask() {
    const sheet = this.art.sheetCanvas;
    const canvas = document.createElement('canvas');
    canvas.width = sheet.width;
    canvas.height = sheet.height;
    const image = sheet.getContext('2d').getImageData(0, 0, sheet.width, sheet.height);
    const data = image.data;
    for (let i = 0; i < data.length; i += 4) {
      const ink = (255 - Math.min(data[i], data[i + 1], data[i + 2])) * data[i + 3] / 255;
      data[i] = data[i + 1] = data[i + 2] = 0;
      data[i + 3] = ink;
    }
    canvas.getContext('2d').putImageData(image, 0, 0);
    return canvas;
  }
}
