// Program: the program's services and windows, built in their order: the
// main window first (its creation opens the settings store the others read),
// then the start window, shown centred, the About and Keys dialogs and the
// menu. The main window waits hidden until PLAY, then opens where it last
// stood when that place is on one of the screens, else centred
// (platform/window_place.h); dialogs open centred over it. The entry point and the benchmarks build the program through
// this one class, so what is measured is what runs.
//
// Construct it after the QApplication and keep it until the event loop has
// ended. Pictures are read from `picture_folder` (a control whose file cannot
// be read gets no picture, and the reason is printed); sounds, as always,
// from SOUND/ in the working directory, and readme.txt and whatsnew.txt
// opened from there, each taken from the program's data folders where the
// working directory has none (desktop/qt/program_data.h); settings from the
// user's store, and every game's replay kept beside it (ReplayFiles).
// While a sound mode is in use the audio device is closed after a stretch of
// silence (kSoundIdleClose) and opened again by the next cue, so that a
// program showing the clock for hours does not keep the mixer running; with
// no device open nothing looks for silence (SoundIdleClose).
// The game controller plays from the start (PadDriver); when SDL cannot
// open its game-controller layer the program plays without one.
// Close() ends the program as the main window's close does, from any window
// or none on the screen.
#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "desktop/main/main_window.h"
#include "desktop/main/pad_driver.h"
#include "desktop/main/sound_idle_close.h"
#include "desktop/qt/program_data.h"
#include "desktop/qt/qt_desktop.h"
#include "desktop/qt/replay_files.h"
#include "desktop/qt/scheduler_driver.h"
#include "desktop/qt/widget_window_host.h"
#include "desktop/sdl/sdl_sound_library.h"
#include "desktop/ui/about_form.h"
#include "desktop/ui/keys_form.h"
#include "desktop/ui/popup_menu.h"
#include "desktop/ui/splash_form.h"
#include "platform/time_of_day.h"

namespace vorn {

// The pictures of the controls, loaded from a folder of picture files.
PictureProvider PicturesFromFolder(const std::string& folder);

inline constexpr std::chrono::milliseconds kSoundIdleClose{5000};

class Program {
 public:
  explicit Program(const QString& picture_folder);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The main window's close handling (the sound released), then the end of
  // the event loop with status 0. Call it from the event loop.
  void Close();

  const DataFolders data_folders = ProgramDataFolders();
  Scheduler scheduler;
  SystemTimeOfDay time_of_day;
  WidgetWindowHost host;
  QtDesktop desktop;
  SdlSoundLibrary sound_library{data_folders};
  ReplayFiles replay_files;
  std::unique_ptr<TForm1> form;
  // Drives the main window's virtual time (made right after it).
  std::unique_ptr<SchedulerDriver> driver;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<TSplashForm> splash;
  std::unique_ptr<TAboutForm> about;
  std::unique_ptr<TKeysForm> keys;
  std::unique_ptr<PopupMenu> menu;
  std::unique_ptr<PadDriver> pad;  // null without a game-controller layer

 private:
  SoundIdleClose sound_idle_close_{sound_library, kSoundIdleClose};
};

}  // namespace vorn
