// The game's core, compiled to WebAssembly (vorn-core.js, from
// web/core/page_api.cpp), as plain JavaScript methods.
//
// loadCore(page) creates the module with `page`, the object the core tells
// of every change (controlChanged, samplePresent, playSample, silence,
// storeWritten, popup, pauseChanged: web/core/page_events.h), and resolves
// to the core: its catalogue, the sound modes and sample files, the pad's
// buttons, the PAUSE mark, the LCD looks' levels and shadow, and the calls
// that start it, move its virtual time on, hand it inputs and commands, and
// tell how the LCD's looks draw each segment.
import createVornCore from './vorn-core.js';

export async function loadCore(page) {
  const module = await createVornCore({ page });
  const call = (name, returns, ...args) => module.cwrap(name, returns, args);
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
  const lcdTakeTurning = number('vorn_lcd_take_turning', 'now');
  const shadowReachAt = number('vorn_shadow_reach_at', 'scale', 'side');
  const rgb = number('vorn_pause_mark_rgb')();
  const unlitSegments = number('vorn_unlit_segments');
  const lcdShadow = question('vorn_lcd_shadow');
  const lcdResponse = number('vorn_lcd_response');

  command('vorn_create')();
  return {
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
    lcdResponseLevels: levels('vorn_lcd_response_level_count', 'vorn_lcd_response_level'),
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

    // The LCD's looks: percent, on or off, ms; 0 is off.
    look: () => ({ unlit: unlitSegments(), shadow: lcdShadow(), response: lcdResponse() }),
    setUnlitSegments: command('vorn_set_unlit_segments', 'percent'),
    setLcdShadow: (on) => command('vorn_set_lcd_shadow', 'on')(on ? 1 : 0),
    setLcdResponse: command('vorn_set_lcd_response', 'ms'),
    // What the segments show, noted at `now` (the page's clock, ms) before a
    // paint; whether any turns, when one next needs drawing, and the window
    // rectangle to draw again now (null for none).
    lcdCommit: command('vorn_lcd_commit', 'now'),
    lcdTurning: question('vorn_lcd_turning'),
    lcdNextDrawing: number('vorn_lcd_next_drawing'),
    lcdTakeTurning: (now) => {
      const at = lcdTakeTurning(now) >> 2;
      if (!at) return null;
      const [left, top, right, bottom] = module.HEAP32.subarray(at, at + 4);
      return { left, top, width: right - left, height: bottom - top };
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
