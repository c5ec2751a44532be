// TSplashForm: the start window with the sound-mode choice and PLAY.
//
// Shown at start-up, before the main window is on the screen. Its creation
// preselects the stored sound mode (TForm1::StoredSoundMode: the main window
// must have opened the store first); PLAY stays disabled until a mode is
// chosen. PLAY hands the chosen caption to TForm1::ChooseSoundMode, which
// stores the mode and starts the sound; then it reports the missing sound
// folder (the box, with the file named on standard error by the sample
// set) and ends the program with kSoundMissingStatus, or hides this window
// for the rest of the run, shows the first-run notice when
// TForm1::TakeFirstRun says so and brings the main window to the centre of
// the screen. The window has no close button; if the desktop closes it
// anyway, the program ends (status 0). TForm1 must outlive the window.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

#include "app/Unit1.h"

namespace vorn {

// The two links the splash shows and opens.
inline constexpr const char* kWebSite = "https://vorn.example.org/";
inline constexpr const char* kContactMail = "mailto:vorn@example.org";
// The program's exit status when PLAY finds the sound folder missing.
inline constexpr int kSoundMissingStatus = 1;

class TSplashForm : public QWidget {
  Q_OBJECT

 public:
  // `picture_folder` holds Im_Piccina.jpg, the small picture of the handheld
  // (on a screen of another pixel ratio drawn at that ratio, dialog_picture.h).
  TSplashForm(TForm1& form, const QString& picture_folder);

  // Ends the program (stops the event loop) with an exit status: 0 when
  // the desktop closes the window, kSoundMissingStatus after the missing
  // sound folder's error; replaced by tests.
  std::function<void(int status)> quit;
  // Brings the main window to the centre of the screen and activates it.
  std::function<void()> show_main_window;

  void FormCreate();
  void CB_SoundChange();
  void La_HttpClick();
  void La_EmailClick();
  void Puls_PlayClick();

  // True once PLAY has run: the window is never shown again.
  bool Played() const { return played_; }

  QComboBox* CB_Sound() const { return cb_sound_; }
  QPushButton* Puls_Play() const { return puls_play_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TForm1& form_;
  QComboBox* cb_sound_;
  QPushButton* puls_play_;
  bool played_ = false;
};

}  // namespace vorn
