// The start window: the stored mode, PLAY, the first-run notice and the
// missing-sound-folder error, on a headless main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_title.h"
#include "codecs/bmp.h"
#include "desktop/qt/qt_desktop.h"
#include "desktop/ui/about_form.h"
#include "desktop/ui/splash_form.h"
#include "platform/file_bytes.h"
#include "tests/form_harness.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

using testing::FormHarness;

// The statics are built on the first call, so every test in the process shares one QApplication.
// QApplication keeps a reference to argc and uses argv for as long as it lives, which is why both
// are static as well.
QApplication& App() {
  static int argc = 1;
  static char name[] = "splash_test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  // As the program does first of all.
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  return app;
}

// Records what the start window shows, beeps and ends.
class SplashTest : public ::testing::Test {
 protected:
  // The application must exist before a test builds its first widget, so App() runs first. The
  // hooks capture this fixture, so the destructor puts the previous ones back before the log they
  // write to is gone.
  SplashTest() {
    App();
    previous_ = SetDesktopHooks({[this](const MessageBoxContent& m) { log_.push_back(Describe(m)); },
                                 [](const QUrl&) { return true; }, [this] { log_.push_back("beep"); }});
  }
  ~SplashTest() override { SetDesktopHooks(previous_); }

  // Anything that is not an Error is logged as "custom", so the expected strings tell just these
  // two kinds apart.
  static std::string Describe(const MessageBoxContent& m) {
    return std::string(m.kind == MessageKind::Error ? "error" : "custom") + " [" + m.caption.toStdString() + "] " +
           m.text.toStdString();
  }

  // Runs one start of the program: the splash reads the store, the user
  // picks `mode` (an item index, or -1 to keep what is shown) and presses PLAY.
  void Start(FormHarness& h, int mode) {
    TSplashForm splash(h.form, QString());
    splash.quit = [this](int status) { log_.push_back("quit " + std::to_string(status)); };
    splash.show_main_window = [this] { log_.push_back("main window"); };
    if (mode >= 0) {
      splash.CB_Sound()->setCurrentIndex(mode);
      splash.CB_SoundChange();
    }
    if (splash.Puls_Play()->isEnabled()) splash.Puls_PlayClick();
  }

  // The marker "<missing>" keeps a name that was never stored apart from one stored with some
  // value.
  std::string Stored(const char* name) {
    std::string text;
    return store_.GetText(name, text) ? text : "<missing>";
  }

  MemorySettingsStore store_;
  std::vector<std::string> log_;
  DesktopHooks previous_;
};

TEST_F(SplashTest, StoredModePreselectsOrLeavesPlayDisabled) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    QString shown;
    bool play_enabled;
  };
  // The items have the indexes 0 to 2. A number outside that range, text that is no number and an
  // absent entry all have to end the same way, with nothing selected and PLAY disabled.
  const Case cases[] = {
      {nullptr, "", false}, {"0", "Windows MM", true}, {"1", "DirectSound", true}, {"2", "(no sound)", true},
      {"7", "", false},     {"-1", "", false},         {"x", "", false},
  };
  for (const Case& c : cases) {
    MemorySettingsStore store;
    if (c.stored != nullptr) store.PutText("SoundMode", c.stored);
    FormHarness h(store);
    TSplashForm splash(h.form, QString());
    EXPECT_EQ(splash.CB_Sound()->currentText(), c.shown) << (c.stored ? c.stored : "none");
    EXPECT_EQ(splash.Puls_Play()->isEnabled(), c.play_enabled) << (c.stored ? c.stored : "none");
    // Without a valid stored mode, picking an item must be enough to enable PLAY.
    if (!c.play_enabled) {
      splash.CB_Sound()->setCurrentIndex(1);
      splash.CB_SoundChange();
      EXPECT_TRUE(splash.Puls_Play()->isEnabled());
    }
  }
}

TEST_F(SplashTest, NoSoundStartsWithoutTouchingTheLibraryAndNoticeComesOnce) {
  FormHarness h(store_);
  Start(h, 2);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "beep",
                      "custom [Vorn (Orbanta) Simulator] This game lacks the instructions manual browser. If you own "
                      "the actual one, please contact me!",
                      "main window"}));
  EXPECT_TRUE(h.sound_library.Calls().empty());
  EXPECT_FALSE(h.form.Sound().SoundOn());
  EXPECT_EQ(Stored("SoundMode"), "2");
  EXPECT_EQ(Stored("FirstRun"), "1");

  // Clearing the log limits the next check to the second start. That start finds FirstRun as "1"
  // and must go straight to the main window.
  log_.clear();
  FormHarness next_run(store_);
  Start(next_run, -1);  // "(no sound)" is preselected now
  EXPECT_EQ(log_, std::vector<std::string>{"main window"});
}

TEST_F(SplashTest, FirstRunOtherThanOneShowsTheNoticeAgain) {
  store_.PutText("FirstRun", "2");
  FormHarness h(store_);
  Start(h, 0);
  // Stops the test before log_[0] is read from an empty log. The three entries are the beep, the
  // notice and the main window.
  ASSERT_EQ(log_.size(), 3u);
  EXPECT_EQ(log_[0], "beep");
  EXPECT_EQ(Stored("FirstRun"), "1");
  EXPECT_TRUE(h.form.Sound().SoundOn());
  EXPECT_EQ(h.form.Sound().LaneSound(4), h.form.Sound().SampleSE());
  EXPECT_EQ(Stored("SoundMode"), "0");
}

// The box as it always was; the file is named on standard error and the
// program ends with a status that tells of the failure.
TEST_F(SplashTest, MissingSoundFolderReportsTheErrorStoresNoChoiceAndEnds) {
  FormHarness h(store_, {"NE.WAV", "SW.WAV", "SE.WAV", "Point.wav", "Miss.wav", "Over.wav"});
  ::testing::internal::CaptureStderr();
  Start(h, 1);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("Vorn: ./SOUND/NW.WAV is missing or damaged: the sound cannot start.\n"), std::string::npos)
      << printed;
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "error [Error] Sound folder unproperly installed. Read instructions then reinstall.", "quit 1"}));
  EXPECT_EQ(Stored("SoundMode"), "-1");
  EXPECT_EQ(Stored("FirstRun"), "<missing>") << "no notice after a failed start";
  // The loads were all made, with the output of "DirectSound".
  const std::vector<std::string>& calls = h.sound_library.Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[1], "FSOUND_SetOutput(2)");

  log_.clear();
  FormHarness next_run(store_);
  TSplashForm splash(next_run.form, QString());
  EXPECT_FALSE(splash.Puls_Play()->isEnabled()) << "the next start asks again";
}

// The dialogs' pictures are read as every picture is: one that cannot be
// read is named on standard error as the main window's are, and the window
// shows without it.
TEST_F(SplashTest, ADialogPictureThatCannotBeReadIsNamedOnStandardError) {
  enum class Damage { Missing, Garbage, Folder };
  struct Case {
    const char* picture;
    Damage damage;
  };
  const Bytes good =
      EncodeBmp(Picture(4, 4, PictureKind::Bitmap8, std::vector<uint32_t>(16, 0xFF204080u)), BmpDepth::Eight).value();
  for (const Case& c :
       {Case{"Im_Piccina", Damage::Missing}, Case{"Im_Piccina", Damage::Garbage}, Case{"Im_Piccina", Damage::Folder},
        Case{"Im_Foto", Damage::Missing}, Case{"Im_Foto", Damage::Garbage}}) {
    SCOPED_TRACE(std::string(c.picture) + " damage " + std::to_string(int(c.damage)));
    testing::TempDir folder("dialog-pictures");
    const std::string broken = (folder.path() / (std::string(c.picture) + ".jpg")).string();
    for (const char* name : {"Im_Piccina", "Im_Foto"}) {
      const std::string path = (folder.path() / (std::string(name) + ".jpg")).string();
      if (path != broken) {
        ASSERT_TRUE(WriteFileBytes(path, good).ok());
      }
    }
    if (c.damage == Damage::Garbage) {
      ASSERT_TRUE(WriteFileBytes(broken, Bytes(300, 0x5A)).ok());
    }
    if (c.damage == Damage::Folder) std::filesystem::create_directory(broken);
    FormHarness h(store_);
    ::testing::internal::CaptureStderr();
    const bool splash = std::string(c.picture) == "Im_Piccina";
    QPixmap shown;
    if (splash) {
      TSplashForm form(h.form, QString::fromStdString(folder.path().string()));
      shown = form.findChild<QLabel*>(QStringLiteral("Im_Piccina"))->pixmap();
    } else {
      TAboutForm about(folder.path().string());
      shown = about.findChild<QLabel*>(QStringLiteral("Im_Foto"))->pixmap();
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(printed.rfind("Vorn: ", 0), 0u) << printed;
    EXPECT_NE(printed.find(broken), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  }
}

}  // namespace
}  // namespace vorn
