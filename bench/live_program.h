// LiveProgram: the program's windows and services, built in the order and
// the way app/Vorn.cpp builds them, for benchmarks that run the real program
// in-process (its start-up, its play in a real X server).
//
// Construct it after the QApplication. As in the program, the start window is
// shown and, on X11, the main window waits off the screen. Play() then does
// what a returning user does at the start window: chooses a sound mode and
// PLAY (the first-run notice is marked as already seen). The settings go to
// $XDG_CONFIG_HOME: whoever starts a benchmark points it at a temporary
// folder. Pictures come from `run_dir`/pictures; the sounds from SOUND/ in
// the working directory, as for the program.
#pragma once

#include <memory>
#include <string>

#include "app/Unit1.h"
#include "app/qt/main_window.h"
#include "input/keys_form.h"
#include "platform/qt/scheduler_driver.h"
#include "platform/qt/widget_window_host.h"
#include "platform/sdl_sound_library.h"
#include "platform/time_of_day.h"
#include "ui/about_form.h"
#include "ui/popup_menu.h"
#include "ui/splash_form.h"

namespace vorn::bench {

// The items of the start window's sound list.
enum SoundChoice { kWindowsMM = 0, kDirectSound = 1, kNoSound = 2 };

class LiveProgram {
 public:
  explicit LiveProgram(const std::string& run_dir);
  LiveProgram(const LiveProgram&) = delete;
  LiveProgram& operator=(const LiveProgram&) = delete;

  void Play(SoundChoice choice);

  Scheduler scheduler;
  SchedulerDriver driver{scheduler};
  SystemTimeOfDay time_of_day;
  WidgetWindowHost host;
  SdlSoundLibrary sound_library;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<TSplashForm> splash;
  std::unique_ptr<TAboutForm> about;
  std::unique_ptr<TKeysForm> keys;
  std::unique_ptr<PopupMenu> menu;
};

}  // namespace vorn::bench
