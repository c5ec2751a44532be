// Opening a file or a link through the desktop's real services on X11 (no
// hooks): the default program gets the file's URL, or the link, as one plain
// argument, nothing in a name or link full of shell characters is ever run,
// and xdg-open's exit status tells what came of opening a file. The default
// program here is a stand-in "xdg-open", first on PATH, that notes its
// arguments and exits with the status the test chose. Runs in a private Xvfb
// (desktop_open_e2e).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/qt/qt_desktop.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// One folder for the whole suite: Qt finds the default program once and
// keeps its path. Each test gets an empty working folder "work" in it.
class DesktopOpenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/vorn-open-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    dir_ = pattern;
    fs::create_directory(dir_ / "bin");
    const fs::path opener = dir_ / "bin" / "xdg-open";
    const std::string record = Record().string();
    std::ofstream(opener) << "#!/bin/sh\n{ printf '%s\\n' \"$#\"; printf '%s\\n' \"$@\"; } > '" << record << ".new'\n"
                          << "mv '" << record << ".new' '" << record << "'\n"
                          << "exit $(cat '" << ExitStatusFile().string() << "' 2>/dev/null || echo 0)\n";
    fs::permissions(opener, fs::perms::owner_all);
    const std::string path = (dir_ / "bin").string() + ":" + std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    static int argc = 1;
    static char name[] = "desktop_open_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    SetDesktopHooks({});
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
    fs::remove(ExitStatusFile());
    previous_ = fs::current_path();
    fs::remove_all(dir_ / "work");
    fs::create_directory(dir_ / "work");
    fs::current_path(dir_ / "work");
  }
  void TearDown() override { fs::current_path(previous_); }

  static fs::path Record() { return dir_ / "opened.txt"; }
  // Holds the exit status of the stand-in; 0 when missing.
  static fs::path ExitStatusFile() { return dir_ / "status.txt"; }

  // Opens `path` and waits, up to 10 s, for what came of it.
  static std::optional<OpenResult> OpenAndWait(const std::string& path) {
    QObject context;
    QEventLoop loop;
    std::optional<OpenResult> result;
    OpenFile(QString::fromStdString(path), context, [&](OpenResult r) {
      result = r;
      loop.quit();
    });
    if (!result) {
      QTimer::singleShot(10000, &loop, &QEventLoop::quit);
      loop.exec();
    }
    return result;
  }

  // The arguments the stand-in was started with: their count, then each.
  static std::vector<std::string> Opened() {
    for (int i = 0; i < 200 && !fs::exists(Record()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(Record());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::error_code ignored;
    fs::remove(Record(), ignored);
    return lines;
  }

  static inline fs::path dir_;
  fs::path previous_;
};

TEST_F(DesktopOpenTest, FileNameWithShellCharactersIsOneArgument) {
  const std::string name = "a;touch ran1 $(touch ran2) `touch ran3` 'q' \"d\" | > ran4 & -x.txt";
  std::ofstream(dir_ / "work" / name) << "text";
  ASSERT_EQ(OpenAndWait((dir_ / "work" / name).string()), OpenResult::Opened);
  const std::vector<std::string> opened = Opened();
  ASSERT_EQ(opened.size(), 2u) << "not one argument";
  EXPECT_EQ(opened[0], "1");
  EXPECT_EQ(QUrl(QString::fromStdString(opened[1])).toLocalFile().toStdString(), (dir_ / "work" / name).string());
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir_ / "work")) files.push_back(entry.path().filename());
  EXPECT_THAT(files, ElementsAre(name)) << "something in the name was run";
}

TEST_F(DesktopOpenTest, LinksWithShellCharactersAreOneArgument) {
  for (const char* link : {"https://example.org/vorn?a=1&b=$(touch%20ran1);touch%20ran2",
                           "mailto:someone@example.org?subject=$(touch%20ran3)&body=a;b"}) {
    ASSERT_TRUE(OpenLink(link)) << link;
    const std::vector<std::string> opened = Opened();
    ASSERT_EQ(opened.size(), 2u) << link;
    EXPECT_EQ(opened[0], "1");
    EXPECT_EQ(QUrl(QString::fromStdString(opened[1])), QUrl(link)) << opened[1];
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "work")) << "something in a link was run";
}

// xdg-open's exit statuses (those of xdg-utils) and what they mean here.
TEST_F(DesktopOpenTest, ExitStatusOfXdgOpenTellsWhatCameOfIt) {
  struct Case {
    int status;
    OpenResult result;
  };
  for (const Case& c : {Case{0, OpenResult::Opened}, Case{2, OpenResult::NotFound}, Case{3, OpenResult::NoProgram},
                        Case{4, OpenResult::NoProgram}}) {
    std::ofstream(ExitStatusFile()) << c.status << "\n";
    EXPECT_EQ(OpenAndWait((dir_ / "work" / "readme.txt").string()), c.result) << "exit status " << c.status;
    EXPECT_EQ(Opened().size(), 2u) << "exit status " << c.status;
  }
}

}  // namespace
}  // namespace vorn
