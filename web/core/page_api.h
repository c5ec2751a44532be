// The browser edition's core as the page calls it: a plain C API of numbers
// and zero-terminated strings, exported from the WebAssembly module
// (vorn-core.js), around one PageCore. A plain C API rather than embind:
// every call passes numbers or a string, so nothing needs embind's type
// machinery, and the module stays small. Natively it is the same code, so
// its tests and its fuzz target run it under the sanitizers.
//
// What the core tells the page goes to the PageEvents of HostPage()
// (page_host.h). Times are milliseconds as JavaScript numbers: of virtual
// time (whole numbers, far below 2^53), but for the LCD's, which are the
// page's clock. Strings returned stay valid until the next call that
// returns one, and so do the numbers vorn_lcd_ink, vorn_repaint_take and vorn_lay_out
// return (read through the module's HEAPF64 and HEAP32).
//
// Every number given is checked. A call given a number out of its range (a
// control, a sound mode, a sample, a level's index, a side, a position, a
// letter index, a key code, a pointer button, a pad button, a point more
// than 100000 window pixels from the face's corner, a time that is no
// finite number of milliseconds, a null string), or made before what it
// needs (the core: vorn_create; inputs and commands: vorn_start_up, once),
// changes nothing and answers kPageApiRefused (-1) where it answers a
// number, or null where it answers a string or a pointer; vorn_last_error
// then says which call refused what (-1 is also the answer of
// vorn_control_at, vorn_pad_button and vorn_next_due that finds nothing,
// with nothing refused). The calls before vorn_create tell what
// is fixed (the catalogue, the sound modes, the pad's buttons, the looks'
// levels ...) and need nothing.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The answer of a call that refused its arguments or came too early.
enum { kPageApiRefused = -1 };

// What the last refused call was refused for ("" before any).
const char* vorn_last_error(void);

// The face's size in window pixels, and where an edge at window pixel
// `edge` lands in device pixels at `scale` (render/device_rect.h: the one
// rounding rule of every picture and area).
int vorn_face_width(void);
int vorn_face_height(void);
int vorn_device_edge(int edge, double scale);
// The LCD's screen window, where the segments' shadows fall, in window
// pixels: side 0 left, 1 top, 2 right, 3 bottom.
int vorn_lcd_screen(int side);

// The catalogue: controls 0 .. count - 1 in painting order, their
// rectangles in window pixels.
int vorn_control_count(void);
const char* vorn_control_name(int control);
int vorn_control_left(int control);
int vorn_control_top(int control);
int vorn_control_width(int control);
int vorn_control_height(int control);
// The art of a control's own: 0 none (or a copy of another's), 1 a
// photograph (the face, a button: drawn opaque), 2 a segment drawing.
int vorn_control_art(int control);
// Where its drawing lies on the segment sheet (segment_sheet.h).
int vorn_control_sheet_x(int control);
int vorn_control_sheet_y(int control);
// The pointer's shape over it: 0 the arrow, 1 help, 2 a pointing hand.
int vorn_control_cursor(int control);
// The basket position 1 .. 4 a control is the red move button of
// (input/move_keys.h), 0 for any other control.
int vorn_move_position(int control);

// The sound modes of the start window, their stored numbers 0 .. count - 1;
// whether a mode plays sound (1) or is "(no sound)" (0).
int vorn_sound_mode_count(void);
const char* vorn_sound_mode_caption(int mode);
int vorn_sound_mode_plays(int mode);
// The seven sample files, in load order.
int vorn_sample_count(void);
const char* vorn_sample_file(int sample);
const char* vorn_application_title(void);
// The keys dialog's clash rule (input/key_clash.h) for the letter indices
// 0 .. 26 the four lists show (0: nothing): bit i set when list i clashes.
int vorn_clashing_lists(int k1, int k2, int k3, int k4);

// The game controller's buttons by their names (platform/pad_button.h):
// the number of the button named `name`, -1 for none. An analogue
// trigger's button is down at `travel` (0 .. 1) as TriggerDown says, given
// whether it was down (1) or not (0).
int vorn_pad_button(const char* name);
int vorn_pad_trigger_down(int was_down, double travel);
// The PAUSE mark (display/pause_mark.h): its text, its rectangle in window
// pixels, its colour (0xRRGGBB), the pixel size of its bold letters and the
// space after each.
const char* vorn_pause_mark_text(void);
int vorn_pause_mark_left(void);
int vorn_pause_mark_top(void);
int vorn_pause_mark_width(void);
int vorn_pause_mark_height(void);
int vorn_pause_mark_rgb(void);
int vorn_pause_mark_pixel_size(void);
double vorn_pause_mark_letter_spacing(void);
// The levels of the view settings' LCD looks (app/view_settings.h), the
// first of each the default (off), and their captions in the View menu.
int vorn_unlit_segment_level_count(void);
int vorn_unlit_segment_level(int i);
const char* vorn_unlit_segment_caption(int i);
int vorn_lcd_response_level_count(void);
int vorn_lcd_response_level(int i);
const char* vorn_lcd_response_caption(int i);
// The volume's steps in percent (sound/volume.h), quietest first, the last
// the default, and their captions in the Options menu; the speakers'
// captions (sound/speaker.h), numbered as they are stored.
int vorn_volume_level_count(void);
int vorn_volume_level(int i);
const char* vorn_volume_caption(int i);
int vorn_speaker_count(void);
const char* vorn_speaker_caption(int speaker);
// The texts of the program's message boxes (app/messages.h): a sound set
// that is missing, the first-run notice, a document `name` not found.
const char* vorn_sound_missing_text(void);
const char* vorn_first_run_text(void);
const char* vorn_cannot_open_text(const char* name);
// The segments' shadow (render/shadow_mask.h): its darkening under full
// ink (0 .. 1), and how far the shadow made at `scale` (device pixels a
// window pixel, finite and over 0) reaches beyond a picture's device
// rectangle on side 0 left, 1 top, 2 right, 3 bottom.
double vorn_shadow_strength(void);
int vorn_shadow_reach_at(double scale, int side);

// Makes the core (a new one each time), then the page gives it what its
// store holds (any time after) and starts it up, once (FormCreate). A
// stored name or text longer than any the program writes is none of its
// own: the name is left out, the text reads as missing (PageCore::
// PutStored). The page passes every string in memory of the module's heap,
// never on its stack, which a long text would overflow.
void vorn_create(void);
int vorn_put_stored(const char* name, const char* text);
int vorn_start_up(void);

// The state of a control now: shown (1) or not, the control whose art it
// shows (kNoPicture for none), its hint ("Use key " and the letter for a
// move button).
int vorn_control_visible(int control);
int vorn_control_picture(int control);
const char* vorn_control_hint(int control);
// The topmost visible control at a window point, -1 for none.
int vorn_control_at(int x, int y);

// Virtual time moves on to `time` (each due event fires once); the due
// time of the next timer event, -1 when none is armed.
int vorn_advance_to(double time);
double vorn_next_due(void);

// Inputs. Pointer buttons: 0 left, 1 middle, 2 right (as
// PointerEvent.button); `pointer` tells pointers held at once apart. Keys
// by key code 0 .. 65535; positions 1 NW .. 4 SE.
int vorn_pointer_down(int pointer, int button, int x, int y);
int vorn_pointer_up(int pointer, int button, int x, int y);
int vorn_key_down(int key);
int vorn_key_up(int key);
int vorn_position_down(int position);
int vorn_position_up(int position);

// The commands of the start window, the menu and the keys dialog
// (app/Unit1.h); letter indices 0 .. 26, positions 1 .. 4.
int vorn_stored_sound_mode(void);
int vorn_choose_sound_mode(const char* caption);
int vorn_forget_sound_mode(void);
int vorn_take_first_run(void);
int vorn_reset_hiscores(void);
int vorn_key_index(int position);
int vorn_accept_move_keys(int k1, int k2, int k3, int k4);

// The game controller (TForm1::PadButtonDown, PadButtonUp, PadLost).
int vorn_pad_button_down(int button);
int vorn_pad_button_up(int button);
int vorn_pad_lost(void);

// The pause and the options (app/Unit1.h); the page's being shown or hidden
// is the window's activation. Flags are 0 or any other number for on.
int vorn_can_pause(void);
int vorn_paused(void);
int vorn_toggle_pause(void);
int vorn_can_mute(void);
int vorn_muted(void);
int vorn_set_muted(int muted);
int vorn_pause_inactive(void);
int vorn_set_pause_inactive(int on);
int vorn_window_active(int active);
// Vibration on a touch of a move button, the page's own option
// (PageCore::Vibration): whether the device has a touch screen (the
// option's default while the store holds no choice; callable from
// vorn_create on), whether it is on, and the choice, stored.
int vorn_set_touch_screen(int touch);
int vorn_vibration(void);
int vorn_set_vibration(int on);

// The volume and the speaker (app/Unit1.h): any percent is taken to the
// nearest step; both are stored and heard at once (PageEvents' GainChanged
// and ShapingChanged).
int vorn_volume(void);
int vorn_set_volume(int percent);
int vorn_speaker(void);
int vorn_set_speaker(int speaker);
// Shaping a sample as the speaker chosen says: the page asks for room for
// `count` samples (1 .. kMaxShapedSamples) and gets a buffer of that many
// floats (read and written through the module's HEAPF32), which stays until
// the next call of vorn_sample_buffer; it writes one sample's first channel
// there, as decoded (-1 .. 1), and vorn_shape_sample shapes the first
// `count` in place for its rate (kMinShapedRate .. kMaxShapedRate samples a
// second). A count beyond the buffer's is refused. With the speaker Clean
// the samples stay as they are.
enum { kMaxShapedSamples = 1 << 19, kMinShapedRate = 3000, kMaxShapedRate = 768000 };
float* vorn_sample_buffer(int count);
int vorn_shape_sample(int count, int rate);

// The view settings' LCD looks (app/view_settings.h): any value is taken to
// the nearest level and stored.
int vorn_unlit_segments(void);
int vorn_set_unlit_segments(int percent);
int vorn_lcd_shadow(void);
int vorn_set_lcd_shadow(int on);
int vorn_lcd_response(void);
int vorn_set_lcd_response(int ms);

// What to paint of the face, as the main window's repaint policy says
// (render/repaint_policy.h). The page shows the face at `scale` device
// pixels a window pixel (finite, over 0 and at most 64; a new one leaves all
// of it to paint). At a frame (`now`: the page's clock) it takes the device
// rectangles to paint, as ints: their count, then left, top, right, bottom
// of each; no two overlap. While segments turn, the time of the next frame;
// -1 when none turns.
int vorn_repaint_scale(double scale);
int vorn_repaint_all(void);  // the page's canvas was cleared
const int* vorn_repaint_take(double now);
double vorn_repaint_next_frame(double now);
// Whether the LCD's look draws the segments as they are (every look off).
int vorn_lcd_plain(void);
// How segment `control` is drawn now (vorn::LcdInk), as seven doubles: the
// control whose art is its unlit picture and that picture's level, the
// controls whose art it shows (lit) and is losing (fading), then the levels
// coming, kept and going; a picture that is none is -1. Null for a control
// that is no segment.
const double* vorn_lcd_ink(int control, double now);

// Where the page puts the face on a viewport of `width` x `height` CSS
// pixels whose edges' safe-area insets are as given, with a touch screen
// (`coarse` 1) or a mouse (0) for pointer (web/core/touch_layout.h), as
// doubles: the kind (0 desktop, 1 landscape, 2 portrait), the canvas's and
// the bar's boxes (left, top, width, height each), the count of pieces and
// of touch targets, then each piece (its source's box in window pixels, its
// place's box, its role: vorn::PieceRole), then each target (its control, its
// area's box). Sizes must be finite, the viewport's 1 .. 100000 and each
// inset 0 .. 100000; else null.
const double* vorn_lay_out(double width, double height, double safe_left, double safe_top, double safe_right,
                           double safe_bottom, int coarse);

#ifdef __cplusplus
}  // extern "C"
#endif
