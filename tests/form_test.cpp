// Start-up of the main window: keys, hints, best scores, the lit screen,
// activation and dragging; the menu's two documents.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/form_harness.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using testing::AllSoundFiles;
using testing::BorrowedStore;
using ::testing::ElementsAre;
using testing::FormHarness;
using ::testing::IsEmpty;
using testing::TempCurrentDir;

// A failed lookup becomes "<missing>", not an empty string: an empty text can really be stored
// (see the Key2 case below), and the two must stay apart in a failure message.
std::string Text(const MemorySettingsStore& store, const char* name) {
  std::string text;
  return store.GetText(name, text) ? text : "<missing>";
}

TEST(FormCreateTest, EmptyStoreGivesQPALAndWritesThemBack) {
  MemorySettingsStore store;
  FormHarness h(store);
  TForm1& f = h.form;
  EXPECT_EQ(f.Keys().KeyCode[1], 'Q');
  EXPECT_EQ(f.Keys().KeyCode[2], 'P');
  EXPECT_EQ(f.Keys().KeyCode[3], 'A');
  EXPECT_EQ(f.Keys().KeyCode[4], 'L');
  EXPECT_EQ(f.Controls()[Puls_NW].Hint, "Use key Q");
  EXPECT_EQ(f.Controls()[Puls_NE].Hint, "Use key P");
  EXPECT_EQ(f.Controls()[Puls_SW].Hint, "Use key A");
  EXPECT_EQ(f.Controls()[Puls_SE].Hint, "Use key L");
  // The store keeps a key as the letter's place in the alphabet, not as its character code: 'Q' is
  // 81, and 81 - 64 = 17.
  EXPECT_EQ(Text(store, "Key1"), "17");
  EXPECT_EQ(Text(store, "Key2"), "16");
  EXPECT_EQ(Text(store, "Key3"), "1");
  EXPECT_EQ(Text(store, "Key4"), "12");
  // The four values are the keys checked just above. Counting them all is what proves that reading
  // absent best scores leaves nothing behind in the store.
  EXPECT_EQ(store.Values().size(), 4u) << "best scores are read, never written, at start-up";
  EXPECT_EQ(f.State().HiscoreA, 0);
  EXPECT_EQ(f.State().HiscoreB, 0);
  EXPECT_EQ(f.State().GameMode, 3);
  EXPECT_TRUE(f.Controls()[Im_WolfW].Visible());
  EXPECT_FALSE(f.Controls()[Im_TimePM].Visible());
  EXPECT_TRUE(f.Controls()[Im_Miss3].GetPicture().SameAs(f.Controls()[Im_Miss2].GetPicture()));
}

// Each case plants one value in an otherwise empty store, so the other three keys take their
// defaults. A text that is no number is replaced by the default and written back. A number outside
// 1 to 26 is kept as it stands but gives key code 0, meaning that the position has no key.
TEST(FormCreateTest, StoredKeyValues) {
  struct Case {
    const char* name;
    const char* text;
    int position;
    uint16_t code;             // the key code that results
    const char* stored_after;  // the text the store holds afterwards
    std::string hint;
  };
  // The hint is built from 64 + the stored number even when that is no letter: 23 gives 87 'W', 27
  // gives 91 '[', and -3 gives 61 '='. Key code and hint therefore have to be checked apart.
  const Case cases[] = {
      {"Key2", "abc", 2, 'P', "16", "Use key P"},
      {"Key2", "", 2, 'P', "16", "Use key P"},
      {"Key1", "23", 1, 'W', "23", "Use key W"},
      {"key1", "23", 1, 'W', "23", "Use key W"},  // names are matched whatever their case
      {"Key1", "0", 1, 0, "0", std::string("Use key ") + char(64)},
      {"Key1", "27", 1, 0, "27", "Use key ["},
      {"Key4", "-3", 4, 0, "-3", std::string("Use key ") + char(61)},
  };
  // Indexed by key position, which starts at 1; Im_Base merely fills slot 0. The order NW, NE, SW,
  // SE has to match the one in KeyCode.
  const ControlId buttons[5] = {Im_Base, Puls_NW, Puls_NE, Puls_SW, Puls_SE};
  for (const Case& c : cases) {
    MemorySettingsStore store;
    // The value has to be in the store before the harness is built, because the form reads its
    // settings while it is being created.
    store.PutText(c.name, c.text);
    FormHarness h(store);
    EXPECT_EQ(h.form.Keys().KeyCode[c.position], c.code) << c.name << "=" << c.text;
    EXPECT_EQ(Text(store, c.name), c.stored_after) << c.name << "=" << c.text;
    EXPECT_EQ(h.form.Controls()[buttons[c.position]].Hint, c.hint) << c.name << "=" << c.text;
  }
}

// The values go in as "HiScoreA" and "HiScoreB". The form finds them under a spelling of its own
// that differs in case, which works because the store matches names whatever their case.
TEST(FormCreateTest, BestScoresWrittenWithOneSpellingAreReadWithTheOther) {
  MemorySettingsStore store;
  store.WriteInteger("HiScoreA", 412);
  store.WriteInteger("HiScoreB", 97);
  FormHarness h(store);
  EXPECT_EQ(h.form.State().HiscoreA, 412);
  EXPECT_EQ(h.form.State().HiscoreB, 97);
  EXPECT_EQ(Text(store, "HiScoreA"), "412") << "start-up does not write the best scores";
}

TEST(FormActivateTest, OnlyTheFirstActivationShowsTheSplash) {
  MemorySettingsStore store;
  FormHarness h(store);
  int shown = 0;
  h.form.show_splash = [&] { ++shown; };
  h.form.FormActivate();
  h.form.FormActivate();
  EXPECT_EQ(shown, 1);
}

// Checking the last recorded call, not just some call, means that nothing may reach the sound
// library after it was closed. The ASSERT keeps back() from being used on an empty list.
TEST(FormCloseTest, ClosingReleasesTheSound) {
  MemorySettingsStore store;
  FormHarness h(store);
  h.form.FormClose();
  ASSERT_FALSE(h.sound_library.Calls().empty());
  EXPECT_EQ(h.sound_library.Calls().back(), "FSOUND_Close()");
}

class DragTest : public ::testing::TestWithParam<ControlId> {};

TEST_P(DragTest, LeftDragKeepsTheGraspedPointUnderThePointer) {
  MemorySettingsStore store;
  FormHarness h(store);
  // Moved off 0,0 so that face coordinates and screen coordinates differ; a drag that mixed up the
  // two would then end in the wrong place.
  h.window.MoveTo(100, 50);
  ImageSurface& surface = h.form.Controls().Surface();
  const TImage& control = h.form.Controls()[GetParam()];
  // A point where this control is the topmost one.
  int x = control.Left() + control.Width() / 2;
  int y = control.Top() + control.Height() / 2;
  // The middle of a large control can be covered by another one. The point 3,3 inside its top left
  // corner is tried instead, and the ASSERT below stops the test if that is covered too.
  if (surface.ControlAt(x, y) != &control) {
    x = control.Left() + 3;
    y = control.Top() + 3;
  }
  ASSERT_EQ(surface.ControlAt(x, y), &control);
  TShiftState held;
  held.left = true;
  // The face is shown at 1:1 in the window at 100,50.
  FaceView& face = h.form.Face();
  // A place holds the point on the face first and the point on the screen second. The press grasps
  // x,y; the move then puts the pointer at screen 130 + x, -650 + y, so keeping x,y under it needs
  // the window at 130,-650.
  face.MouseDown(TMouseButton::Left, held, {double(x), double(y), 100.0 + x, 50.0 + y});
  // The pointer moves 30 right and 700 up: the window follows, off the screen.
  face.MouseMove(held, {x + 30.0, y - 700.0, 130.0 + x, -650.0 + y});
  EXPECT_EQ(h.window.Left(), 130);
  EXPECT_EQ(h.window.Top(), -650);
  face.MouseUp(TMouseButton::Left, {}, {x + 30.0, y - 700.0, 130.0 + x, -650.0 + y});
}

INSTANTIATE_TEST_SUITE_P(DragControls, DragTest,
                         ::testing::Values(Im_Base, Puls_NW, Puls_SW, Puls_NE, Puls_SE, Puls_Alarm, Im_SchermoTop),
                         [](const ::testing::TestParamInfo<ControlId>& p) {
                           // The catalogue name becomes the suffix of the test's name. GoogleTest
                           // wants such suffixes unique and made of letters, digits and
                           // underscores, which a control name such as Puls_NW satisfies.
                           return std::string(kCatalogue[p.param].name);
                         });

// A plain TEST under the fixture's name: it takes no parameter and is listed as DragTest, while
// the parameterised ones are listed as DragControls/DragTest, so the two groups do not clash.
TEST(DragTest, PressesOnTheLcdReachTheCoverEvenOverLitSegments) {
  MemorySettingsStore store;
  FormHarness h(store);
  const TImage& wolf = h.form.Controls()[Im_WolfW];
  // Without a lit wolf at that spot the hit test would prove nothing about lit segments.
  ASSERT_TRUE(wolf.Visible());
  EXPECT_EQ(h.form.Controls().Surface().ControlAt(wolf.Left() + 5, wolf.Top() + 5)->Name(), "Im_SchermoTop");
}

// The face at 1:1 in a window at 0,0: a pointer event at window point x, y.
PointerPlace At(int x, int y) { return {double(x), double(y), double(x), double(y)}; }

// A move over the LCD with the left button held, no left press having
// grasped a point: the window is dragged by the point the last press on a
// drag control recorded.
void MoveHeldOverTheLcd(FaceView& face) {
  TShiftState held;
  held.left = true;
  face.MouseMove(held, At(300, 200));
}

TEST(DragTest, RightButtonRecordsThePointButDoesNotDrag) {
  MemorySettingsStore store;
  FormHarness h(store);
  FaceView& face = h.form.Face();
  TShiftState right;
  right.right = true;
  face.MouseDown(TMouseButton::Right, right, At(10, 20));
  face.MouseMove(right, At(60, 90));
  EXPECT_EQ(h.window.Left(), 0);
  EXPECT_EQ(h.window.Top(), 0);
  face.MouseUp(TMouseButton::Right, {}, At(60, 90));
  // This move has the left button held without a left press before it, so it reveals which point
  // was recorded last. With 10,20 recorded, a pointer at 300,200 puts the window at 290,180.
  MoveHeldOverTheLcd(face);
  EXPECT_EQ(h.window.Left(), 300 - 10) << "the point the right press recorded";
  EXPECT_EQ(h.window.Top(), 200 - 20);
}

TEST(DragTest, GameButtonsNeverDragNorTouchTheRecordedPoint) {
  MemorySettingsStore store;
  FormHarness h(store);
  FaceView& face = h.form.Face();
  for (ControlId id : {Puls_GameA, Puls_GameB, Puls_Time, Puls_ACL}) {
    // The pass before left the window at 290,180. At() gives the same numbers for face and screen,
    // which holds only while the window stands at 0,0.
    h.window.MoveTo(0, 0);
    TShiftState right;
    right.right = true;
    face.MouseDown(TMouseButton::Right, right, At(10, 20));  // on the face: recorded
    face.MouseUp(TMouseButton::Right, {}, At(10, 20));
    const TImage& b = h.form.Controls()[id];
    TShiftState held;
    held.left = true;
    face.MouseDown(TMouseButton::Left, held, At(b.Left() + 2, b.Top() + 2));
    face.MouseMove(held, At(b.Left() + 40, b.Top() + 40));
    EXPECT_EQ(h.window.Left(), 0) << b.Name();
    face.MouseUp(TMouseButton::Left, {}, At(b.Left() + 40, b.Top() + 40));
    // Had the button's own press been recorded, the window would land at 300 - (b.Left() + 2)
    // instead of 290.
    MoveHeldOverTheLcd(face);
    EXPECT_EQ(h.window.Left(), 300 - 10) << b.Name() << " changed the recorded point";
    EXPECT_EQ(h.window.Top(), 200 - 20) << b.Name();
  }
}

// The documents open from the working directory; when one cannot be opened,
// one "Error" box names it and says why, and nothing else happens.
TEST(ViewDocumentTest, OpensTheFileOfTheWorkingDirectoryOrSaysWhyNot) {
  struct Case {
    const char* label;
    bool readme;        // View 'Readme.txt', else View 'Whatsnew.txt'
    bool file_present;  // only that command's file is made
    OpenResult answer;  // the desktop's
    bool desktop_asked;
    const char* why;  // the box's reason; nullptr: no box
  };
  // A missing file is noticed before the desktop is asked, hence desktop_asked is false there. The
  // last case has the file present but lets the desktop answer NotFound; both routes must end in
  // the same wording.
  const Case cases[] = {
      {"readme opened", true, true, OpenResult::Opened, true, nullptr},
      {"whatsnew opened", false, true, OpenResult::Opened, true, nullptr},
      {"readme missing", true, false, OpenResult::Opened, false, "the file was not found."},
      {"whatsnew missing", false, false, OpenResult::Opened, false, "the file was not found."},
      {"nothing to open readme", true, true, OpenResult::NoProgram, true, "there is no program to open it with."},
      {"nothing to open whatsnew", false, true, OpenResult::NoProgram, true, "there is no program to open it with."},
      {"whatsnew gone when the desktop looked", false, true, OpenResult::NotFound, true, "the file was not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Must come before the harness and the path: it makes a temporary folder the working
    // directory, which is where the form looks for the documents.
    TempCurrentDir dir("form");
    const std::string path = (dir.path() / (c.readme ? "readme.txt" : "whatsnew.txt")).string();
    if (c.file_present) std::ofstream(path) << "text\n";
    MemorySettingsStore store;
    FormHarness h(store);
    h.desktop.answer = c.answer;
    // Taken after the form exists, since creating it already writes the four default keys. The
    // later comparison then sees just what the command itself did.
    const auto stored = store.Values();

    c.readme ? h.form.ViewReadme() : h.form.ViewWhatsnew();
    EXPECT_EQ(h.desktop.opened, c.desktop_asked ? std::vector<std::string>{path} : std::vector<std::string>{});
    if (c.why == nullptr) {
      EXPECT_THAT(h.desktop.messages, IsEmpty());
    } else {
      ASSERT_EQ(h.desktop.messages.size(), 1u);
      EXPECT_EQ(h.desktop.messages[0].kind, MessageKind::Error);
      EXPECT_EQ(h.desktop.messages[0].text, "Cannot open '" + path + "': " + c.why);
    }
    EXPECT_EQ(store.Values(), stored);
    EXPECT_EQ(h.form.State().GameMode, kModeLit);
  }
}

// A document the working directory lacks opens from the first data folder
// that has it; one of the working directory comes first.
TEST(ViewDocumentTest, ADocumentMissingFromTheWorkingDirectoryOpensFromTheDataFolders) {
  TempCurrentDir dir("form");
  fs::create_directories(dir.path() / "data");
  std::ofstream(dir.path() / "data" / "readme.txt") << "installed";
  // The "program" folder is never created, so the search has to pass over it and go on to "data".
  const DataFolders folders = {(dir.path() / "program").string(), (dir.path() / "data").string()};
  MemorySettingsStore store;
  FormHarness h([&store] { return std::make_unique<BorrowedStore>(store); }, AllSoundFiles(), folders);

  h.form.ViewReadme();
  EXPECT_THAT(h.desktop.opened, ElementsAre((dir.path() / "data" / "readme.txt").string()));

  // With a copy in both places the working directory's one must win. The recorded list is cleared
  // before each command because the fake desktop keeps adding to it.
  std::ofstream(dir.path() / "readme.txt") << "own";
  h.desktop.opened.clear();
  h.form.ViewReadme();
  EXPECT_THAT(h.desktop.opened, ElementsAre((dir.path() / "readme.txt").string()));

  h.desktop.opened.clear();
  h.form.ViewWhatsnew();
  EXPECT_THAT(h.desktop.opened, IsEmpty());
  ASSERT_EQ(h.desktop.messages.size(), 1u);
  // When no folder has the document, the message names the path in the working directory, not one
  // of the data folders.
  EXPECT_EQ(h.desktop.messages[0].text,
            "Cannot open '" + (dir.path() / "whatsnew.txt").string() + "': the file was not found.");
}

TEST(ViewDocumentTest, AnAnswerThatComesLaterStillNamesTheFile) {
  TempCurrentDir dir("form");
  std::ofstream(dir.path() / "readme.txt") << "text\n";
  MemorySettingsStore store;
  FormHarness h(store);
  // With no answer set, the fake desktop leaves the request open until Answer() is called. The
  // form must therefore keep the path with the request to be able to name it later.
  h.desktop.answer.reset();

  h.form.ViewReadme();
  EXPECT_THAT(h.desktop.messages, IsEmpty());
  h.desktop.Answer(OpenResult::NoProgram);
  ASSERT_EQ(h.desktop.messages.size(), 1u);
  EXPECT_EQ(h.desktop.messages[0].text,
            "Cannot open '" + (dir.path() / "readme.txt").string() + "': there is no program to open it with.");
}

}  // namespace
}  // namespace vorn
