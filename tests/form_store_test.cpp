// Start-up of the main window on the real settings file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/qt/qsettings_store.h"
#include "tests/form_harness.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// TForm1 on a QSettingsStore in the configuration folder of the test.
struct FileFormHarness : testing::FormHarness {
  FileFormHarness() : FormHarness(OpenSettings([] { return std::make_unique<QSettingsStore>(); })) {}
};

fs::path ConfigHome() { return fs::path(std::getenv("XDG_CONFIG_HOME")); }

TEST(FormStoreTest, FirstStartWritesTheFourKeysAndNoBestScore) {
  fs::remove_all(ConfigHome() / "Tarvelle");
  { FileFormHarness h; }
  QSettings file(QString::fromStdString((ConfigHome() / "Tarvelle" / "Vorn.ini").string()), QSettings::IniFormat);
  EXPECT_EQ(file.value("Key1").toString(), "17");
  EXPECT_EQ(file.value("Key2").toString(), "16");
  EXPECT_EQ(file.value("Key3").toString(), "1");
  EXPECT_EQ(file.value("Key4").toString(), "12");
  EXPECT_EQ(file.allKeys().size(), 4) << file.allKeys().join(",").toStdString();
}

TEST(FormStoreTest, BestScoreStoredAtAGameOverComesBackAtTheNextStart) {
  fs::remove_all(ConfigHome() / "Tarvelle");
  {
    FileFormHarness h;
    h.form.State().GameMode = kModeGameA;
    h.form.State().Score = 137;
    h.form.GameCore().ProcOver();
  }
  FileFormHarness next;
  EXPECT_EQ(next.form.State().HiscoreA, 137);
  EXPECT_EQ(next.form.State().HiscoreB, 0);
}

TEST(FormStoreTest, StartUpCompletesWhenTheStoreCannotBeWritten) {
  // The configuration "folder" is a file: nothing can be created below it.
  const fs::path blocker = ConfigHome() / "blocked";
  std::ofstream(blocker) << "not a folder";
  const std::string saved = std::getenv("XDG_CONFIG_HOME");
  setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);
  {
    FileFormHarness h;
    EXPECT_EQ(h.form.Keys().KeyCode[2], 'P');
    EXPECT_EQ(h.form.Controls()[Puls_SE].Hint, "Use key L");
    EXPECT_EQ(h.form.State().GameMode, kModeLit);
    EXPECT_TRUE(h.form.Groups().EnemyImg[4][5]->Visible());
    h.form.Settings().WriteInteger("HiScoreB", 55);
    EXPECT_EQ(h.form.Settings().ReadInteger("HiscoreB", 0), 55) << "the run goes on with the value in memory";
  }
  setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace vorn
