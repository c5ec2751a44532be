#include "web/core/page_api.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/app_title.h"
#include "app/messages.h"
#include "app/sound_mode.h"
#include "app/view_settings.h"
#include "display/catalogue.h"
#include "display/lcd_segments.h"
#include "display/main_controls.h"
#include "display/pause_mark.h"
#include "input/key_clash.h"
#include "input/move_keys.h"
#include "platform/pad_button.h"
#include "render/device_rect.h"
#include "render/shadow_mask.h"
#include "sound/sample_set.h"
#include "sound/speaker.h"
#include "sound/volume.h"
#include "web/core/page_core.h"
#include "web/core/page_host.h"
#include "web/core/segment_sheet.h"
#include "web/core/touch_layout.h"

// In the browser edition every call is exported from the module, used or
// not by the C++ side.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define VORN_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define VORN_EXPORT
#endif

namespace {

std::unique_ptr<vorn::PageCore> core;
bool started = false;
std::string returned;
std::string last_error;
// The numbers vorn_lcd_ink and vorn_repaint_take return.
std::array<double, 7> ink_numbers;
std::vector<int> repaint_numbers;
std::vector<double> layout_numbers;
// The samples the page hands over to be shaped (vorn_sample_buffer).
std::vector<float> sample_buffer;

// Virtual time and the page's clock stay below 2^53 ms, where a double
// holds every whole millisecond.
constexpr double kLatestTime = 9007199254740992.0;

const char* Return(std::string_view text) {
  returned = text;
  return returned.c_str();
}

// The checks of a call's arguments and of what it needs: each is true when
// the call may go on, else notes why `call` is refused.
bool Refused(const char* call, const std::string& why) {
  last_error = std::string(call) + ": " + why;
  return false;
}

bool Within(const char* call, const char* what, int value, int first, int last) {
  if (value >= first && value <= last) return true;
  return Refused(call, std::string(what) + " " + std::to_string(value) + " is not " + std::to_string(first) + " .. " +
                           std::to_string(last));
}

bool IndexOf(const char* call, const char* what, int value, size_t count) {
  return Within(call, what, value, 0, int(count) - 1);
}

bool IsControl(const char* call, int control) { return IndexOf(call, "control", control, vorn::kControlCount); }

// A point in window pixels: at most kFarthestPoint from the face's corner
// either way, further than any screen reaches at any scale, so that every
// sum and difference of coordinates stays an int.
constexpr int kFarthestPoint = 100000;
bool IsPoint(const char* call, int x, int y) {
  return Within(call, "x", x, -kFarthestPoint, kFarthestPoint) && Within(call, "y", y, -kFarthestPoint, kFarthestPoint);
}

bool IsTime(const char* call, double time) {
  if (std::isfinite(time) && std::fabs(time) <= kLatestTime) return true;
  return Refused(call, "the time " + std::to_string(time) + " is no finite number of milliseconds");
}

// An output scale: device pixels a window pixel.
bool IsScale(const char* call, double scale) {
  if (std::isfinite(scale) && scale > 0 && scale <= 64) return true;
  return Refused(call, "the scale " + std::to_string(scale) + " is not over 0 and at most 64");
}

// A length in CSS pixels, from `least`.
bool IsLength(const char* call, const char* what, double length, double least) {
  if (std::isfinite(length) && length >= least && length <= 100000) return true;
  return Refused(call,
                 std::string(what) + " " + std::to_string(length) + " is not " + std::to_string(least) + " .. 100000");
}

bool IsText(const char* call, const char* what, const char* text) {
  return text != nullptr || Refused(call, std::string(what) + " is null");
}

bool Created(const char* call) { return core != nullptr || Refused(call, "no core yet (vorn_create)"); }

bool Started(const char* call) {
  return Created(call) && (started || Refused(call, "the core is not started up yet (vorn_start_up)"));
}

bool AreLetters(const char* call, int k1, int k2, int k3, int k4) {
  for (const int k : {k1, k2, k3, k4}) {
    if (!Within(call, "letter index", k, 0, 26)) return false;
  }
  return true;
}

// Answers of the calls: a flag, or "done" for a command that was carried out.
int Flag(bool value) { return value ? 1 : 0; }
constexpr int kDone = 0;

const vorn::ControlSpec& Spec(int control) { return vorn::kCatalogue[size_t(control)]; }
vorn::TImage& Control(int control) { return core->Form().Controls()[vorn::ControlId(control)]; }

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

}  // namespace

extern "C" {

VORN_EXPORT const char* vorn_last_error() { return last_error.c_str(); }

VORN_EXPORT int vorn_face_width() { return vorn::kMainWidth; }
VORN_EXPORT int vorn_face_height() { return vorn::kMainHeight; }
VORN_EXPORT int vorn_device_edge(int edge, double scale) {
  if (!IsScale(__func__, scale) || !Within(__func__, "edge", edge, -vorn::kMainWidth, 2 * vorn::kMainWidth)) {
    return kPageApiRefused;
  }
  return vorn::DeviceEdge(edge, scale);
}
VORN_EXPORT int vorn_lcd_screen(int side) {
  if (!Within(__func__, "side", side, 0, 3)) return kPageApiRefused;
  const vorn::Rect screen = vorn::LcdScreenRect();
  const std::array<int, 4> sides{screen.left, screen.top, screen.right, screen.bottom};
  return sides[size_t(side)];
}

VORN_EXPORT int vorn_control_count() { return int(vorn::kControlCount); }
VORN_EXPORT const char* vorn_control_name(int control) {
  return IsControl(__func__, control) ? Return(Spec(control).name) : nullptr;
}
VORN_EXPORT int vorn_control_left(int control) {
  return IsControl(__func__, control) ? Spec(control).left : kPageApiRefused;
}
VORN_EXPORT int vorn_control_top(int control) {
  return IsControl(__func__, control) ? Spec(control).top : kPageApiRefused;
}
VORN_EXPORT int vorn_control_width(int control) {
  return IsControl(__func__, control) ? Spec(control).width : kPageApiRefused;
}
VORN_EXPORT int vorn_control_height(int control) {
  return IsControl(__func__, control) ? Spec(control).height : kPageApiRefused;
}
VORN_EXPORT int vorn_control_art(int control) {
  if (!IsControl(__func__, control)) return kPageApiRefused;
  if (Spec(control).picture == vorn::PictureFile::Jpeg) return 1;
  return vorn::HasSegmentDrawing(Spec(control)) ? 2 : 0;
}
VORN_EXPORT int vorn_control_sheet_x(int control) {
  return IsControl(__func__, control) ? vorn::SegmentSheetCell(size_t(control)).x : kPageApiRefused;
}
VORN_EXPORT int vorn_control_sheet_y(int control) {
  return IsControl(__func__, control) ? vorn::SegmentSheetCell(size_t(control)).y : kPageApiRefused;
}
VORN_EXPORT int vorn_control_cursor(int control) {
  return IsControl(__func__, control) ? int(Spec(control).cursor) : kPageApiRefused;
}
VORN_EXPORT int vorn_move_position(int control) {
  if (!IsControl(__func__, control)) return kPageApiRefused;
  for (int position = 1; position <= 4; ++position) {
    if (vorn::kMoveButton[position] == vorn::ControlId(control)) return position;
  }
  return 0;
}

VORN_EXPORT int vorn_sound_mode_count() { return int(vorn::kSoundModes.size()); }
VORN_EXPORT const char* vorn_sound_mode_caption(int mode) {
  return IndexOf(__func__, "sound mode", mode, vorn::kSoundModes.size())
             ? Return(vorn::kSoundModes[size_t(mode)].caption)
             : nullptr;
}
VORN_EXPORT int vorn_sound_mode_plays(int mode) {
  return IndexOf(__func__, "sound mode", mode, vorn::kSoundModes.size())
             ? Flag(vorn::kSoundModes[size_t(mode)].sound_on)
             : kPageApiRefused;
}
VORN_EXPORT int vorn_sample_count() { return int(vorn::kSampleFiles.size()); }
VORN_EXPORT const char* vorn_sample_file(int sample) {
  return IndexOf(__func__, "sample", sample, vorn::kSampleFiles.size()) ? Return(vorn::kSampleFiles[size_t(sample)])
                                                                        : nullptr;
}
VORN_EXPORT const char* vorn_application_title() { return vorn::kApplicationTitle; }
VORN_EXPORT int vorn_clashing_lists(int k1, int k2, int k3, int k4) {
  if (!AreLetters(__func__, k1, k2, k3, k4)) return kPageApiRefused;
  const std::array<bool, 5> clashing = vorn::ClashingLists({0, k1, k2, k3, k4});
  int bits = 0;
  for (int i = 1; i <= 4; ++i) bits |= clashing[size_t(i)] ? 1 << i : 0;
  return bits;
}

VORN_EXPORT int vorn_pad_button(const char* name) {
  if (!IsText(__func__, "the name", name)) return kPageApiRefused;
  const std::optional<vorn::PadButton> button = vorn::PadButtonOfName(name);
  return button ? int(*button) : -1;
}
VORN_EXPORT int vorn_pad_trigger_down(int was_down, double travel) {
  return Flag(vorn::TriggerDown(was_down != 0, travel));
}
VORN_EXPORT const char* vorn_pause_mark_text() { return Return(vorn::kPauseMark.text); }
VORN_EXPORT int vorn_pause_mark_left() { return vorn::kPauseMark.left; }
VORN_EXPORT int vorn_pause_mark_top() { return vorn::kPauseMark.top; }
VORN_EXPORT int vorn_pause_mark_width() { return vorn::kPauseMark.width; }
VORN_EXPORT int vorn_pause_mark_height() { return vorn::kPauseMark.height; }
VORN_EXPORT int vorn_pause_mark_rgb() { return int(vorn::kPauseMark.rgb); }
VORN_EXPORT int vorn_pause_mark_pixel_size() { return vorn::kPauseMark.pixel_size; }
VORN_EXPORT double vorn_pause_mark_letter_spacing() { return vorn::kPauseMark.letter_spacing; }
VORN_EXPORT int vorn_unlit_segment_level_count() { return int(vorn::kUnlitSegmentLevels.size()); }
VORN_EXPORT int vorn_unlit_segment_level(int i) {
  return IndexOf(__func__, "level", i, vorn::kUnlitSegmentLevels.size()) ? vorn::kUnlitSegmentLevels[size_t(i)]
                                                                         : kPageApiRefused;
}
VORN_EXPORT const char* vorn_unlit_segment_caption(int i) {
  return IndexOf(__func__, "level", i, vorn::kUnlitSegmentLevels.size())
             ? Return(vorn::LevelCaption(vorn::kUnlitSegmentLevels[size_t(i)], vorn::kPercentUnit))
             : nullptr;
}
VORN_EXPORT int vorn_lcd_response_level_count() { return int(vorn::kLcdResponseLevels.size()); }
VORN_EXPORT int vorn_lcd_response_level(int i) {
  return IndexOf(__func__, "level", i, vorn::kLcdResponseLevels.size()) ? vorn::kLcdResponseLevels[size_t(i)]
                                                                        : kPageApiRefused;
}
VORN_EXPORT const char* vorn_lcd_response_caption(int i) {
  return IndexOf(__func__, "level", i, vorn::kLcdResponseLevels.size())
             ? Return(vorn::LevelCaption(vorn::kLcdResponseLevels[size_t(i)], vorn::kMillisecondsUnit))
             : nullptr;
}
VORN_EXPORT int vorn_volume_level_count() { return int(vorn::kVolumeLevels.size()); }
VORN_EXPORT int vorn_volume_level(int i) {
  return IndexOf(__func__, "level", i, vorn::kVolumeLevels.size()) ? vorn::kVolumeLevels[size_t(i)] : kPageApiRefused;
}
VORN_EXPORT const char* vorn_volume_caption(int i) {
  return IndexOf(__func__, "level", i, vorn::kVolumeLevels.size())
             ? Return(vorn::LevelCaption(vorn::kVolumeLevels[size_t(i)], vorn::kPercentUnit))
             : nullptr;
}
VORN_EXPORT int vorn_speaker_count() { return int(vorn::kSpeakerCaptions.size()); }
VORN_EXPORT const char* vorn_speaker_caption(int speaker) {
  return IndexOf(__func__, "speaker", speaker, vorn::kSpeakerCaptions.size())
             ? Return(vorn::kSpeakerCaptions[size_t(speaker)])
             : nullptr;
}
VORN_EXPORT const char* vorn_sound_missing_text() { return vorn::kSoundMissingText; }
VORN_EXPORT const char* vorn_first_run_text() { return vorn::kFirstRunText; }
VORN_EXPORT const char* vorn_cannot_open_text(const char* name) {
  return IsText(__func__, "the name", name) ? Return(vorn::CannotOpenText(name, vorn::OpenResult::NotFound)) : nullptr;
}
VORN_EXPORT double vorn_shadow_strength() { return vorn::kShadowStrength; }
VORN_EXPORT int vorn_shadow_reach_at(double scale, int side) {
  if (!IsScale(__func__, scale) || !Within(__func__, "side", side, 0, 3)) return kPageApiRefused;
  const vorn::Rect reach = vorn::WithShadowAt(vorn::Rect{}, scale);
  const std::array<int, 4> sides{-reach.left, -reach.top, reach.right, reach.bottom};
  return sides[size_t(side)];
}

VORN_EXPORT void vorn_create() {
  core = std::make_unique<vorn::PageCore>(vorn::HostPage());
  started = false;
}
VORN_EXPORT int vorn_put_stored(const char* name, const char* text) {
  if (!Created(__func__) || !IsText(__func__, "the name", name) || !IsText(__func__, "the text", text)) {
    return kPageApiRefused;
  }
  core->PutStored(name, text);
  return kDone;
}
VORN_EXPORT int vorn_start_up() {
  if (!Created(__func__)) return kPageApiRefused;
  if (started) {
    Refused(__func__, "the core is started up already");
    return kPageApiRefused;
  }
  started = true;
  core->StartUp();
  return kDone;
}

VORN_EXPORT int vorn_control_visible(int control) {
  return Created(__func__) && IsControl(__func__, control) ? Flag(Control(control).Visible()) : kPageApiRefused;
}
VORN_EXPORT int vorn_control_picture(int control) {
  return Created(__func__) && IsControl(__func__, control) ? vorn::PictureOf(Control(control)) : kPageApiRefused;
}
VORN_EXPORT const char* vorn_control_hint(int control) {
  return Created(__func__) && IsControl(__func__, control) ? Return(Control(control).Hint) : nullptr;
}
VORN_EXPORT int vorn_control_at(int x, int y) {
  if (!Created(__func__) || !IsPoint(__func__, x, y)) return kPageApiRefused;
  const vorn::TImage* control = core->Form().Controls().Surface().ControlAt(x, y);
  return control != nullptr ? int(vorn::CatalogueIndex(control->Name())) : -1;
}

VORN_EXPORT int vorn_advance_to(double time) {
  if (!Created(__func__) || !IsTime(__func__, time)) return kPageApiRefused;
  core->AdvanceTo(vorn::Millis(time));
  return kDone;
}
VORN_EXPORT double vorn_next_due() {
  if (!Created(__func__)) return kPageApiRefused;
  vorn::Millis due = 0;
  return core->NextDue(due) ? double(due) : -1.0;
}

VORN_EXPORT int vorn_pointer_down(int pointer, int button, int x, int y) {
  if (!Started(__func__) || !Within(__func__, "button", button, 0, 2) || !IsPoint(__func__, x, y)) {
    return kPageApiRefused;
  }
  core->PointerDown(pointer, Button(button), x, y);
  return kDone;
}
VORN_EXPORT int vorn_pointer_up(int pointer, int button, int x, int y) {
  if (!Started(__func__) || !Within(__func__, "button", button, 0, 2) || !IsPoint(__func__, x, y)) {
    return kPageApiRefused;
  }
  core->PointerUp(pointer, Button(button), x, y);
  return kDone;
}
VORN_EXPORT int vorn_key_down(int key) {
  if (!Started(__func__) || !Within(__func__, "key code", key, 0, UINT16_MAX)) return kPageApiRefused;
  core->KeyDown(uint16_t(key));
  return kDone;
}
VORN_EXPORT int vorn_key_up(int key) {
  if (!Started(__func__) || !Within(__func__, "key code", key, 0, UINT16_MAX)) return kPageApiRefused;
  core->KeyUp(uint16_t(key));
  return kDone;
}
VORN_EXPORT int vorn_position_down(int position) {
  if (!Started(__func__) || !Within(__func__, "position", position, 1, 4)) return kPageApiRefused;
  core->PositionDown(position);
  return kDone;
}
VORN_EXPORT int vorn_position_up(int position) {
  if (!Started(__func__) || !Within(__func__, "position", position, 1, 4)) return kPageApiRefused;
  core->PositionUp(position);
  return kDone;
}

VORN_EXPORT int vorn_stored_sound_mode() {
  return Started(__func__) ? core->Form().StoredSoundMode() : kPageApiRefused;
}
VORN_EXPORT int vorn_choose_sound_mode(const char* caption) {
  if (!Started(__func__) || !IsText(__func__, "the caption", caption)) return kPageApiRefused;
  return Flag(core->Form().ChooseSoundMode(caption));
}
VORN_EXPORT int vorn_forget_sound_mode() {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().ForgetSoundMode();
  return kDone;
}
VORN_EXPORT int vorn_take_first_run() {
  return Started(__func__) ? Flag(core->Form().TakeFirstRun()) : kPageApiRefused;
}
VORN_EXPORT int vorn_reset_hiscores() {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().ResetHiscores();
  return kDone;
}
VORN_EXPORT int vorn_key_index(int position) {
  if (!Started(__func__) || !Within(__func__, "position", position, 1, 4)) return kPageApiRefused;
  return core->Form().Keys().KeyIndex[size_t(position)];
}
VORN_EXPORT int vorn_accept_move_keys(int k1, int k2, int k3, int k4) {
  if (!Started(__func__) || !AreLetters(__func__, k1, k2, k3, k4)) return kPageApiRefused;
  core->Form().AcceptMoveKeys({0, k1, k2, k3, k4});
  return kDone;
}

VORN_EXPORT int vorn_pad_button_down(int button) {
  if (!Started(__func__) || !IndexOf(__func__, "pad button", button, vorn::kPadButtonCount)) return kPageApiRefused;
  core->Form().PadButtonDown(vorn::PadButton(button));
  return kDone;
}
VORN_EXPORT int vorn_pad_button_up(int button) {
  if (!Started(__func__) || !IndexOf(__func__, "pad button", button, vorn::kPadButtonCount)) return kPageApiRefused;
  core->Form().PadButtonUp(vorn::PadButton(button));
  return kDone;
}
VORN_EXPORT int vorn_pad_lost() {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().PadLost();
  return kDone;
}

VORN_EXPORT int vorn_can_pause() { return Started(__func__) ? Flag(core->Form().CanPause()) : kPageApiRefused; }
VORN_EXPORT int vorn_paused() { return Started(__func__) ? Flag(core->Form().Paused()) : kPageApiRefused; }
VORN_EXPORT int vorn_toggle_pause() {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().TogglePause();
  return kDone;
}
VORN_EXPORT int vorn_can_mute() { return Started(__func__) ? Flag(core->Form().CanMute()) : kPageApiRefused; }
VORN_EXPORT int vorn_muted() { return Started(__func__) ? Flag(core->Form().Muted()) : kPageApiRefused; }
VORN_EXPORT int vorn_set_muted(int muted) {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().SetMuted(muted != 0);
  return kDone;
}
VORN_EXPORT int vorn_pause_inactive() {
  return Started(__func__) ? Flag(core->Form().PauseInactive()) : kPageApiRefused;
}
VORN_EXPORT int vorn_set_pause_inactive(int on) {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().SetPauseInactive(on != 0);
  return kDone;
}
VORN_EXPORT int vorn_window_active(int active) {
  if (!Started(__func__)) return kPageApiRefused;
  if (active != 0) {
    core->Form().FormActivate();
  } else {
    core->Form().FormDeactivate();
  }
  return kDone;
}

VORN_EXPORT int vorn_set_touch_screen(int touch) {
  if (!Created(__func__)) return kPageApiRefused;
  core->SetTouchScreen(touch != 0);
  return kDone;
}
VORN_EXPORT int vorn_vibration() { return Started(__func__) ? Flag(core->Vibration()) : kPageApiRefused; }
VORN_EXPORT int vorn_set_vibration(int on) {
  if (!Started(__func__)) return kPageApiRefused;
  core->SetVibration(on != 0);
  return kDone;
}

VORN_EXPORT int vorn_volume() { return Started(__func__) ? core->Form().Volume() : kPageApiRefused; }
VORN_EXPORT int vorn_set_volume(int percent) {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().SetVolume(percent);
  return kDone;
}
VORN_EXPORT int vorn_speaker() { return Started(__func__) ? int(core->Form().SpeakerModel()) : kPageApiRefused; }
VORN_EXPORT int vorn_set_speaker(int speaker) {
  if (!Started(__func__) || !IndexOf(__func__, "speaker", speaker, vorn::kSpeakerCaptions.size())) {
    return kPageApiRefused;
  }
  core->Form().SetSpeaker(vorn::Speaker(speaker));
  return kDone;
}
VORN_EXPORT float* vorn_sample_buffer(int count) {
  if (!Created(__func__) || !Within(__func__, "count", count, 1, kMaxShapedSamples)) return nullptr;
  sample_buffer.assign(size_t(count), 0.0f);
  return sample_buffer.data();
}
VORN_EXPORT int vorn_shape_sample(int count, int rate) {
  if (!Created(__func__) || !Within(__func__, "count", count, 1, int(sample_buffer.size())) ||
      !Within(__func__, "rate", rate, kMinShapedRate, kMaxShapedRate)) {
    return kPageApiRefused;
  }
  core->ShapeSample(std::span<float>(sample_buffer.data(), size_t(count)), rate);
  return kDone;
}

VORN_EXPORT int vorn_unlit_segments() {
  return Started(__func__) ? core->Form().View().UnlitSegments() : kPageApiRefused;
}
VORN_EXPORT int vorn_set_unlit_segments(int percent) {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().View().SetUnlitSegments(percent);
  return kDone;
}
VORN_EXPORT int vorn_lcd_shadow() {
  return Started(__func__) ? Flag(core->Form().View().LcdShadow()) : kPageApiRefused;
}
VORN_EXPORT int vorn_set_lcd_shadow(int on) {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().View().SetLcdShadow(on != 0);
  return kDone;
}
VORN_EXPORT int vorn_lcd_response() { return Started(__func__) ? core->Form().View().LcdResponse() : kPageApiRefused; }
VORN_EXPORT int vorn_set_lcd_response(int ms) {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().View().SetLcdResponse(ms);
  return kDone;
}

VORN_EXPORT int vorn_repaint_scale(double scale) {
  if (!Started(__func__) || !IsScale(__func__, scale)) return kPageApiRefused;
  core->Form().Repaints().SetScale(scale);
  return kDone;
}
VORN_EXPORT int vorn_repaint_all() {
  if (!Started(__func__)) return kPageApiRefused;
  core->Form().Repaints().NoteAll();
  return kDone;
}
VORN_EXPORT const int* vorn_repaint_take(double now) {
  if (!Started(__func__) || !IsTime(__func__, now)) return nullptr;
  repaint_numbers.assign(1, 0);
  for (const vorn::Rect& area : core->Form().Repaints().Take(now)) {
    repaint_numbers.insert(repaint_numbers.end(), {area.left, area.top, area.right, area.bottom});
    ++repaint_numbers[0];
  }
  return repaint_numbers.data();
}
VORN_EXPORT double vorn_repaint_next_frame(double now) {
  if (!Started(__func__) || !IsTime(__func__, now)) return kPageApiRefused;
  double due = 0;
  return core->Form().Repaints().NextFrame(now, 0, due) ? due : -1.0;
}
VORN_EXPORT int vorn_lcd_plain() { return Started(__func__) ? Flag(core->Form().Lcd().Plain()) : kPageApiRefused; }
VORN_EXPORT const double* vorn_lcd_ink(int control, double now) {
  if (!Started(__func__) || !IsControl(__func__, control) || !IsTime(__func__, now)) return nullptr;
  vorn::LcdInk ink;
  if (!core->Form().Lcd().Ink(Control(control), now, ink)) return nullptr;
  ink_numbers = {double(vorn::PictureOf(*ink.unlit)),
                 ink.unlit_level,
                 double(vorn::PictureOf(*ink.lit)),
                 double(vorn::PictureOf(*ink.fading)),
                 ink.coming,
                 ink.kept,
                 ink.going};
  return ink_numbers.data();
}

VORN_EXPORT const double* vorn_lay_out(double width, double height, double safe_left, double safe_top,
                                       double safe_right, double safe_bottom, int coarse) {
  if (!IsLength(__func__, "width", width, 1) || !IsLength(__func__, "height", height, 1) ||
      !IsLength(__func__, "left inset", safe_left, 0) || !IsLength(__func__, "top inset", safe_top, 0) ||
      !IsLength(__func__, "right inset", safe_right, 0) || !IsLength(__func__, "bottom inset", safe_bottom, 0) ||
      !Within(__func__, "pointer", coarse, 0, 1)) {
    return nullptr;
  }
  const vorn::PageLayout layout =
      vorn::LayOutPage({width, height, safe_left, safe_top, safe_right, safe_bottom, coarse != 0});
  const auto box = [](const vorn::LayoutBox& b) {
    layout_numbers.insert(layout_numbers.end(), {b.left, b.top, b.width, b.height});
  };
  layout_numbers.clear();
  layout_numbers.push_back(double(layout.kind));
  box(layout.canvas);
  box(layout.bar);
  layout_numbers.push_back(double(layout.pieces.size()));
  layout_numbers.push_back(double(layout.targets.size()));
  for (const vorn::FacePiece& piece : layout.pieces) {
    box(piece.source);
    box(piece.place);
    layout_numbers.push_back(double(piece.role));
  }
  for (const vorn::TouchTarget& target : layout.targets) {
    layout_numbers.push_back(double(target.control));
    box(target.area);
  }
  return layout_numbers.data();
}

}  // extern "C"
