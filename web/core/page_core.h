// PageCore: the program's main window as the browser edition runs it.
//
// PageCore owns one TForm1 (the main window's logic, with the game, the nine
// timers and the random source) and everything it needs that lives outside
// it: the virtual-time scheduler, the computer's time of day, a window that
// is only numbers (a page has no window to move), a desktop that opens
// nothing, the page's sound library and store. Controls hold plain pictures
// named after their control (display/plain_pictures.h): the page draws each
// control's art itself and is told what each shows (PageEvents), which must
// outlive the core.
//
// The page drives it as the desktop's event loop does: it puts the stored
// values in, calls StartUp once, then moves time on with AdvanceTo, the
// page's real time (each due timer fires once, however late; while a replay
// is watched, the replay's time at its speed: the main window's ClockDriven
// side, app/Unit1.h), always before it hands over an input, so that every
// event that fell due before the input has fired first. NextDue tells when
// to call again.
//
// Inputs: pointer presses and releases in window coordinates go to the
// picture controls as the mouse's do, with one difference a page needs (it
// has no window to drag): a left press on one of the four red move buttons
// acts as its position's key, held until that pointer is released. Keys
// come by key code (65 "A" .. 90 "Z"), or by position (1 NW .. 4 SE) for
// touch: a position's key is the key code the main window tests for it (none
// while its KeyCode is 0). Gamepad buttons, the pause, the options and the
// view settings are the main window's own commands (Form()).
//
// Vibration is the page's own option (the desktop has none): a touch on a
// move button vibrates the device while it is on. It is kept in the store as
// kVibration under the store's rule for options: on only when it holds 1;
// any other number is off; when it holds no number (missing, or text that is
// none) it is on where the device has a touch screen, as the page says
// (SetTouchScreen). It is read from the store each time, so what another
// tab chose holds here too.
//
// The page paints as the main window's repaint policy says (Form().
// Repaints(), render/repaint_policy.h): told that something is due, it
// takes the areas to paint at its next frame, on its own clock, and draws
// each segment as the LCD's model says (Form().Lcd(): its looks follow the
// view settings); while segments turn it paints again when the policy's
// next frame is due.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "app/Unit1.h"
#include "web/core/page_events.h"
#include "web/core/page_sound_library.h"
#include "web/core/page_store.h"

namespace vorn {

// The control whose art a plain picture is (its Source), kNoPicture for the
// empty picture; the control whose art `control` shows.
int PictureOf(const Picture& picture);
int PictureOf(const TImage& control);

// The longest name or text a page's store holds that the program wrote:
// names are short words (platform/settings_names.h), values 32-bit integers
// as decimal text; room to spare for a value edited by hand (" 42 ").
constexpr size_t kLongestStored = 64;

class PageCore {
 public:
  explicit PageCore(PageEvents& page);
  PageCore(const PageCore&) = delete;
  PageCore& operator=(const PageCore&) = delete;

  // A value the page's store holds, as text, under `name`: before StartUp,
  // what localStorage held; later, what another tab wrote there. A name or
  // text longer than kLongestStored characters is none that any copy of the
  // program wrote: such a name is left out, such a text reads as missing
  // (held as the empty text, so that the next write of the name replaces
  // it).
  void PutStored(std::string_view name, std::string text);
  // The main window's creation (FormCreate): reads the store, lights every
  // segment. Called once.
  void StartUp();

  void AdvanceTo(Millis time) { form_.RunTo(time); }
  // The real time of the next thing due; false when nothing is.
  bool NextDue(Millis& due) const { return form_.NextDue(due); }

  // `pointer` tells apart pointers held at once (touches).
  void PointerDown(int pointer, TMouseButton button, int x, int y);
  void PointerUp(int pointer, TMouseButton button, int x, int y);
  void KeyDown(uint16_t key) { form_.FormKeyDown(key); }
  void KeyUp(uint16_t key) { form_.FormKeyUp(key); }
  void PositionDown(int position);
  void PositionUp(int position);

  // Whether the device has a touch screen: what Vibration is when the store
  // holds no choice. False until the page says.
  void SetTouchScreen(bool touch_screen) { touch_screen_ = touch_screen; }
  bool Vibration();
  // Stores the choice (the page is told: StoreWritten).
  void SetVibration(bool on);

  // One sample as the page decoded it, shaped in place as the speaker chosen
  // now says (PageSoundLibrary::Shape).
  void ShapeSample(std::span<float> samples, int rate) const { sound_.Shape(samples, rate); }

  TForm1& Form() { return form_; }

 private:
  // The key code of position 1..4; 0 for none.
  uint16_t PositionKey(int position);

  PageEvents& page_;
  Scheduler scheduler_;
  SystemTimeOfDay time_of_day_;
  HeadlessWindowHost window_;
  HeadlessDesktop desktop_;
  PageSoundLibrary sound_;
  MemorySettingsStore stored_;
  PageStore store_{stored_, page_};  // the page's own options' writes
  TForm1 form_;
  // The position each pointer holds down on a move button.
  std::map<int, int> held_positions_;
  bool touch_screen_ = false;
};

}  // namespace vorn
