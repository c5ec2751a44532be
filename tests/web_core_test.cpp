// The browser edition's core (web/core): what the page is told of the
// controls, its store and its sounds, and how pointers, keys and positions
// reach the main window's logic.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "display/catalogue.h"
#include "tests/perfect_player.h"
#include "web/core/page_core.h"
#include "web/core/segment_sheet.h"

namespace vorn {
namespace {

struct Change {
  bool visible;
  int picture_of;
};

// A page that notes everything it is told, with the samples it has.
class FakePage : public PageEvents {
 public:
  void ControlChanged(int control, bool visible, int picture_of) override {
    last[control] = Change{visible, picture_of};
  }
  bool SamplePresent(int sample) override {
    asked.push_back(sample);
    return present.count(sample) != 0;
  }
  void PlaySample(int sample) override { events.push_back("play " + std::to_string(sample)); }
  void Silence() override { events.push_back("silence"); }
  void GainChanged(double gain) override { events.push_back("gain " + std::to_string(gain)); }
  void ShapingChanged(bool shaped) override { events.push_back(shaped ? "shaped" : "unshaped"); }
  void StoreWritten(std::string_view name, std::string_view text, std::string_view replaced) override {
    events.push_back("store " + std::string(name) + "=" + std::string(text) + " replacing '" + std::string(replaced) +
                     "'");
  }
  bool ReplayWritten(std::string_view name, std::string_view text) override {
    events.push_back("replay " + std::string(name));
    if (refuse_replays) return false;
    replays[std::string(name)] = std::string(text);
    return true;
  }
  void Popup(int x, int y) override { events.push_back("popup " + std::to_string(x) + "," + std::to_string(y)); }
  void PauseChanged(bool paused) override { events.push_back(paused ? "paused" : "resumed"); }
  void WatchingChanged(bool watching) override { events.push_back(watching ? "watching" : "not watching"); }
  void RepaintWanted() override { ++repaints_wanted; }

  int repaints_wanted = 0;
  bool refuse_replays = false;                 // the storage is full
  std::map<std::string, std::string> replays;  // what the storage holds
  std::map<int, Change> last;                  // the last change told of each control
  std::set<int> present{0, 1, 2, 3, 4, 5, 6};
  std::vector<int> asked;
  std::vector<std::string> events;
};

// The centre of a control, in window coordinates.
struct Point {
  int x, y;
};
Point Centre(ControlId id) {
  const ControlSpec& c = kCatalogue[id];
  return {c.left + c.width / 2, c.top + c.height / 2};
}

void Click(PageCore& core, ControlId id, int pointer = 1) {
  const Point p = Centre(id);
  core.PointerDown(pointer, TMouseButton::Left, p.x, p.y);
  core.PointerUp(pointer, TMouseButton::Left, p.x, p.y);
}

TEST(PageCoreTest, TellsThePageWhatEachControlShows) {
  FakePage page;
  PageCore core(page);
  core.StartUp();

  // The lit screen: segments shown with their own art, the digit positions
  // with the glyphs of 12:00, Im_Miss3 with Im_Miss2's art.
  for (ControlId id : {Im_EnemyNW1, Im_WolfE, Im_Alarm2B}) {
    SCOPED_TRACE(kCatalogue[id].name);
    ASSERT_EQ(page.last.count(int(id)), 1u);
    EXPECT_TRUE(page.last[int(id)].visible);
    EXPECT_EQ(PictureOf(core.Form().Controls()[id]), int(id));
  }
  EXPECT_EQ(page.last[int(Im_NumPos1)].picture_of, int(Im_Num1));
  EXPECT_EQ(page.last[int(Im_NumPos2)].picture_of, int(Im_Num2));
  EXPECT_EQ(page.last[int(Im_NumPos4)].picture_of, int(Im_Num0));
  EXPECT_EQ(PictureOf(core.Form().Controls()[Im_Miss3]), int(Im_Miss2));
  EXPECT_EQ(PictureOf(core.Form().Controls()[Puls_Alarm]), kNoPicture);

  // GAME B held: the screen empties but for the best score, 0 on the right.
  const Point b = Centre(Puls_GameB);
  core.PointerDown(1, TMouseButton::Left, b.x, b.y);
  EXPECT_FALSE(page.last[int(Im_EnemyNW1)].visible);
  EXPECT_EQ(page.last[int(Im_NumPos4)].picture_of, int(Im_Num0));
  EXPECT_EQ(page.last[int(Im_NumPos1)].picture_of, kNoPicture);
}

TEST(PageCoreTest, StoreWritesReachThePageWithTheSpellingTheyReplace) {
  FakePage page;
  PageCore core(page);
  core.PutStored("hiscoreb", "42");
  core.PutStored("KEY2", "5");
  core.StartUp();

  EXPECT_EQ(core.Form().State().HiscoreB, 42);
  EXPECT_EQ(core.Form().Keys().KeyCode[2], uint16_t('E'));
  const std::vector<std::string> start = {"store Key1=17 replacing ''", "store Key2=5 replacing 'KEY2'",
                                          "store Key3=1 replacing ''", "store Key4=12 replacing ''"};
  EXPECT_EQ(page.events, start);

  page.events.clear();
  core.Form().ResetHiscores();
  EXPECT_EQ(page.events,
            (std::vector<std::string>{"store HiScoreA=0 replacing ''", "store HiScoreB=0 replacing 'hiscoreb'"}));

  // What another tab wrote is what a game over rereads.
  core.PutStored("HISCOREB", "7");
  EXPECT_EQ(core.Form().Settings().RereadInteger("HiscoreB", 0), 7);

  // A game over below that best writes nothing and takes it as the best; one
  // above writes, replacing the other tab's spelling.
  page.events.clear();
  core.Form().State().GameMode = kModeGameB;
  core.Form().State().Score = 5;
  core.Form().GameCore().ProcOver();
  EXPECT_EQ(core.Form().State().HiscoreB, 7);
  EXPECT_EQ(page.events, std::vector<std::string>{});
  core.Form().State().Score = 9;
  core.Form().GameCore().ProcOver();
  EXPECT_EQ(core.Form().State().HiscoreB, 9);
  EXPECT_EQ(page.events, std::vector<std::string>{"store HiScoreB=9 replacing 'HISCOREB'"});
}

// A text or name longer than any the program writes (a page whose store
// was filled by hand or by another program) reads as missing; the next
// write of the name replaces the long text's spelling.
TEST(PageCoreTest, StoredTextsLongerThanAnyRealOneReadAsMissing) {
  FakePage page;
  PageCore core(page);
  core.PutStored("hiscorea", std::string(64, ' ') + "9");
  core.PutStored("HiscoreB", "0000000000000000000000000000000000000000000000000000000000000000005");
  core.PutStored("Key2", std::string(2'000'000, '9'));
  core.PutStored(std::string(2'000'000, 'K'), "5");
  core.PutStored("Key3", std::string(63, ' ') + "8");  // as long as a text may be
  core.StartUp();

  EXPECT_EQ(core.Form().State().HiscoreA, 0);
  EXPECT_EQ(core.Form().State().HiscoreB, 0);
  EXPECT_EQ(core.Form().Keys().KeyCode[2], uint16_t('P')) << "the default key";
  EXPECT_EQ(core.Form().Keys().KeyCode[3], uint16_t('H'));
  page.events.clear();
  core.Form().ResetHiscores();
  EXPECT_EQ(page.events, (std::vector<std::string>{"store HiScoreA=0 replacing 'hiscorea'",
                                                   "store HiScoreB=0 replacing 'HiscoreB'"}));
}

// Game B by its button, the basket moved by touches on the red buttons to
// catch until the game has `catches` points, then left where it is, to its
// game over, each due timer fired at its time as the page's driver fires
// them. Its score.
int32_t PlayGameB(PageCore& core, int catches) {
  Click(core, Puls_GameB);
  std::optional<int32_t> score;
  core.Form().on_game_over = [&score, &core] { score = core.Form().State().Score; };
  Millis due = 0;
  while (!score && core.NextDue(due) && due < 3600000) {
    core.AdvanceTo(due);
    const int lane = testing::NextCatch(core.Form().State(), core.Form().Groups());
    if (lane == 0 || core.Form().State().Score >= catches) continue;
    core.PositionDown(lane);
    core.PositionUp(lane);
  }
  EXPECT_TRUE(score) << "no game over in an hour";
  return score.value_or(-1);
}

// Every game the page plays is kept in its storage as the desktop keeps it:
// the last game, and the game's best when it made one; a write the storage
// refuses keeps the replay kept before, and is said once on standard error.
TEST(PageCoreTest, GamesAreKeptInThePagesStorageAndAFailedWriteKeepsTheOneBefore) {
  FakePage page;
  PageCore core(page);
  core.StartUp();
  const int32_t score = PlayGameB(core, 2);
  ASSERT_GE(score, 2);
  ASSERT_EQ(page.replays.count("last"), 1u);
  const std::string first = page.replays["last"];
  EXPECT_EQ(page.replays["best-b"], first) << "a new best";
  EXPECT_EQ(core.KeptReplay("last"), first);
  EXPECT_NE(first.find("\nscore " + std::to_string(score) + "\n"), std::string::npos);

  page.refuse_replays = true;
  page.events.clear();
  ::testing::internal::CaptureStderr();
  PlayGameB(core, 0);
  PlayGameB(core, 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(page.events.begin(), page.events.end(), "replay last"), 2) << "each game over writes";
  EXPECT_EQ(core.KeptReplay("last"), first) << "the replay kept before stays";
  EXPECT_NE(said.find("(last) could not be kept"), std::string::npos) << said;
  EXPECT_EQ(said.find("could not be kept"), said.rfind("could not be kept")) << "said once: " << said;

  // What another tab of the page kept there is what this one has kept.
  core.PutReplay("last", "from another tab");
  EXPECT_EQ(core.KeptReplay("last"), "from another tab");
  // One larger than any replay (what the page hands over of a longer one)
  // is none.
  core.PutReplay("last", std::string(kMaxReplayBytes + 1, 'x'));
  EXPECT_EQ(core.KeptReplay("last"), std::nullopt);
  EXPECT_FALSE(core.Form().HasKeptReplay("last"));
}

TEST(PageCoreTest, SamplesAreThePagesAndPlayByTheirPlaceInTheList) {
  {
    FakePage page;
    page.present.erase(0);  // NW.WAV could not be fetched
    PageCore core(page);
    core.StartUp();
    EXPECT_FALSE(core.Form().ChooseSoundMode("Windows MM"));
    EXPECT_EQ(page.asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  }
  FakePage page;
  page.present.erase(6);  // no Over.wav: that cue alone stays silent
  PageCore core(page);
  core.StartUp();
  ASSERT_TRUE(core.Form().ChooseSoundMode("DirectSound"));
  page.events.clear();

  Click(core, Puls_GameB);
  core.AdvanceTo(500);  // the first enemy of Game B, at 325 on the lower-right ramp
  core.Form().Sound().Suona(core.Form().Sound().SampleOver());
  Click(core, Puls_ACL);
  EXPECT_EQ(page.events, (std::vector<std::string>{"play 3", "silence"}));
}

// The volume and the speaker stored reach the page as the samples load,
// before the first is asked for; a change reaches it at once; a sample the
// page hands over is shaped while the speaker is Handheld and left as it is
// while Clean.
TEST(PageCoreTest, ThePageHearsOfTheVolumeAndTheSpeakerAndHasItsSamplesShaped) {
  FakePage page;
  PageCore core(page);
  core.PutStored("Volume", "25");
  core.PutStored("Speaker", "1");
  core.StartUp();
  page.events.clear();
  ASSERT_TRUE(core.Form().ChooseSoundMode("Windows MM"));
  EXPECT_EQ(page.events, (std::vector<std::string>{"store SoundMode=0 replacing ''", "gain 0.101562", "shaped"}));
  const std::vector<float> tone = {0.0f, 0.5f, -0.5f, 0.25f};
  std::vector<float> shaped = tone;
  core.ShapeSample(shaped, 22050);
  EXPECT_NE(shaped, tone);

  page.events.clear();
  core.Form().SetSpeaker(Speaker::kClean);
  core.Form().SetVolume(100);
  EXPECT_EQ(page.events, (std::vector<std::string>{"unshaped", "store Speaker=0 replacing ''", "gain 1.000000",
                                                   "store Volume=100 replacing ''"}));
  shaped = tone;
  core.ShapeSample(shaped, 22050);
  EXPECT_EQ(shaped, tone);
}

TEST(PageCoreTest, RedButtonsAndPositionsActAsTheirKeys) {
  FakePage page;
  PageCore core(page);
  core.PutStored("Key3", "0");  // the lower-left position has no key
  core.StartUp();
  Click(core, Puls_GameA);
  GameState& state = core.Form().State();
  ASSERT_EQ(state.GameMode, kModeGameA);

  // A touch held on the upper-right button: its key goes down, the button
  // shows pressed until that pointer lifts; another pointer meanwhile
  // presses and lifts a second button, which moves nothing (a key is held).
  const Point ne = Centre(Puls_NE);
  core.PointerDown(7, TMouseButton::Left, ne.x, ne.y);
  EXPECT_EQ(state.WolfPos, 2);
  EXPECT_FALSE(page.last[int(Puls_NE)].visible);
  Click(core, Puls_SE, 8);
  EXPECT_EQ(state.WolfPos, 2);
  core.PointerUp(7, TMouseButton::Left, ne.x + 30, ne.y);  // lifted elsewhere: still its button's
  EXPECT_TRUE(page.last[int(Puls_NE)].visible);
  EXPECT_FALSE(state.KeyHeld);

  struct Case {
    int position;
    int wolf_after;
  };
  for (const Case& c : {Case{4, 4}, Case{1, 1}, Case{3, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.position);
    core.PositionDown(c.position);
    EXPECT_EQ(state.WolfPos, c.wolf_after);
    core.PositionUp(c.position);
    EXPECT_FALSE(state.KeyHeld);
  }
  core.KeyDown('Q');
  EXPECT_EQ(state.WolfPos, 1);
}

TEST(PageCoreTest, OtherPressesGoToTheControlsAsTheMouseDoes) {
  FakePage page;
  PageCore core(page);
  core.StartUp();
  page.events.clear();
  // A right click on a move button is no key: it opens the menu, as
  // anywhere else.
  const Point nw = Centre(Puls_NW);
  core.PointerDown(1, TMouseButton::Right, nw.x, nw.y);
  EXPECT_TRUE(core.Form().Controls()[Puls_NW].Visible());
  core.PointerUp(1, TMouseButton::Right, nw.x, nw.y);
  core.PointerDown(1, TMouseButton::Right, 300, 200);
  core.PointerUp(1, TMouseButton::Right, 300, 200);
  EXPECT_EQ(page.events,
            (std::vector<std::string>{"popup " + std::to_string(nw.x) + "," + std::to_string(nw.y), "popup 300,200"}));

  Click(core, Puls_GameB);
  EXPECT_EQ(core.Form().State().GameMode, kModeGameB);
  Millis due = 0;
  ASSERT_TRUE(core.NextDue(due));
  EXPECT_EQ(due, 100);  // the hen's timer, the first of those the game starts
}

TEST(PageCoreTest, ThePageIsToldOfEachPauseAndResume) {
  FakePage page;
  PageCore core(page);
  core.StartUp();
  core.Form().TogglePause();  // no game: nothing to pause
  Click(core, Puls_GameA);
  page.events.clear();
  core.Form().PadButtonDown(PadButton::Guide);
  core.Form().PadButtonUp(PadButton::Guide);
  Click(core, Puls_Time);  // a face button resumes first
  EXPECT_EQ(page.events, (std::vector<std::string>{"paused", "resumed"}));
}

// Vibration, the page's own option: on only for a stored 1, off for any
// other number, the device's default (a touch screen or not) when the store
// holds no number.
TEST(PageCoreTest, VibrationIsStoredAndDefaultsToTheTouchScreen) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    bool touch_screen;
    bool on;
  };
  for (const Case& c :
       {Case{nullptr, true, true}, Case{nullptr, false, false}, Case{"1", false, true}, Case{" 1\t", false, true},
        Case{"0", true, false}, Case{"2", true, false}, Case{"-1", true, false}, Case{"abc", true, true},
        Case{"", true, true}, Case{"0x1", false, false}, Case{"99999999999", true, true}}) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + (c.touch_screen ? ", touch" : ", no touch"));
    FakePage page;
    PageCore core(page);
    if (c.stored) core.PutStored("vibration", c.stored);
    core.SetTouchScreen(c.touch_screen);
    core.StartUp();
    EXPECT_EQ(core.Vibration(), c.on);
  }

  FakePage page;
  PageCore core(page);
  core.PutStored("VIBRATION", "abc");
  core.SetTouchScreen(true);
  core.StartUp();
  page.events.clear();
  core.SetVibration(false);
  EXPECT_FALSE(core.Vibration());
  core.SetVibration(true);
  EXPECT_TRUE(core.Vibration());
  EXPECT_EQ(page.events,
            (std::vector<std::string>{"store Vibration=0 replacing 'VIBRATION'", "store Vibration=1 replacing ''"}));
  // What another tab chose holds here at once.
  core.PutStored("Vibration", "0");
  EXPECT_FALSE(core.Vibration());
}

TEST(PageCoreTest, TheLcdFollowsTheViewSettings) {
  FakePage page;
  PageCore core(page);
  core.PutStored("UnlitSegments", "14");
  core.StartUp();
  LcdModel& lcd = core.Form().Lcd();
  EXPECT_EQ(lcd.Look(), (LcdLook{0.15, false, 0}));
  // Unlit, a digit position shows the glyph of 8 faintly; a segment its own art.
  LcdInk ink;
  ASSERT_TRUE(lcd.Ink(core.Form().Controls()[Im_NumPos1], 0, ink));
  EXPECT_EQ(PictureOf(*ink.unlit), int(Im_Num8));
  EXPECT_DOUBLE_EQ(ink.unlit_level, 0.15);
  ASSERT_TRUE(lcd.Ink(core.Form().Controls()[Im_WolfE], 0, ink));
  EXPECT_EQ(PictureOf(*ink.unlit), int(Im_WolfE));
  EXPECT_FALSE(lcd.Ink(core.Form().Controls()[Im_Base], 0, ink));

  // With a response time, a segment put out turns: the page is told to
  // paint, and the repaint policy gives the segment's rectangle at the
  // change, again while it fades, once more as the turn ends, then nothing.
  core.Form().View().SetLcdResponse(60);
  EXPECT_EQ(lcd.Look().response_ms, 60);
  RepaintPolicy& repaints = core.Form().Repaints();
  repaints.Take(1000);  // the new look: all of the face
  page.repaints_wanted = 0;
  core.Form().Controls()[Im_WolfE].SetVisible(false);
  EXPECT_EQ(page.repaints_wanted, 1);
  const ControlSpec& wolf = kCatalogue[Im_WolfE];
  const std::vector<std::array<int, 4>> wolf_area{
      {wolf.left, wolf.top, wolf.left + wolf.width, wolf.top + wolf.height}};
  const auto sides = [](const std::vector<Rect>& areas) {
    std::vector<std::array<int, 4>> out;
    for (const Rect& r : areas) out.push_back({r.left, r.top, r.right, r.bottom});
    return out;
  };
  EXPECT_EQ(sides(repaints.Take(1000)), wolf_area);
  double due = 0;
  ASSERT_TRUE(repaints.NextFrame(1000, 0, due));
  EXPECT_EQ(sides(repaints.Take(1030)), wolf_area);
  EXPECT_EQ(sides(repaints.Take(1000 + 2 * 60)), wolf_area);
  EXPECT_FALSE(repaints.NextFrame(1120, 0, due));
  EXPECT_TRUE(repaints.Take(1200).empty());
}

TEST(SegmentSheetTest, EachDrawingKeepsItsViewBoxInACellOfItsOwn) {
  std::vector<std::string> read;
  const Result<std::string> sheet = SegmentSheet([&read](std::string_view name) {
    read.emplace_back(name);
    return Result<std::string>::Ok(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"1 2 3 4\" width=\"9\">\n<path d=\"M" + std::string(name) +
        "\"/></svg>\n");
  });
  ASSERT_TRUE(sheet.ok()) << sheet.error();
  EXPECT_EQ(read.size(), 59u);  // the segments and glyphs (Im_Miss3 has none: it copies Im_Miss2's)
  const ControlSpec& wolf = kCatalogue[Im_WolfE];
  const SheetCell cell = SegmentSheetCell(Im_WolfE);
  EXPECT_NE(sheet.value().find("<svg id=\"Im_WolfE\" x=\"" + std::to_string(cell.x) + "\" y=\"" +
                               std::to_string(cell.y) + "\" width=\"" + std::to_string(wolf.width) + "\" height=\"" +
                               std::to_string(wolf.height) + "\" viewBox=\"1 2 3 4\">\n<path d=\"MIm_WolfE\"/></svg>"),
            std::string::npos)
      << sheet.value().substr(0, 400);

  // Cells hold their drawings and never meet.
  for (size_t i = 0; i < kControlCount; ++i) {
    const ControlSpec& c = kCatalogue[i];
    if (HasSegmentDrawing(c)) {
      EXPECT_LE(c.width, kCellWidth) << c.name;
      EXPECT_LE(c.height, kCellHeight) << c.name;
    }
    for (size_t j = 0; j < i; ++j) {
      const SheetCell a = SegmentSheetCell(i), b = SegmentSheetCell(j);
      EXPECT_TRUE(a.x != b.x || a.y != b.y) << i << " and " << j;
    }
  }
}

TEST(SegmentSheetTest, AMissingOrMalformedDrawingIsAnError) {
  const Result<std::string> missing = SegmentSheet(
      [](std::string_view name) { return Result<std::string>::Fail("cannot read " + std::string(name) + ".svg"); });
  EXPECT_EQ(missing.error(), "cannot read Im_Alarm1.svg");
  const Result<std::string> no_view =
      SegmentSheet([](std::string_view) { return Result<std::string>::Ok("<svg></svg>"); });
  EXPECT_EQ(no_view.error(), "Im_Alarm1.svg: no viewBox");
  const Result<std::string> no_svg = SegmentSheet([](std::string_view) { return Result<std::string>::Ok("<path/>"); });
  EXPECT_EQ(no_svg.error(), "Im_Alarm1.svg: not one <svg> element");
}

}  // namespace
}  // namespace vorn
