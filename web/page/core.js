// The game's core, compiled to WebAssembly (vorn-core.js, from
// web/core/page_api.cpp), as plain JavaScript methods.
//
// loadCore(page) creates the module with `page`, the object the core tells
// of every change (controlChanged, samplePresent, playSample, silence,
// storeWritten, popup: web/core/page_events.h), and resolves to the core:
// its catalogue, the sound modes and sample files, and the calls that start
// it, move its virtual time on and hand it inputs and commands.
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

  const visible = number('vorn_control_visible', 'i');
  const chooseSoundMode = call('vorn_choose_sound_mode', 'number', 'string');
  const takeFirstRun = number('vorn_take_first_run');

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
  };
}
