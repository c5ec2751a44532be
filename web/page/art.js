// The pictures of the face and of its segments, drawn from the vector
// drawings that the build exports from the asset sources (art/face/*.svg in
// window pixels; art/segments.svg, every segment drawing on one sheet,
// web/core/segment_sheet.h) at the scale the screen shows them, so they
// stay sharp at any size and device pixel ratio.
//
// As on the desktop the face (Im_Base) shows the eight buttons pressed and
// each button control the button released, cut from the released scene at
// its rectangle, so hiding a button shows it pressed without a seam. A
// segment drawing is ink: it darkens the screen beneath it (the screen
// multiplies it in), so its white is the LCD's transparent colour and the
// light edges of the ink let the screen show through as well.
const PRESSED_LIGHT = 'brightness(0.72) saturate(0.9)';  // a sunk button, in the well's shade
const PRESSED_SCALE = 0.93;  // shows a little smaller
const PRESSED_DROP = 0.5;  // and sits half a pixel lower
const PRESSED_MARGIN = 2;  // window pixels of the drawing around a button drawn pressed
const SHADOW_BLUR = 2;  // the soft shadow the buttons cast, in window pixels
const SHADOW_OPACITY = 0.55;

function loadImage(src) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(`cannot load ${src}`));
    image.src = src;
  });
}

function canvasOf(width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = Math.max(1, width);
  canvas.height = Math.max(1, height);
  return canvas;
}

// Loads the four drawings: the face's three layers and the segment sheet.
export async function loadDrawings() {
  const [plate, scenery, buttons, sheet] = await Promise.all(
    ['face/plate', 'face/scenery', 'face/buttons', 'segments'].map((name) => loadImage(`art/${name}.svg`)));
  return { plate, scenery, buttons, sheet };
}

export class Art {
  constructor(core, drawings) {
    this.core = core;
    this.catalogue = core.catalogue;
    this.face = drawings;
    this.sheet = drawings.sheet;
    this.scale = 0;
    this.pictures = [];
    this.rects = [];  // each control's device rectangle at the scale
    this.sheetCanvas = null;  // the segment sheet at the scale
  }

  // Control `index`'s rectangle in device pixels at the scale, its edges on
  // whole pixels as the core rounds them.
  rect(index) {
    return this.rects[index];
  }

  // Draws every picture at `scale` device pixels per window pixel.
  render(scale) {
    if (scale === this.scale) return;
    this.scale = scale;
    this.rects = this.catalogue.map((control) => this.core.deviceRect(control, scale));
    const buttons = this.catalogue.filter((control) => control.art === 'photo' && control.name !== 'Im_Base');
    const ground = this.ground(this.core.lcdScreen);
    const pressed = this.withButtons(ground, buttons, true);
    const released = this.withButtons(ground, buttons, false);
    // The sheet is drawn once, at this scale: each drawing is cut from it.
    const sheet = canvasOf(Math.ceil(this.sheet.width * scale), Math.ceil(this.sheet.height * scale));
    sheet.getContext('2d').drawImage(this.sheet, 0, 0, this.sheet.width * scale, this.sheet.height * scale);
    this.sheetCanvas = sheet;
    this.pictures = this.catalogue.map((control, index) => {
      if (control.art === 'photo') {
        const scene = control.name === 'Im_Base' ? pressed : released;
        return { image: scene, source: this.rect(index), ink: false };
      }
      if (control.art !== 'drawing') return null;
      const source = {
        left: control.sheet.x * scale,
        top: control.sheet.y * scale,
        width: control.width * scale,
        height: control.height * scale,
      };
      return { image: sheet, source, ink: true };
    });
  }

  // The face without its buttons, with the shadows they cast: the plate,
  // the screen's scenery inside the screen window, the shadow (blurred at
  // window size: it is soft at any scale).
  ground(screen) {
    const s = this.scale;
    const { width, height } = this.core.face;
    const whole = this.core.deviceRect({ left: 0, top: 0, width, height }, s);
    const canvas = canvasOf(whole.width, whole.height);
    const context = canvas.getContext('2d');
    const full = [0, 0, canvas.width, canvas.height];
    context.fillStyle = '#000';
    context.fillRect(...full);
    context.drawImage(this.face.plate, ...full);
    context.save();
    context.beginPath();
    context.rect(screen.left * s, screen.top * s, screen.width * s, screen.height * s);
    context.clip();
    context.drawImage(this.face.scenery, ...full);
    context.restore();

    const shadow = canvasOf(width, height);
    const shade = shadow.getContext('2d');
    shade.filter = `brightness(0) blur(${SHADOW_BLUR}px)`;
    shade.drawImage(this.face.buttons, 0, 0, width, height);
    context.globalAlpha = SHADOW_OPACITY;
    context.drawImage(shadow, s, 2 * s, canvas.width, canvas.height);
    return canvas;
  }

  // The whole face, its buttons pressed or released.
  withButtons(ground, buttons, pressed) {
    const s = this.scale;
    const canvas = canvasOf(ground.width, ground.height);
    const context = canvas.getContext('2d');
    const full = [0, 0, canvas.width, canvas.height];
    context.drawImage(ground, 0, 0);
    if (!pressed) {
      context.drawImage(this.face.buttons, ...full);
      return canvas;
    }
    for (const button of buttons) {
      const middleX = (button.left + button.width / 2) * s;
      const middleY = (button.top + button.height / 2) * s;
      context.save();
      context.beginPath();
      context.rect(button.left * s, button.top * s, button.width * s, button.height * s);
      context.clip();
      context.filter = PRESSED_LIGHT;
      context.translate(middleX, middleY + PRESSED_DROP * s);
      context.scale(PRESSED_SCALE, PRESSED_SCALE);
      context.translate(-middleX, -middleY);
      // Only the button's part of the drawing goes through the filter.
      const { width, height } = this.core.face;
      const kx = canvas.width / width;
      const ky = canvas.height / height;
      const [left, top] = [button.left - PRESSED_MARGIN, button.top - PRESSED_MARGIN];
      const [across, down] = [button.width + 2 * PRESSED_MARGIN, button.height + 2 * PRESSED_MARGIN];
      context.drawImage(this.face.buttons, left, top, across, down, left * kx, top * ky, across * kx, down * ky);
      context.restore();
    }
    return canvas;
  }

  // Draws the art of control `index` at its own size, its upper-left corner
  // at device pixel (left, top): a photograph opaque, ink multiplied into
  // what lies beneath, at `strength` (1: fully).
  draw(context, index, left, top, strength = 1) {
    const picture = this.pictures[index];
    const size = this.rect(index);
    const src = picture.source;
    context.globalAlpha = strength;
    context.globalCompositeOperation = picture.ink ? 'multiply' : 'source-over';
    context.drawImage(picture.image, src.left, src.top, src.width, src.height, left, top, size.width, size.height);
  }

  // Where the drawing of control `index` lies on the sheet, as drawn now.
  sheetArea(index) {
    return this.pictures[index].source;
  }
}
