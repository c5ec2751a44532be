// TForm1: the main window's logic, without any widget.
//
// TForm1 owns the 75 picture controls, the segment groups, the game state,
// the nine timers, the random source, the sample set, the move-key data, the
// view settings with the face's place in the window (FaceView: pointer
// positions arrive through it) and the settings store it opens in
// FormCreate; the scheduler, the time of day,
// the sound library and the real window (WindowHost) belong to the caller and
// must outlive it. The Qt view beside it only forwards mouse and
// key events to the surface and these handlers, and paints the surface.
// Creation does nothing visible: the caller runs FormCreate once, as the
// window is created, before any other window of the program exists.
#pragma once

#include <functional>
#include <memory>

#include "app/key_data.h"
#include "app/view_settings.h"
#include "display/main_controls.h"
#include "display/segments.h"
#include "game/game.h"
#include "game/game_state.h"
#include "game/game_timers.h"
#include "game/random.h"
#include "input/move_keys.h"
#include "platform/face_view.h"
#include "platform/scheduler.h"
#include "platform/settings_store.h"
#include "platform/time_of_day.h"
#include "platform/sound_library.h"
#include "platform/window_host.h"
#include "sound/sample_set.h"

namespace vorn {

// Where TForm1 gets what lives outside it.
struct Form1Services {
  Scheduler& scheduler;
  const TimeOfDaySource& time_of_day;
  WindowHost& window;
  SoundLibrary& sound_library;
  // Opens the settings store (called once, by FormCreate).
  std::function<std::unique_ptr<SettingsStore>()> open_settings;
  // Gives each control its picture (called once, at construction).
  PictureProvider pictures;
};

class TForm1 {
 public:
  explicit TForm1(Form1Services services);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Window handlers.
  void FormCreate();
  void FormActivate();
  void FormClose();
  void FormKeyDown(uint16_t key) { move_keys_.FormKeyDown(key); }
  void FormKeyUp(uint16_t key) { move_keys_.FormKeyUp(key); }

  // The drag handlers shared by the seven drag controls. A drag moves the
  // window by the pointer's own motion in window pixels, at any zoom, and
  // never in full screen.
  void Im_BaseMouseDown(TImage& sender, TMouseButton button, TShiftState shift, int x, int y);
  void Im_BaseMouseMove(TImage& sender, TShiftState shift, int x, int y);

  MainControls& Controls() { return controls_; }
  Segments& Groups() { return groups_; }
  GameState& State() { return state_; }
  GameTimers& Timers() { return timers_; }
  RandomSource& Random() { return random_; }
  SampleSet& Sound() { return sound_; }
  Game& GameCore() { return game_; }
  KeyData& Keys() { return keys_; }
  SettingsStore& Settings() { return *settings_; }
  WindowHost& Window() { return services_.window; }
  FaceView& Face() { return face_; }
  ViewSettings& View() { return view_; }
  // Names of controls whose picture could not be loaded.
  const std::vector<std::string>& MissingPictures() const { return missing_pictures_; }

  // Shows the splash window (at the first activation).
  std::function<void()> show_splash;

  bool FirstActivate = true;
  int32_t DragX = 0;
  int32_t DragY = 0;

 private:
  void AttachHandlers();

  Form1Services services_;
  MainControls controls_;
  Segments groups_;
  GameState state_;
  GameTimers timers_;
  RandomSource random_;
  SampleSet sound_;
  KeyData keys_;
  Game game_;
  MoveKeys move_keys_;
  std::unique_ptr<SettingsStore> settings_;
  std::vector<std::string> missing_pictures_;
  FaceView face_{controls_.Surface()};
  ViewSettings view_;
  int grasp_x_ = 0;  // the pressed point in window pixels
  int grasp_y_ = 0;
};

}  // namespace vorn
