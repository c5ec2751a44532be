// FolderWatch on real folders: told of every change, of the folder's
// appearing while it is waited for, and again after it went away.
#include "desktop/qt/folder_watch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "tests/temp_dir.h"

namespace vorn {
namespace {

class FolderWatchTest : public ::testing::Test {
 protected:
  FolderWatchTest() : watch_(QString::fromStdString(folder_.string())) {
    watch_.on_change = [this] { ++changes_; };
  }
  // Waits until one more change has been told.
  bool Told() {
    const int before = changes_;
    return QTest::qWaitFor([&] { return changes_ > before; });
  }

  int argc_ = 1;
  char name_[18] = "folder_watch_test";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication app_{argc_, argv_};
  testing::TempDir dir_{"watch"};
  std::filesystem::path folder_ = dir_.path() / "input";
  FolderWatch watch_;
  int changes_ = 0;
};

TEST_F(FolderWatchTest, WaitsForTheFolderThenTellsEachChange) {
  ASSERT_TRUE(watch_.Watching()) << "the parent is watched while the folder is missing";
  std::filesystem::create_directory(folder_);
  EXPECT_TRUE(Told());
  std::ofstream(folder_ / "event4") << "";
  EXPECT_TRUE(Told());
  std::filesystem::remove(folder_ / "event4");
  EXPECT_TRUE(Told());
  std::filesystem::remove(folder_);
  EXPECT_TRUE(Told());
  std::filesystem::create_directory(folder_);
  EXPECT_TRUE(Told()) << "waited for again";
  std::ofstream(folder_ / "event5") << "";
  EXPECT_TRUE(Told());
}

TEST_F(FolderWatchTest, NothingChangingTellsNothing) {
  QTest::qWait(100);
  EXPECT_EQ(changes_, 0);
}

}  // namespace
}  // namespace vorn
