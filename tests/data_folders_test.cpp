// The program's data folders: which of the working directory, the folder
// beside the program and an installed tree's data folder a name is read
// from, on a small tree made afresh for each case.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_folders.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kInstalledData = "../share/vorn";

// <root>/work is the working directory, <root>/prefix/games the program's
// folder and <root>/prefix/share/vorn the installed data folder.
class DataFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vorn-data-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    previous_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Makes the tree afresh with `files` (relative to the root) in it.
  void MakeTree(const std::vector<const char*>& files) {
    fs::current_path(root_);
    fs::remove_all(root_ / "work");
    fs::remove_all(root_ / "prefix");
    for (const char* folder : {"work", "prefix/games", "prefix/share/vorn"}) fs::create_directories(root_ / folder);
    for (const char* file : files) {
      fs::create_directories((root_ / file).parent_path());
      std::ofstream(root_ / file) << "x";
    }
    fs::current_path(root_ / "work");
  }
  std::string At(const char* path) const { return (root_ / path).string(); }
  DataFolders Folders() const { return DataFoldersOf(At("prefix/games"), kInstalledData); }

  fs::path root_;
  fs::path previous_;
};

TEST_F(DataFoldersTest, TheProgramsOwnFolderThenTheInstalledDataFolder) {
  EXPECT_THAT(Folders(), ElementsAre(At("prefix/games"), At("prefix/share/vorn")));
  EXPECT_THAT(DataFoldersOf(At("prefix/games"), "."), ElementsAre(At("prefix/games"), At("prefix/games")));
  EXPECT_THAT(DataFoldersOf("", kInstalledData), IsEmpty());
}

TEST_F(DataFoldersTest, WorkingDirectoryFilesAreReadThereFirst) {
  struct Case {
    const char* what;
    std::vector<const char*> files;
    const char* name;
    std::string found;
  };
  const Case cases[] = {
      {"in the working directory", {"work/readme.txt", "prefix/share/vorn/readme.txt"}, "readme.txt", "readme.txt"},
      {"installed only", {"prefix/share/vorn/readme.txt"}, "readme.txt", At("prefix/share/vorn/readme.txt")},
      {"beside the program before installed",
       {"prefix/games/readme.txt", "prefix/share/vorn/readme.txt"},
       "readme.txt",
       At("prefix/games/readme.txt")},
      {"nowhere", {"prefix/share/vorn/readme.txt"}, "whatsnew.txt", "whatsnew.txt"},
      {"an installed sound folder",
       {"prefix/share/vorn/SOUND/NW.WAV"},
       "./SOUND/NW.WAV",
       At("prefix/share/vorn/SOUND/NW.WAV")},
      {"the working directory's sound folder, even without the file",
       {"work/SOUND/NE.WAV", "prefix/share/vorn/SOUND/NW.WAV"},
       "./SOUND/NW.WAV",
       "./SOUND/NW.WAV"},
      {"no sound folder anywhere", {"prefix/share/vorn/readme.txt"}, "./SOUND/NW.WAV", "./SOUND/NW.WAV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeTree(c.files);
    EXPECT_EQ(FindWorkingFile(Folders(), c.name), c.found);
    EXPECT_EQ(FindWorkingFile({}, c.name), c.name);
  }
}

TEST_F(DataFoldersTest, TheProgramsOwnFilesAreNeverReadFromTheWorkingDirectory) {
  struct Case {
    const char* what;
    std::vector<const char*> files;
    std::string found;
  };
  const Case cases[] = {
      {"beside the program before installed",
       {"prefix/games/pictures/Im_Base.jpg", "prefix/share/vorn/pictures/Im_Base.jpg"},
       At("prefix/games/pictures")},
      {"installed",
       {"work/pictures/Im_Base.jpg", "prefix/share/vorn/pictures/Im_Base.jpg"},
       At("prefix/share/vorn/pictures")},
      {"nowhere but the working directory: beside the program",
       {"work/pictures/Im_Base.jpg"},
       At("prefix/games/pictures")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeTree(c.files);
    EXPECT_EQ(FindProgramFile(Folders(), "pictures"), c.found);
  }
  EXPECT_EQ(FindProgramFile({}, "pictures"), "pictures");
}

}  // namespace
}  // namespace vorn
