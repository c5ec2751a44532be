// The game's core, compiled to WebAssembly (vorn-core.js, from
// web/core/page_api.cpp), as plain JavaScript methods.
//
// loadCore(page) creates the module with `page`, the object the core tells
// of every change (controlChanged, samplePresent, playSample, silence,
// gainChanged, shapingChanged, storeWritten, popup, pauseChanged,
// repaintWanted: web/core/page_events.h),
// and resolves to the core: the face's size and its rounding to device
// pixels, its catalogue, the sound modes and sample files, the pad's
// buttons, the PAUSE mark, the LCD looks' levels, captions and shadow, the
// volume's steps and the speakers, the
// texts of the message boxes, and the calls that start it, move its virtual
// time on, hand it inputs and commands, say what to paint and when (its
// repaint policy) and how the LCD's looks draw each segment.
import createVornCore from './vorn-core.js';

export async function loadCore(page) {
  const module = await createVornCore({ page });
  // A call of the core. Its strings go in memory of the module's heap, each
  // copied there for the call and freed after it, never on the module's
  // stack (as cwrap puts them), which a long text (what localStorage holds
  // may be megabytes) would overflow; a string the heap has no room for goes
  // as null, which the core refuses.
  const call = (name, returns, ...args) => {
    const called = module.cwrap(name, returns, args.map((type) => (type === 'string' ? 'number' : type)));
    if (!args.includes('string')) return called;
    return (...values) => {
      const held = [];
      try {
        return called(...values.map((value, i) => {
          if (args[i] !== 'string') return value;
          const size = module.lengthBytesUTF8(value) + 1;
          const at = module._malloc(size);
          if (at) module.stringToUTF8(value, at, size);
          held.push(at);
          return at;
        }));
      } finally {
        held.forEach((at) => module._free(at));
      }
    };
  };
  const number = (name, ...args) => call(name, 'number', ...args.map(() => 'number'));
  const text = (name, ...args) => call(name, 'string', ...args.map(() => 'number'));
  const command = (name, ...args) => call(name, null, ...args.map(() => 'number'));

  const controlCount = number('vorn_control_count')();
  const catalogue = [];
  for (let i = 0; i < controlCount; i++) {
    catalogue.push({
      name: text('vorn_control_name', 'i')(i),
      left: number('vorn_control_left', 'i')(i),
      top: number('vorn_control_top', 'i')(i),
      width: number('vorn_control_width', 'i')(i),
      height: number('vorn_control_height', 'i')(i),
      art: ['none', 'photo', 'drawing'][number('vorn_control_art', 'i')(i)],
      sheet: { x: number('vorn_control_sheet_x', 'i')(i), y: number('vorn_control_sheet_y', 'i')(i) },
      cursor: ['default', 'help', 'pointer'][number('vorn_control_cursor', 'i')(i)],
      movePosition: number('vorn_move_position', 'i')(i),  // 1 .. 4 for a red button, else 0
    });
  }
  const list = (count, item) => Array.from({ length: number(count)() }, (_, i) => text(item, 'i')(i));
  const levels = (count, item) => Array.from({ length: number(count)() }, (_, i) => number(item, 'i')(i));
  // A call of numbers answering 1 or 0, as true or false.
  const question = (name, ...args) => {
    const asked = number(name, ...args);
    return (...values) => asked(...values) !== 0;
  };

  const visible = number('vorn_control_visible', 'i');
  const chooseSoundMode = call('vorn_choose_sound_mode', 'number', 'string');
  const takeFirstRun = number('vorn_take_first_run');

  const padButton = call('vorn_pad_button', 'number', 'string');
  const lcdInk = number('vorn_lcd_ink', 'control', 'now');
  const repaintTake = number('vorn_repaint_take', 'now');
  const repaintNextFrame = number('vorn_repaint_next_frame', 'now');
  const shadowReachAt = number('vorn_shadow_reach_at', 'scale', 'side');
  const deviceEdge = number('vorn_device_edge', 'edge', 'scale');
  const lcdScreen = number('vorn_lcd_screen', 'side');
  const cannotOpenText = call('vorn_cannot_open_text', 'string', 'string');
  const rgb = number('vorn_pause_mark_rgb')();
  const unlitSegments = number('vorn_unlit_segments');
  const lcdShadow = question('vorn_lcd_shadow');
  const lcdResponse = number('vorn_lcd_response');
  const lcdPlain = question('vorn_lcd_plain');
  const sampleBuffer = number('vorn_sample_buffer', 'count');
  const shapeSample = number('vorn_shape_sample', 'count', 'rate');
  const layOut = call('vorn_lay_out', 'number', 'number', 'number', 'number', 'number', 'number', 'number', 'number');
  const [screenLeft, screenTop, screenRight, screenBottom] = [0, 1, 2, 3].map((side) => lcdScreen(side));

  command('vorn_create')();
  return {
    // The face's size in window pixels, and a window rectangle's device
    // rectangle at `scale` (the core's one rounding rule).
    face: { width: number('vorn_face_width')(), height: number('vorn_face_height')() },
    deviceRect: (rect, scale) => {
      const left = deviceEdge(rect.left, scale);
      const top = deviceEdge(rect.top, scale);
      return {
        left,
        top,
        width: deviceEdge(rect.left + rect.width, scale) - left,
        height: deviceEdge(rect.top + rect.height, scale) - top,
      };
    },
    // The LCD's screen window, where the segments' shadows fall.
    lcdScreen: { left: screenLeft, top: screenTop, width: screenRight - screenLeft, height: screenBottom - screenTop },
    catalogue,
    indexOf: (name) => catalogue.findIndex((control) => control.name === name),
    // The start window's list: each mode's caption, and whether it plays sound.
    soundModes: list('vorn_sound_mode_count', 'vorn_sound_mode_caption')
      .map((caption, mode) => ({ caption, plays: number('vorn_sound_mode_plays', 'mode')(mode) !== 0 })),
    sampleFiles: list('vorn_sample_count', 'vorn_sample_file'),
    applicationTitle: text('vorn_application_title')(),
    clashingLists: number('vorn_clashing_lists', 'a', 'b', 'c', 'd'),
    // The number of the pad button the core names `name`; whether a trigger
    // that was down (or not) is down at `travel` (0 .. 1).
    padButton: (name) => padButton(name),
    padTriggerDown: question('vorn_pad_trigger_down', 'wasDown', 'travel'),
    pauseMark: {
      text: text('vorn_pause_mark_text')(),
      left: number('vorn_pause_mark_left')(),
      top: number('vorn_pause_mark_top')(),
      width: number('vorn_pause_mark_width')(),
      height: number('vorn_pause_mark_height')(),
      colour: `#${rgb.toString(16).padStart(6, '0')}`,
      pixelSize: number('vorn_pause_mark_pixel_size')(),
      letterSpacing: number('vorn_pause_mark_letter_spacing')(),
    },
    unlitSegmentLevels: levels('vorn_unlit_segment_level_count', 'vorn_unlit_segment_level'),
    unlitSegmentCaptions: list('vorn_unlit_segment_level_count', 'vorn_unlit_segment_caption'),
    lcdResponseLevels: levels('vorn_lcd_response_level_count', 'vorn_lcd_response_level'),
    lcdResponseCaptions: list('vorn_lcd_response_level_count', 'vorn_lcd_response_caption'),
    // The volume's steps in percent, quietest first, and their captions;
    // the speakers' captions, by their numbers.
    volumeLevels: levels('vorn_volume_level_count', 'vorn_volume_level'),
    volumeCaptions: list('vorn_volume_level_count', 'vorn_volume_caption'),
    speakerCaptions: list('vorn_speaker_count', 'vorn_speaker_caption'),
    // The texts of the message boxes.
    texts: {
      soundMissing: text('vorn_sound_missing_text')(),
      firstRun: text('vorn_first_run_text')(),
      cannotOpen: (name) => cannotOpenText(name),
    },
    // The segments' shadow: strength 0 .. 1, and how far the shadow drawn at
    // `scale` (device pixels a window pixel) reaches beyond a picture's
    // device rectangle on each side (left, top, right, bottom).
    shadow: {
      strength: number('vorn_shadow_strength')(),
      reachAt: (scale) => [0, 1, 2, 3].map((side) => shadowReachAt(scale, side)),
    },

    putStored: call('vorn_put_stored', null, 'string', 'string'),
    startUp: command('vorn_start_up'),
    visible: (control) => visible(control) !== 0,
    pictureOf: number('vorn_control_picture', 'i'),
    controlAt: number('vorn_control_at', 'x', 'y'),
    hint: text('vorn_control_hint', 'i'),

    advanceTo: command('vorn_advance_to', 't'),
    nextDue: number('vorn_next_due'),

    pointerDown: command('vorn_pointer_down', 'pointer', 'button', 'x', 'y'),
    pointerUp: command('vorn_pointer_up', 'pointer', 'button', 'x', 'y'),
    keyDown: command('vorn_key_down', 'key'),
    keyUp: command('vorn_key_up', 'key'),
    positionDown: command('vorn_position_down', 'position'),
    positionUp: command('vorn_position_up', 'position'),

    storedSoundMode: number('vorn_stored_sound_mode'),
    chooseSoundMode: (caption) => chooseSoundMode(caption) !== 0,
    forgetSoundMode: command('vorn_forget_sound_mode'),
    takeFirstRun: () => takeFirstRun() !== 0,
    resetHiscores: command('vorn_reset_hiscores'),
    keyIndex: number('vorn_key_index', 'position'),
    acceptMoveKeys: command('vorn_accept_move_keys', 'a', 'b', 'c', 'd'),

    padButtonDown: command('vorn_pad_button_down', 'button'),
    padButtonUp: command('vorn_pad_button_up', 'button'),
    padLost: command('vorn_pad_lost'),

    canPause: question('vorn_can_pause'),
    paused: question('vorn_paused'),
    togglePause: command('vorn_toggle_pause'),
    canMute: question('vorn_can_mute'),
    muted: question('vorn_muted'),
    setMuted: (muted) => command('vorn_set_muted', 'muted')(muted ? 1 : 0),
    pauseInactive: question('vorn_pause_inactive'),
    setPauseInactive: (on) => command('vorn_set_pause_inactive', 'on')(on ? 1 : 0),
    windowActive: (active) => command('vorn_window_active', 'active')(active ? 1 : 0),
    // Vibration on a touch of a move button, the page's own option: on by
    // default where the device has a touch screen, as the page tells.
    setTouchScreen: (touch) => command('vorn_set_touch_screen', 'touch')(touch ? 1 : 0),
    vibration: question('vorn_vibration'),
    setVibration: (on) => command('vorn_set_vibration', 'on')(on ? 1 : 0),
    // The volume in percent (any is taken to the nearest step) and the
    // speaker by its number, each stored and heard at once.
    volume: number('vorn_volume'),
    setVolume: command('vorn_set_volume', 'percent'),
    speaker: number('vorn_speaker'),
    setSpeaker: command('vorn_set_speaker', 'speaker'),
    // One sample's first channel (a Float32Array at `rate` samples a second)
    // shaped as the speaker chosen says, as a new Float32Array; null when the
    // core refuses it (longer than it takes).
    shapeSample: (samples, rate) => {
      const at = sampleBuffer(samples.length) >> 2;
      if (!at) return null;
      module.HEAPF32.set(samples, at);
      if (shapeSample(samples.length, Math.round(rate)) !== 0) return null;
      return module.HEAPF32.slice(at, at + samples.length);
    },

    // The LCD's looks: percent, on or off, ms; 0 is off; whether the look
    // draws the segments as they are.
    look: () => ({ unlit: unlitSegments(), shadow: lcdShadow(), response: lcdResponse(), plain: lcdPlain() }),
    setUnlitSegments: command('vorn_set_unlit_segments', 'percent'),
    setLcdShadow: (on) => command('vorn_set_lcd_shadow', 'on')(on ? 1 : 0),
    setLcdResponse: command('vorn_set_lcd_response', 'ms'),
    // What to paint, as the core's repaint policy says: the face shown at
    // `scale`, or all of it again (the canvas was cleared); at a frame (`now`: the page's clock, ms) the device
    // rectangles to paint ({ left, top, width, height }, none overlapping);
    // while segments turn, when the next frame is due (null: none turns).
    repaintScale: command('vorn_repaint_scale', 'scale'),
    repaintAll: command('vorn_repaint_all'),
    repaintTake: (now) => {
      const at = repaintTake(now) >> 2;
      if (!at) return [];
      const count = module.HEAP32[at];
      const numbers = module.HEAP32.subarray(at + 1, at + 1 + 4 * count);
      return Array.from({ length: count }, (_, i) => ({
        left: numbers[4 * i],
        top: numbers[4 * i + 1],
        width: numbers[4 * i + 2] - numbers[4 * i],
        height: numbers[4 * i + 3] - numbers[4 * i + 1],
      }));
    },
    repaintNextFrame: (now) => {
      const due = repaintNextFrame(now);
      return due < 0 ? null : due;
    },
    // Where the face goes on a viewport of `width` x `height` CSS pixels with
    // the safe-area `insets` ({ left, top, right, bottom }), for a touch
    // screen (`coarse`) or a mouse (web/core/touch_layout.h): its kind
    // ('desktop', 'landscape', 'portrait'), the canvas's and the page bar's
    // boxes, the pieces of the face (source in window pixels, place in CSS
    // pixels, role: 'ground', 'screen', 'button', 'mark') and the touch
    // targets (control, area).
    layOut: (width, height, insets, coarse) => {
      const at = layOut(width, height, insets.left, insets.top, insets.right, insets.bottom, coarse ? 1 : 0) >> 3;
      if (!at) return null;
      const numbers = module.HEAPF64;
      let next = at;
      const take = () => numbers[next++];
      const box = () => ({ left: take(), top: take(), width: take(), height: take() });
      const kind = ['desktop', 'landscape', 'portrait'][take()];
      const canvas = box();
      const bar = box();
      const pieceCount = take();
      const targetCount = take();
      const roles = ['ground', 'screen', 'button', 'mark'];
      const pieces = Array.from({ length: pieceCount }, () => ({ source: box(), place: box(), role: roles[take()] }));
      const targets = Array.from({ length: targetCount }, () => ({ control: take(), area: box() }));
      return { kind, canvas, bar, pieces, targets };
    },
    // How segment `control` is drawn at `now`, null when it is no segment:
    // the controls whose art is its unlit picture, its lit ink and the ink
    // it loses (-1 for none), and their levels.
    lcdInk: (control, now) => {
      const at = lcdInk(control, now) >> 3;
      if (!at) return null;
      const [unlit, unlitLevel, lit, fading, coming, kept, going] = module.HEAPF64.subarray(at, at + 7);
      return { unlit, unlitLevel, lit, fading, coming, kept, going };
    },
  };
}
