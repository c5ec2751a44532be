// The catalogue, the segment groups and the whole-display operations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "display/main_controls.h"
#include "display/segments.h"
#include "tests/test_pictures.h"

namespace vorn {
namespace {

// Checks the table of controls and the grouped segments that are lit, cleared and moved on the
// display. The fixture loads test pictures into controls_ and then binds groups_ to it, so tests
// act through groups_ and read the outcome back from controls_. LitSegments judges a segment by
// its visibility, while Readout judges a digit position by the picture it carries, because a blank
// position stays visible.
class DisplayTest : public ::testing::Test {
 protected:
  DisplayTest() {
    controls_.LoadPictures(testing::CataloguePicture);
    controls_[Im_Miss3].SetPicture(controls_[Im_Miss2].GetPicture());
    groups_.Bind(controls_);
  }

  // Names of every visible control that is an LCD segment (not the face, a
  // button, an empty area, a digit position or a glyph source).
  std::set<std::string> LitSegments() const {
    std::set<std::string> lit;
    // The scan relies on id order: the face and the buttons come before Im_Alarm1 and so never
    // count as lit. A control placed after it counts as a segment unless the test below skips it.
    for (size_t i = Im_Alarm1; i < kControlCount; ++i) {
      const auto id = ControlId(i);
      if (id == Im_SchermoTop || (id >= Im_Num0 && id <= Im_Num9) || id == Im_NumPos1 || id == Im_NumPos2 ||
          id == Im_NumPos3 || id == Im_NumPos4) {
        continue;
      }
      if (controls_[id].Visible()) lit.insert(controls_[id].Name());
    }
    return lit;
  }

  // The digit each position shows, '-' for blank.
  std::string Readout() const {
    std::string shown;
    for (int p = 1; p <= 4; ++p) {
      char c = '-';
      for (int d = 0; d <= 9; ++d) {
        // A position has no digit value of its own, so the digit is found by comparing its picture
        // with the ten glyph sources.
        if (groups_.NumPos[p]->GetPicture().SameAs(groups_.NumImg[d]->GetPicture())) c = char('0' + d);
      }
      // No match must mean an empty picture; otherwise an unknown picture would pass for a blank
      // digit.
      if (c == '-') {
        EXPECT_TRUE(groups_.NumPos[p]->GetPicture().Empty());
      }
      shown += c;
    }
    return shown;
  }

  MainControls controls_;
  Segments groups_;
};

TEST(CatalogueTest, IdsNameTheirEntriesAndEveryControlFitsTheWindow) {
  EXPECT_EQ(kCatalogue[Im_Base].name, "Im_Base");
  EXPECT_EQ(kCatalogue[Im_WolfW].name, "Im_WolfW");
  EXPECT_EQ(kCatalogue[Im_SchermoTop].name, "Im_SchermoTop");
  std::set<std::string_view> names;
  for (const ControlSpec& spec : kCatalogue) {
    names.insert(spec.name);
    // The entry's offset from the start of the table is its index, so looking up its name must
    // lead back to the same entry.
    EXPECT_EQ(CatalogueIndex(spec.name), size_t(&spec - kCatalogue.data()));
    EXPECT_LE(spec.left + spec.width, kMainWidth) << spec.name;
    EXPECT_LE(spec.top + spec.height, kMainHeight) << spec.name;
  }
  // A set drops duplicates, so equal sizes prove that the names are unique.
  EXPECT_EQ(names.size(), kControlCount);
  // An unknown name yields kControlCount, one past the last valid index, so a result has to be
  // checked before it is used as an id.
  EXPECT_EQ(CatalogueIndex("Im_Nothing"), kControlCount);
}

// Corners run 1 NW, 2 NE, 3 SW, 4 SE, and sides 1 W, 2 E. NumImg is indexed by the digit itself.
TEST_F(DisplayTest, GroupsHoldTheirMembersInOrder) {
  const auto name = [](const TImage* c) { return c->Name(); };
  EXPECT_EQ(name(groups_.AlarmImg[3]), "Im_Alarm2B");
  EXPECT_EQ(name(groups_.AlarmImg[4]), "Im_Alarm3");
  EXPECT_EQ(name(groups_.EnemyImg[2][1]), "Im_EnemyNE1");
  EXPECT_EQ(name(groups_.EnemyImg[3][5]), "Im_EnemySW5");
  EXPECT_EQ(name(groups_.PosImg[2]), "Im_PosNE");
  EXPECT_EQ(name(groups_.PosImg[3]), "Im_PosSW");
  EXPECT_EQ(name(groups_.HitImg[1][6]), "Im_HitW6");
  EXPECT_EQ(name(groups_.HitImg[2][1]), "Im_HitE1");
  EXPECT_EQ(name(groups_.MissImg[3]), "Im_Miss3");
  EXPECT_EQ(name(groups_.NumImg[7]), "Im_Num7");
  EXPECT_EQ(name(groups_.NumPos[4]), "Im_NumPos4");
}

TEST_F(DisplayTest, LitScreenShowsEverySegmentButPmAndReadsAm1200) {
  groups_.RiempiSchermo();
  const std::set<std::string> lit = LitSegments();
  // LitSegments leaves out the digit positions, so it must return 49 names here.
  EXPECT_EQ(lit.size() + 4, 53u);  // the four digit positions count as lit segments
  EXPECT_EQ(lit.count("Im_TimePM"), 0u);
  for (const char* on : {"Im_TimeAM", "Im_TimePP", "Im_WolfW", "Im_WolfE", "Im_Miss3", "Im_Alarm2B", "Im_GameB"}) {
    EXPECT_EQ(lit.count(on), 1u) << on;
  }
  EXPECT_EQ(Readout(), "1200");
  // The glyph sources only lend their pictures to the positions and stay hidden even while their
  // digits show.
  for (int d = 0; d <= 9; ++d) EXPECT_FALSE(groups_.NumImg[d]->Visible());
  EXPECT_TRUE(controls_[Im_Base].Visible());
  EXPECT_TRUE(controls_[Im_SchermoTop].Visible());
}

TEST_F(DisplayTest, EmptyScreenLeavesBlankVisibleDigitsAndRefillRestoresThem) {
  groups_.RiempiSchermo();
  groups_.SvuotaSchermo();
  EXPECT_TRUE(LitSegments().empty());
  EXPECT_EQ(Readout(), "----");
  for (int p = 1; p <= 4; ++p) EXPECT_TRUE(groups_.NumPos[p]->Visible());
  EXPECT_TRUE(controls_[Puls_GameA].Visible());
  // The second fill shows that clearing emptied the positions without damaging the glyphs they
  // copy from.
  groups_.RiempiSchermo();
  EXPECT_EQ(Readout(), "1200");
}

TEST_F(DisplayTest, MostraCharShowsOneBasketAndTheWolfOnItsSide) {
  struct Case {
    int n;
    std::set<std::string> shown;
  };
  const std::vector<Case> cases = {
      {1, {"Im_PosNW", "Im_WolfW"}},
      {2, {"Im_PosNE", "Im_WolfE"}},
      {3, {"Im_PosSW", "Im_WolfW"}},
      {4, {"Im_PosSE", "Im_WolfE"}},
      {0, {}},
  };
  const std::vector<ControlId> wolf_set = {Im_PosNW, Im_PosNE, Im_PosSW, Im_PosSE, Im_WolfW, Im_WolfE};
  for (const Case& c : cases) {
    // Refilling makes all six controls visible first, so each case also proves hiding: for n = 1,
    // four of them must go dark.
    groups_.RiempiSchermo();
    groups_.MostraChar(c.n);
    std::set<std::string> shown;
    for (ControlId id : wolf_set) {
      if (controls_[id].Visible()) shown.insert(controls_[id].Name());
    }
    EXPECT_EQ(shown, c.shown) << "n=" << c.n;
    EXPECT_TRUE(controls_[Im_EnemyNW1].Visible()) << "MostraChar touches only the wolf and baskets";
  }
}

TEST_F(DisplayTest, MostraCharTwiceChangesNothingTheSecondTime) {
  groups_.SvuotaSchermo();
  groups_.MostraChar(3);
  int changes = 0;
  // Hooked up after the first call, so only changes from the repeated call are counted.
  controls_.Surface().on_change = [&](TImage&, ImageChange) { ++changes; };
  groups_.MostraChar(3);
  EXPECT_EQ(changes, 0);
}

TEST_F(DisplayTest, MissThreeShowsTheSameMarkAsMissTwo) {
  EXPECT_TRUE(controls_[Im_Miss3].GetPicture().SameAs(controls_[Im_Miss2].GetPicture()));
  EXPECT_EQ(controls_[Im_Miss3].Left(), controls_[Im_Miss2].Left() - 24);
}

}  // namespace
}  // namespace vorn
