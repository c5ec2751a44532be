// The program's icon files: found in the run directory's theme beside the
// program or in an installed tree's theme, sizes in order, too large ones and
// other names left out, on a small tree made afresh for each case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/icon_files.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

constexpr const char* kApp = "org.example.App";

// <root>/prefix/games is the program's folder, <root>/prefix/share/vorn the
// installed data folder.
class IconFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vorn-icons-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    program_ = root_ + "/prefix/games";
    data_ = root_ + "/prefix/share/vorn";
    fs::create_directories(program_);
    fs::create_directories(data_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void Make(const std::string& relative) {
    fs::create_directories(fs::path(root_ + "/" + relative).parent_path());
    std::ofstream(root_ + "/" + relative) << "png";
  }
  // The sizes and paths (relative to the root) found.
  std::vector<std::pair<int, std::string>> Found(int largest = 256) {
    std::vector<std::pair<int, std::string>> found;
    for (const IconFile& f : IconFiles({program_, data_}, kApp, largest)) {
      found.emplace_back(f.size, f.path.substr(f.path.find(root_) == 0 ? root_.size() + 1 : 0));
    }
    return found;
  }

  std::string root_, program_, data_;
};

TEST_F(IconFilesTest, AnInstalledTreeTakesItsPrefixsThemeInOrderOfSize) {
  const std::string theme = "prefix/share/icons/hicolor/";
  for (const char* size : {"48x48", "16x16", "256x256", "512x512", "24x24"}) {
    Make(theme + size + "/apps/" + kApp + ".png");
  }
  Make(theme + "scalable/apps/" + kApp + ".svg");            // not a size
  Make(theme + "32x32/apps/other.png");                      // another program's
  Make(theme + "64x32/apps/" + std::string(kApp) + ".png");  // not square
  const std::vector<std::pair<int, std::string>> expected = {
      {16, theme + "16x16/apps/org.example.App.png"},
      {24, theme + "24x24/apps/org.example.App.png"},
      {48, theme + "48x48/apps/org.example.App.png"},
      {256, theme + "256x256/apps/org.example.App.png"},
  };
  EXPECT_EQ(Found(), expected);
  EXPECT_EQ(Found(48).size(), 3u);
}

TEST_F(IconFilesTest, TheRunDirectorysThemeComesFirstAndNoneGivesNone) {
  EXPECT_TRUE(Found().empty());
  EXPECT_TRUE(IconFiles({}, kApp).empty());
  Make("prefix/share/icons/hicolor/48x48/apps/" + std::string(kApp) + ".png");
  Make("prefix/games/icons/hicolor/32x32/apps/" + std::string(kApp) + ".png");
  const std::vector<std::pair<int, std::string>> expected = {
      {32, "prefix/games/icons/hicolor/32x32/apps/org.example.App.png"}};
  EXPECT_EQ(Found(), expected);
}

}  // namespace
}  // namespace vorn
