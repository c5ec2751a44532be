// The browser edition's core as the page calls it: a plain C API of
// numbers and zero-terminated strings, exported from the WebAssembly module
// (vorn-core.js), around one PageCore. A plain C API rather than embind:
// every call passes numbers or a string, so nothing needs embind's type
// machinery, and the module stays small.
//
// What the core tells the page goes through the functions of page_imports.js,
// which hand it to the `page` object given to the module at its creation.
// Times are milliseconds of virtual time as JavaScript numbers (whole
// numbers, far below 2^53). Strings returned stay valid until the next call
// that returns one. Every function but the catalogue's and the sound modes'
// requires vorn_create first; inputs and commands require vorn_start_up.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/app_title.h"
#include "app/sound_mode.h"
#include "display/catalogue.h"
#include "input/key_clash.h"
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
};

ImportedPage page;
std::unique_ptr<vorn::PageCore> core;
std::string returned;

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

}  // extern "C"
