// The keys dialog's clash rule, as every front end applies it.
#include <gtest/gtest.h>

#include "input/key_clash.h"

namespace vorn {
namespace {

TEST(KeyClashTest, ListsSharingALetterWithAnotherClash) {
  struct Case {
    const char* name;
    std::array<int32_t, 5> shown;
    std::array<bool, 5> clashing;
  };
  const Case cases[] = {
      {"four letters", {0, 17, 16, 1, 12}, {false, false, false, false, false}},
      {"upper-left on P", {0, 16, 16, 1, 12}, {false, true, true, false, false}},
      {"three on A", {0, 1, 16, 1, 1}, {false, true, false, true, true}},
      {"two pairs", {0, 5, 9, 9, 5}, {false, true, true, true, true}},
      {"two lists showing nothing", {0, 0, 16, 0, 12}, {false, true, false, true, false}},
      {"one list showing nothing", {0, 0, 16, 1, 12}, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClashingLists(c.shown), c.clashing);
  }
}

}  // namespace
}  // namespace vorn
