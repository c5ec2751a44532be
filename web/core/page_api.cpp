// The browser edition's core as the page calls it: a plain C API of
// numbers and zero-terminated strings, exported from the WebAssembly module
// (vorn-core.js), around one PageCore. A plain C API rather than embind:
// every call passes numbers or a string, so nothing needs embind's type
// machinery, and the module stays small.
//
// What the core tells the page goes through the functions of page_imports.js,
// which hand it to the `page` object given to the module at its creation.
// Times are milliseconds as JavaScript numbers: of virtual time (whole
// numbers, far below 2^53), but for the LCD's, which are the page's clock.
// Strings returned stay valid until the next call that returns one, and so
// do the numbers vorn_lcd_ink and vorn_lcd_take_turning return (read
// through the module's HEAPF64 and HEAP32). The functions before
// vorn_create tell what is fixed (the catalogue, the sound modes, the pad's
// buttons, the looks' levels ...) and need nothing; every other requires
// vorn_create first, and inputs and commands require vorn_start_up.
#include <emscripten/emscripten.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/app_title.h"
#include "app/sound_mode.h"
#include "display/catalogue.h"
#include "display/pause_mark.h"
#include "input/key_clash.h"
#include "platform/pad_button.h"
#include "platform/shadow_mask.h"
#include "sound/sample_set.h"
#include "web/core/page_core.h"
#include "web/core/segment_sheet.h"

extern "C" {
// Imported from page_imports.js.
void vorn_page_control_changed(int control, int visible, int picture_of);
int vorn_page_sample_present(int sample);
void vorn_page_play_sample(int sample);
void vorn_page_silence();
void vorn_page_store_written(const char* name, const char* text, const char* replaced);
void vorn_page_popup(int x, int y);
void vorn_page_pause_changed(int paused);
}

namespace {

class ImportedPage : public vorn::PageEvents {
 public:
  void ControlChanged(int control, bool visible, int picture_of) override {
    vorn_page_control_changed(control, visible ? 1 : 0, picture_of);
  }
  bool SamplePresent(int sample) override { return vorn_page_sample_present(sample) != 0; }
  void PlaySample(int sample) override { vorn_page_play_sample(sample); }
  void Silence() override { vorn_page_silence(); }
  void StoreWritten(std::string_view name, std::string_view text, std::string_view replaced) override {
    vorn_page_store_written(std::string(name).c_str(), std::string(text).c_str(), std::string(replaced).c_str());
  }
  void Popup(int x, int y) override { vorn_page_popup(x, y); }
  void PauseChanged(bool paused) override { vorn_page_pause_changed(paused ? 1 : 0); }
};

ImportedPage page;
std::unique_ptr<vorn::PageCore> core;
std::string returned;
// The numbers vorn_lcd_ink and vorn_lcd_take_turning return.
std::array<double, 7> ink_numbers;
std::array<int, 4> turning_rect;

const char* Return(std::string_view text) {
  returned = text;
  return returned.c_str();
}

vorn::TMouseButton Button(int button) {
  switch (button) {
    case 1:
      return vorn::TMouseButton::Middle;
    case 2:
      return vorn::TMouseButton::Right;
    default:
      return vorn::TMouseButton::Left;
  }
}

const vorn::ControlSpec& Spec(int control) { return vorn::kCatalogue[size_t(control)]; }

bool IsPadButton(int button) { return button >= 0 && size_t(button) < vorn::kPadButtonCount; }

}  // namespace

extern "C" {

// The catalogue: controls 0 .. count - 1 in painting order.
EMSCRIPTEN_KEEPALIVE int vorn_control_count() { return int(vorn::kControlCount); }
EMSCRIPTEN_KEEPALIVE const char* vorn_control_name(int control) { return Return(Spec(control).name); }
EMSCRIPTEN_KEEPALIVE int vorn_control_left(int control) { return Spec(control).left; }
EMSCRIPTEN_KEEPALIVE int vorn_control_top(int control) { return Spec(control).top; }
EMSCRIPTEN_KEEPALIVE int vorn_control_width(int control) { return Spec(control).width; }
EMSCRIPTEN_KEEPALIVE int vorn_control_height(int control) { return Spec(control).height; }
// The art of a control's own: 0 none (or a copy of another's), 1 a
// photograph (the face, a button: drawn opaque), 2 a segment drawing.
EMSCRIPTEN_KEEPALIVE int vorn_control_art(int control) {
  if (Spec(control).picture == vorn::PictureFile::Jpeg) return 1;
  return vorn::HasSegmentDrawing(Spec(control)) ? 2 : 0;
}
// Where its drawing lies on the segment sheet (segment_sheet.h).
EMSCRIPTEN_KEEPALIVE int vorn_control_sheet_x(int control) { return vorn::SegmentSheetCell(size_t(control)).x; }
EMSCRIPTEN_KEEPALIVE int vorn_control_sheet_y(int control) { return vorn::SegmentSheetCell(size_t(control)).y; }
// The pointer's shape over it: 0 the arrow, 1 help, 2 a pointing hand.
EMSCRIPTEN_KEEPALIVE int vorn_control_cursor(int control) { return int(Spec(control).cursor); }

// The sound modes of the start window, their stored numbers 0 .. count - 1.
EMSCRIPTEN_KEEPALIVE int vorn_sound_mode_count() { return int(vorn::kSoundModes.size()); }
EMSCRIPTEN_KEEPALIVE const char* vorn_sound_mode_caption(int mode) {
  return Return(vorn::kSoundModes[size_t(mode)].caption);
}
// 1 when the mode plays sound, 0 for "(no sound)".
EMSCRIPTEN_KEEPALIVE int vorn_sound_mode_plays(int mode) { return vorn::kSoundModes[size_t(mode)].sound_on ? 1 : 0; }
// The seven sample files, in load order.
EMSCRIPTEN_KEEPALIVE int vorn_sample_count() { return int(vorn::kSampleFiles.size()); }
EMSCRIPTEN_KEEPALIVE const char* vorn_sample_file(int sample) { return Return(vorn::kSampleFiles[size_t(sample)]); }
EMSCRIPTEN_KEEPALIVE const char* vorn_application_title() { return vorn::kApplicationTitle; }
// The keys dialog's clash rule (input/key_clash.h) for the letter indices
// the four lists show (0: nothing): bit i set when list i clashes.
EMSCRIPTEN_KEEPALIVE int vorn_clashing_lists(int k1, int k2, int k3, int k4) {
  const std::array<bool, 5> clashing = vorn::ClashingLists({0, k1, k2, k3, k4});
  int bits = 0;
  for (int i = 1; i <= 4; ++i) bits |= clashing[size_t(i)] ? 1 << i : 0;
  return bits;
}

// The game controller's buttons by their names (platform/pad_button.h):
// the number of the button named `name`, -1 for none. An analogue trigger's
// button is down at `travel` (0 .. 1) as vorn_pad_trigger_down says, given
// whether it was down (1) or not (0).
EMSCRIPTEN_KEEPALIVE int vorn_pad_button(const char* name) {
  const std::optional<vorn::PadButton> button = vorn::PadButtonOfName(name);
  return button ? int(*button) : -1;
}
EMSCRIPTEN_KEEPALIVE int vorn_pad_trigger_down(int was_down, double travel) {
  return vorn::TriggerDown(was_down != 0, travel) ? 1 : 0;
}
// The PAUSE mark (display/pause_mark.h): its text, its rectangle in window
// pixels, its colour (0xRRGGBB), the pixel size of its bold letters and the
// space after each.
EMSCRIPTEN_KEEPALIVE const char* vorn_pause_mark_text() { return Return(vorn::kPauseMark.text); }
EMSCRIPTEN_KEEPALIVE int vorn_pause_mark_left() { return vorn::kPauseMark.left; }
EMSCRIPTEN_KEEPALIVE int vorn_pause_mark_top() { return vorn::kPauseMark.top; }
EMSCRIPTEN_KEEPALIVE int vorn_pause_mark_width() { return vorn::kPauseMark.width; }
EMSCRIPTEN_KEEPALIVE int vorn_pause_mark_height() { return vorn::kPauseMark.height; }
EMSCRIPTEN_KEEPALIVE int vorn_pause_mark_rgb() { return int(vorn::kPauseMark.rgb); }
EMSCRIPTEN_KEEPALIVE int vorn_pause_mark_pixel_size() { return vorn::kPauseMark.pixel_size; }
EMSCRIPTEN_KEEPALIVE double vorn_pause_mark_letter_spacing() { return vorn::kPauseMark.letter_spacing; }
// The levels of the view settings' LCD looks (app/view_settings.h), the
// first of each the default (off).
EMSCRIPTEN_KEEPALIVE int vorn_unlit_segment_level_count() { return int(vorn::kUnlitSegmentLevels.size()); }
EMSCRIPTEN_KEEPALIVE int vorn_unlit_segment_level(int i) { return vorn::kUnlitSegmentLevels[size_t(i)]; }
EMSCRIPTEN_KEEPALIVE int vorn_lcd_response_level_count() { return int(vorn::kLcdResponseLevels.size()); }
EMSCRIPTEN_KEEPALIVE int vorn_lcd_response_level(int i) { return vorn::kLcdResponseLevels[size_t(i)]; }
// The segments' shadow (platform/shadow_mask.h): its darkening under full
// ink (0 .. 1), and how far the shadow made at `scale` (device pixels a
// window pixel) reaches beyond a picture's device rectangle on side 0 left,
// 1 top, 2 right, 3 bottom: the ink moved by half the difference of two
// opposite sides and blurred over a third of half their sum.
EMSCRIPTEN_KEEPALIVE double vorn_shadow_strength() { return vorn::kShadowStrength; }
EMSCRIPTEN_KEEPALIVE int vorn_shadow_reach_at(double scale, int side) {
  const vorn::Rect reach = vorn::WithShadowAt(vorn::Rect{}, scale);
  const std::array<int, 4> sides{-reach.left, -reach.top, reach.right, reach.bottom};
  return sides[size_t(side)];
}

EMSCRIPTEN_KEEPALIVE void vorn_create() { core = std::make_unique<vorn::PageCore>(page); }
EMSCRIPTEN_KEEPALIVE void vorn_put_stored(const char* name, const char* text) { core->PutStored(name, text); }
EMSCRIPTEN_KEEPALIVE void vorn_start_up() { core->StartUp(); }

// The state of control `control` now.
EMSCRIPTEN_KEEPALIVE int vorn_control_visible(int control) {
  return core->Form().Controls()[vorn::ControlId(control)].Visible() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vorn_control_picture(int control) {
  return vorn::PictureOf(core->Form().Controls()[vorn::ControlId(control)]);
}
// The topmost visible control at a window point, -1 for none.
EMSCRIPTEN_KEEPALIVE int vorn_control_at(int x, int y) {
  const vorn::TImage* control = core->Form().Controls().Surface().ControlAt(x, y);
  return control != nullptr ? int(vorn::CatalogueIndex(control->Name())) : -1;
}
// Its hint: the catalogue's, or "Use key " and the letter for a move button.
EMSCRIPTEN_KEEPALIVE const char* vorn_control_hint(int control) {
  return Return(core->Form().Controls()[vorn::ControlId(control)].Hint);
}

EMSCRIPTEN_KEEPALIVE void vorn_advance_to(double time) { core->AdvanceTo(vorn::Millis(time)); }
// The due time of the next timer event, -1 when none is armed.
EMSCRIPTEN_KEEPALIVE double vorn_next_due() {
  vorn::Millis due = 0;
  return core->NextDue(due) ? double(due) : -1.0;
}

// Buttons: 0 left, 1 middle, 2 right (as PointerEvent.button).
EMSCRIPTEN_KEEPALIVE void vorn_pointer_down(int pointer, int button, int x, int y) {
  core->PointerDown(pointer, Button(button), x, y);
}
EMSCRIPTEN_KEEPALIVE void vorn_pointer_up(int pointer, int button, int x, int y) {
  core->PointerUp(pointer, Button(button), x, y);
}
EMSCRIPTEN_KEEPALIVE void vorn_key_down(int key) { core->KeyDown(uint16_t(key)); }
EMSCRIPTEN_KEEPALIVE void vorn_key_up(int key) { core->KeyUp(uint16_t(key)); }
EMSCRIPTEN_KEEPALIVE void vorn_position_down(int position) { core->PositionDown(position); }
EMSCRIPTEN_KEEPALIVE void vorn_position_up(int position) { core->PositionUp(position); }

// The commands of the start window, the menu and the keys dialog (app/Unit1.h).
EMSCRIPTEN_KEEPALIVE int vorn_stored_sound_mode() { return core->Form().StoredSoundMode(); }
EMSCRIPTEN_KEEPALIVE int vorn_choose_sound_mode(const char* caption) {
  return core->Form().ChooseSoundMode(caption) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void vorn_forget_sound_mode() { core->Form().ForgetSoundMode(); }
EMSCRIPTEN_KEEPALIVE int vorn_take_first_run() { return core->Form().TakeFirstRun() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void vorn_reset_hiscores() { core->Form().ResetHiscores(); }
EMSCRIPTEN_KEEPALIVE int vorn_key_index(int position) { return core->Form().Keys().KeyIndex[size_t(position)]; }
EMSCRIPTEN_KEEPALIVE void vorn_accept_move_keys(int k1, int k2, int k3, int k4) {
  core->Form().AcceptMoveKeys({0, k1, k2, k3, k4});
}

// The game controller (TForm1::PadButtonDown, PadButtonUp, PadLost); a
// number that is no button does nothing.
EMSCRIPTEN_KEEPALIVE void vorn_pad_button_down(int button) {
  if (IsPadButton(button)) core->Form().PadButtonDown(vorn::PadButton(button));
}
EMSCRIPTEN_KEEPALIVE void vorn_pad_button_up(int button) {
  if (IsPadButton(button)) core->Form().PadButtonUp(vorn::PadButton(button));
}
EMSCRIPTEN_KEEPALIVE void vorn_pad_lost() { core->Form().PadLost(); }

// The pause and the options (app/Unit1.h); the page's being shown or hidden
// is the window's activation.
EMSCRIPTEN_KEEPALIVE int vorn_can_pause() { return core->Form().CanPause() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int vorn_paused() { return core->Form().Paused() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void vorn_toggle_pause() { core->Form().TogglePause(); }
EMSCRIPTEN_KEEPALIVE int vorn_can_mute() { return core->Form().CanMute() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int vorn_muted() { return core->Form().Muted() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void vorn_set_muted(int muted) { core->Form().SetMuted(muted != 0); }
EMSCRIPTEN_KEEPALIVE int vorn_pause_inactive() { return core->Form().PauseInactive() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void vorn_set_pause_inactive(int on) { core->Form().SetPauseInactive(on != 0); }
EMSCRIPTEN_KEEPALIVE void vorn_window_active(int active) {
  if (active != 0) {
    core->Form().FormActivate();
  } else {
    core->Form().FormDeactivate();
  }
}

// The view settings' LCD looks (app/view_settings.h): any value is taken to
// the nearest level and stored.
EMSCRIPTEN_KEEPALIVE int vorn_unlit_segments() { return core->Form().View().UnlitSegments(); }
EMSCRIPTEN_KEEPALIVE void vorn_set_unlit_segments(int percent) { core->Form().View().SetUnlitSegments(percent); }
EMSCRIPTEN_KEEPALIVE int vorn_lcd_shadow() { return core->Form().View().LcdShadow() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void vorn_set_lcd_shadow(int on) { core->Form().View().SetLcdShadow(on != 0); }
EMSCRIPTEN_KEEPALIVE int vorn_lcd_response() { return core->Form().View().LcdResponse(); }
EMSCRIPTEN_KEEPALIVE void vorn_set_lcd_response(int ms) { core->Form().View().SetLcdResponse(ms); }

// The LCD as the looks show it (platform/lcd_model.h), on the page's clock
// (`now`, ms). Commit before each paint; 1 while a segment turns.
EMSCRIPTEN_KEEPALIVE void vorn_lcd_commit(double now) { core->Lcd().Commit(now); }
EMSCRIPTEN_KEEPALIVE int vorn_lcd_turning() { return core->Lcd().Turning() ? 1 : 0; }
// When a turning segment next needs drawing; -1 when none turns.
EMSCRIPTEN_KEEPALIVE double vorn_lcd_next_drawing() { return core->Lcd().Turning() ? core->Lcd().NextDrawing() : -1.0; }
// The rectangle to draw again now (PageCore::TakeTurning) as four ints,
// left, top, right, bottom; null when there is none.
EMSCRIPTEN_KEEPALIVE const int* vorn_lcd_take_turning(double now) {
  const vorn::Rect rect = core->TakeTurning(now);
  if (rect.Empty()) return nullptr;
  turning_rect = {rect.left, rect.top, rect.right, rect.bottom};
  return turning_rect.data();
}
// How segment `control` is drawn now (vorn::LcdInk), as seven doubles: the
// control whose art is its unlit picture and that picture's level, the
// controls whose art it shows (lit) and is losing (fading), then the levels
// coming, kept and going; a picture that is none is -1. Null for a control
// that is no segment.
EMSCRIPTEN_KEEPALIVE const double* vorn_lcd_ink(int control, double now) {
  vorn::LcdInk ink;
  if (!core->Lcd().Ink(core->Form().Controls()[vorn::ControlId(control)], now, ink)) return nullptr;
  ink_numbers = {double(vorn::PictureOf(*ink.unlit)),
                 ink.unlit_level,
                 double(vorn::PictureOf(*ink.lit)),
                 double(vorn::PictureOf(*ink.fading)),
                 ink.coming,
                 ink.kept,
                 ink.going};
  return ink_numbers.data();
}

}  // extern "C"
