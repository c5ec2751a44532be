// Game control (GAME A, GAME B, ACL), the readouts (score, clock, alarm
// view, TIME) and the move keys, on the main window in virtual time.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/form_harness.h"

namespace vorn {
namespace {

using testing::FormHarness;
using Names = std::set<std::string>;
using Stored = std::vector<std::pair<std::string, int32_t>>;

// The order is part of the snapshot format: Take() appends three numbers per timer in this order,
// the failure text in ExpectSame() lists the names in it, and BloccaTimersTest computes indexes
// from it. Change them together.
constexpr TTimer GameTimers::*kAllTimers[] = {
    &GameTimers::TimerClock,      &GameTimers::TimerShip,     &GameTimers::TimerEnemy,
    &GameTimers::TimerPoint,      &GameTimers::TimerMissLong, &GameTimers::TimerMissShort,
    &GameTimers::TimerMostraMiss, &GameTimers::TimerOver,     &GameTimers::TimerChance,
};

// Everything a test can see of the main window, for before/after checks.
struct Snapshot {
  Names shown;  // names of the visible controls (segments and buttons)
  std::string readout;
  // Filled in the fixed order that Take() writes and that the text in ExpectSame() spells out, so
  // a differing element can be named by its place.
  std::vector<int64_t> state;
  std::vector<int64_t> timers;  // enabled, interval, due (-1 when not armed)
  // The state of the random source. Two equal values show that no draw was taken in between, which
  // many tests use as a sign that nothing ran.
  uint32_t random = 0;
};

// One run of the program: the main window just created, with the given
// values in its settings store.
class Handheld {
 public:
  // The settings are written before the form is created, since it reads them while being created.
  // That is why the harness sits in an optional and is built in the constructor's body.
  explicit Handheld(const Stored& stored = {}) {
    for (const auto& [name, value] : stored) store_.WriteInteger(name, value);
    h_.emplace(store_);
  }

  FormHarness& h() { return *h_; }
  MemorySettingsStore& store() { return store_; }
  GameState& s() { return h_->form.State(); }
  GameTimers& t() { return h_->form.Timers(); }
  Game& game() { return h_->form.GameCore(); }
  Segments& seg() { return h_->form.Groups(); }
  TImage& c(ControlId id) { return h_->form.Controls()[id]; }

  Millis Now() const { return h_->scheduler.Now(); }
  void AdvanceTo(Millis time) { h_->scheduler.AdvanceTo(time); }
  void AdvanceBefore(Millis time) { h_->scheduler.AdvanceBefore(time); }
  void Wait(Millis ms) { AdvanceTo(Now() + ms); }
  void SetClock(int hour, int minute, int second) { h_->clock.Set({hour, minute, second}); }

  // Mouse on the middle of a control, through the window's surface.
  void Press(ControlId id, TMouseButton button = TMouseButton::Left, bool double_click = false) {
    TShiftState shift;
    shift.left = button == TMouseButton::Left;
    shift.right = button == TMouseButton::Right;
    shift.middle = button == TMouseButton::Middle;
    shift.double_click = double_click;
    h_->form.Controls().Surface().MouseDown(button, shift, X(id), Y(id));
  }
  void Release(ControlId id, TMouseButton button = TMouseButton::Left) {
    h_->form.Controls().Surface().MouseUp(button, {}, X(id), Y(id));
  }
  void Click(ControlId id) {
    Press(id);
    Release(id);
  }
  void KeyDown(uint16_t key) { h_->form.FormKeyDown(key); }
  void KeyUp(uint16_t key) { h_->form.FormKeyUp(key); }

  // Sound on with every sample loaded, so that Silenzio reaches the library.
  void SoundOn() {
    h_->form.Sound().SetSoundOn(true);
    h_->form.Sound().LoadSamples(1);
  }
  // The number of library calls so far. Taken before an action and passed to
  // StoppedAllSoundsSince(), it keeps earlier stops from being counted.
  size_t SoundMark() const { return h_->sound_library.Calls().size(); }
  bool StoppedAllSoundsSince(size_t mark) const {
    const std::vector<std::string>& calls = h_->sound_library.Calls();
    for (size_t i = mark; i < calls.size(); ++i) {
      if (calls[i] == "FSOUND_StopSound(-3)") return true;
    }
    return false;
  }

  // Runs the events one at a time until `done` holds or `limit` is reached.
  bool RunUntil(const std::function<bool()>& done, Millis limit) {
    Millis due = 0;
    while (!done()) {
      if (!h_->scheduler.NextDue(due) || due > limit) return false;
      AdvanceTo(due);
    }
    return true;
  }
  // Allows 20 minutes of virtual time from now. No keys are pressed meanwhile, so the wolf stays
  // where it is and the misses add up.
  bool RunToGameOver() {
    return RunUntil([this] { return !s().Playing; }, Now() + 20 * 60 * 1000);
  }

  // The four digit positions: a digit, or '-' for a blank one.
  std::string Readout() {
    std::string text;
    for (int p = 1; p <= 4; ++p) {
      const Picture& picture = seg().NumPos[p]->GetPicture();
      // A position shows a digit by carrying that digit's picture, so the text is found by
      // comparing pictures. '?' remains when a picture is neither empty nor one of the ten, which
      // makes any comparison with an expected readout fail.
      char shown = picture.Empty() ? '-' : '?';
      for (int d = 0; d <= 9; ++d) {
        if (picture.SameAs(seg().NumImg[d]->GetPicture())) shown = char('0' + d);
      }
      text += shown;
    }
    return text;
  }

  // The lit LCD segments (the digit positions, always visible, left out).
  Names Lit() {
    Names lit;
    // Relies on the LCD segments lying side by side in ControlId, from Im_Alarm1 to Im_Alarm2B.
    // Im_TimePP falls inside the range of the digit positions without being one, hence the
    // exception in the next line.
    for (size_t id = Im_Alarm1; id <= Im_Alarm2B; ++id) {
      if (id >= Im_NumPos1 && id <= Im_NumPos4 && id != Im_TimePP) continue;
      if (c(ControlId(id)).Visible()) lit.insert(std::string(kCatalogue[id].name));
    }
    return lit;
  }

  int EnemiesShown() {
    int shown = 0;
    for (int lane = 1; lane <= 4; ++lane) {
      for (int step = 1; step <= 5; ++step) shown += seg().EnemyImg[lane][step]->Visible() ? 1 : 0;
    }
    return shown;
  }

  bool AllTimersStopped() {
    for (TTimer GameTimers::*timer : kAllTimers) {
      if ((t().*timer).Enabled()) return false;
    }
    return true;
  }

  // `ignore` leaves one control's visibility out of the picture.
  Snapshot Take(ControlId ignore = ControlId(kControlCount)) {
    Snapshot shot;
    for (size_t id = 0; id < kControlCount; ++id) {
      if (id != ignore && c(ControlId(id)).Visible()) shot.shown.insert(std::string(kCatalogue[id].name));
    }
    shot.readout = Readout();
    const GameState& g = s();
    shot.state = {g.GameMode, g.Score, g.Misses,       g.HiscoreA,   g.HiscoreB, g.Playing,  g.KeyHeld,   g.MoveEnabled,
                  g.WolfPos,  g.Lane,  g.DisabledLane, g.MaxEnemies, g.MissSide, g.MissStep, g.ChanceStep};
    for (TTimer GameTimers::*timer : kAllTimers) {
      const TTimer& tt = t().*timer;
      // The due time is absolute, so two snapshots taken at different moments match only if no
      // timer was restarted. A timer that is not armed gives -1.
      shot.timers.insert(shot.timers.end(), {tt.Enabled(), tt.Interval(), tt.Armed() ? tt.Due() : -1});
    }
    shot.random = h_->form.Random().RandomState;
    return shot;
  }

 private:
  int X(ControlId id) { return c(id).Left() + c(id).Width() / 2; }
  int Y(ControlId id) { return c(id).Top() + c(id).Height() / 2; }

  // Declared before the harness, and so destroyed after it: the form works on this store for as
  // long as it lives.
  MemorySettingsStore store_;
  std::optional<FormHarness> h_;
};

void ExpectSame(const Snapshot& want, const Snapshot& got) {
  EXPECT_EQ(got.shown, want.shown);
  EXPECT_EQ(got.readout, want.readout);
  EXPECT_EQ(got.state, want.state) << "GameMode, Score, Misses, HiscoreA, HiscoreB, Playing, KeyHeld, MoveEnabled, "
                                      "WolfPos, Lane, DisabledLane, MaxEnemies, MissSide, MissStep, ChanceStep";
  EXPECT_EQ(got.timers, want.timers) << "enabled, interval, due of Clock, Ship, Enemy, Point, MissLong, "
                                        "MissShort, MostraMiss, Over, Chance";
  EXPECT_EQ(got.random, want.random);
}

// The wolf and its basket at position n, as the screen shows them.
Names WolfAt(int n) {
  static const char* const kPos[] = {"", "Im_PosNW", "Im_PosNE", "Im_PosSW", "Im_PosSE"};
  return {kPos[n], n % 2 == 1 ? "Im_WolfW" : "Im_WolfE"};
}

Names Union(Names a, const Names& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Every LCD segment but PM: the lit screen.
Names AllSegmentsButPm() {
  Names all;
  for (size_t id = Im_Alarm1; id <= Im_Alarm2B; ++id) {
    if (id >= Im_NumPos1 && id <= Im_NumPos4 && id != Im_TimePP) continue;
    // The ten digit images also lie in this range, but they serve as sources for the digit
    // positions and are not themselves lit. Lit() does not leave them out, so one that became
    // visible would show up as a difference.
    if (id >= Im_Num0 && id <= Im_Num9) continue;
    if (id == Im_TimePM) continue;
    all.insert(std::string(kCatalogue[id].name));
  }
  return all;
}

// Which game button is which.
struct GameButton {
  const char* name;
  ControlId button;
  const char* label;
  const char* stored;  // the settings value of its best score
  int32_t mode;
  int interval;  // the first enemy interval at score 0
};
const GameButton kGameA{"GameA", Puls_GameA, "Im_GameA", "HiscoreA", 1, 390};
const GameButton kGameB{"GameB", Puls_GameB, "Im_GameB", "HiscoreB", 2, 325};

// The situations the buttons and keys are tried in: each set up on a
// handheld just started (its clock at 1000 ms), by name.
struct Situation {
  const char* name;
  std::function<void(Handheld&)> set_up;
};
// Gives the situations in the order asked for, not in that of the table. A misspelt name would
// otherwise drop out silently and the test would pass with less covered; the size check at the end
// catches that.
std::vector<Situation> Situations(std::initializer_list<std::string_view> names) {
  const Situation all[] = {
      {"start-up", [](Handheld&) {}},
      {"Game A",
       [](Handheld& r) {
         r.Click(Puls_GameA);
         r.Wait(4000);
       }},
      {"Game B",
       [](Handheld& r) {
         r.Click(Puls_GameB);
         r.Wait(3000);
       }},
      {"clock",
       [](Handheld& r) {
         r.Click(Puls_Time);
         r.Wait(2500);
       }},
      {"miss sequence",
       [](Handheld& r) {
         r.Click(Puls_GameB);
         // An ASSERT inside one of these lambdas leaves the lambda alone. The failure is recorded,
         // but the calling test goes on with the handheld as it is.
         ASSERT_TRUE(r.RunUntil([&r] { return r.t().TimerMissLong.Enabled() || r.t().TimerMissShort.Enabled(); },
                                r.Now() + 120000));
       }},
      {"bonus",
       [](Handheld& r) {
         r.Click(Puls_GameA);
         r.Wait(2000);
         // Both conditions of the bonus are planted by hand, a miss count above 0 and a score of
         // 200. The call passes the state's own Score, as a copy would not start it.
         r.s().Misses = 2;
         r.s().Score = 200;
         r.game().TrasformaScore(r.s().Score);
         r.Wait(1000);
         ASSERT_TRUE(r.t().TimerChance.Enabled());
       }},
      {"game over",
       [](Handheld& r) {
         r.Click(Puls_GameA);
         ASSERT_TRUE(r.RunToGameOver());
       }},
      {"alarm view", [](Handheld& r) { r.Press(Puls_Time); }},
      {"best-score view", [](Handheld& r) { r.Press(Puls_GameA); }},
  };
  std::vector<Situation> chosen;
  for (std::string_view name : names) {
    for (const Situation& situation : all) {
      if (name == situation.name) chosen.push_back(situation);
    }
  }
  EXPECT_EQ(chosen.size(), names.size()) << "a situation named is unknown";
  return chosen;
}

// ---------------------------------------------------------------------------
// The random source.

TEST(RandomSourceTest, FreshSourceDrawsTheKnownSequences) {
  RandomSource four;
  std::vector<int32_t> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(four.RandomBelow(4));
  EXPECT_EQ(draws, (std::vector<int32_t>{0, 0, 3, 0, 1, 2, 1, 0}));

  RandomSource thousand;
  draws.clear();
  for (int i = 0; i < 6; ++i) draws.push_back(thousand.RandomBelow(1000));
  // The same states serve both bounds, so the two lists agree: 861 of 1000 lies in the last
  // quarter and is 3 of 4 above, 272 lies in the second quarter and is 1, and 671 in the third and
  // is 2.
  EXPECT_EQ(draws, (std::vector<int32_t>{0, 31, 861, 202, 272, 671}));

  RandomSource one;
  // With a bound of 1 the result can only be 0, so it is the state that shows whether a draw was
  // taken.
  EXPECT_EQ(one.RandomBelow(1), 0);
  EXPECT_EQ(one.RandomState, 1u) << "the first state after 0 is 1";
}

TEST(RandomSourceTest, FirstGamesOfAFreshRunTakeTheKnownLanes) {
  Handheld b;
  b.Click(Puls_GameB);
  // Game B has no disabled lane, so its first draw goes straight to the lane: 0 + 1 = 1.
  EXPECT_EQ(b.s().Lane, 1);
  EXPECT_EQ(b.s().DisabledLane, 0);

  // Draws 0 (disabled lane 1), 0 (lane 1, the disabled one, drawn again), 3.
  Handheld a;
  a.Click(Puls_GameA);
  EXPECT_EQ(a.s().DisabledLane, 1);
  EXPECT_EQ(a.s().Lane, 4);
}

TEST(RandomSourceTest, EveryStartKeepsTheLaneOffTheDisabledOne) {
  Handheld r;
  for (int i = 0; i < 60; ++i) {
    // The starts run A, A, B over and over, so A follows both A and B. All of them share one
    // random source, which gives each start other draws.
    const GameButton& g = i % 3 == 2 ? kGameB : kGameA;
    // ACL ends the game that is running. Without it the click would merely change the button's
    // look, and the loop would test a single start.
    r.Click(Puls_ACL);
    r.Click(g.button);
    SCOPED_TRACE("start " + std::to_string(i) + " " + g.name);
    ASSERT_GE(r.s().Lane, 1);
    ASSERT_LE(r.s().Lane, 4);
    if (g.mode == 1) {
      ASSERT_GE(r.s().DisabledLane, 1);
      ASSERT_LE(r.s().DisabledLane, 4);
      ASSERT_NE(r.s().Lane, r.s().DisabledLane);
    } else {
      // Also proves that B clears the lane which the game A before it had disabled.
      ASSERT_EQ(r.s().DisabledLane, 0);
    }
  }
}

TEST(CalcolaNemicoDisattivatoTest, TakesTheFirstDrawThatDiffersFromTheOldLane) {
  // A fresh source draws the lanes 1, 1, 4, 1, 2, 3, 2, 1 (RandomBelow(4) + 1
  // of 0, 0, 3, 0, 1, 2, 1, 0). Each case starts after `skipped` of them.
  struct Case {
    int skipped;
    int32_t old_lane;
    int32_t new_lane;
    int draws;  // taken by the call
  };
  const Case cases[] = {
      {0, 0, 1, 1},                                            // the first draw when there is no disabled lane
      {0, 4, 1, 1}, {2, 3, 4, 1}, {5, 0, 3, 1}, {0, 1, 4, 3},  // 1 and 1 again are the old lane: the third draw
      {1, 1, 4, 2}, {2, 4, 1, 2}, {3, 1, 2, 2}, {4, 2, 3, 2}, {5, 3, 2, 2}, {6, 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.skipped) + " draws, old lane " + std::to_string(c.old_lane));
    Handheld r;
    RandomSource& random = r.h().form.Random();
    // Creating the form must not draw. The cases count their draws from state 0, so one draw taken
    // at start-up would shift them all.
    ASSERT_EQ(random.RandomState, 0u);
    for (int i = 0; i < c.skipped; ++i) random.RandomBelow(4);
    r.s().DisabledLane = c.old_lane;
    r.game().CalcolaNemicoDisattivato();
    EXPECT_EQ(r.s().DisabledLane, c.new_lane);
    // The draws taken are counted by replaying: a fresh source makes the skipped draws plus the
    // expected ones and must end in the same state. For {0, 1, 4, 3} the call draws 1, 1 and 4,
    // and the replay makes 0 + 3 draws.
    RandomSource after;
    for (int i = 0; i < c.skipped + c.draws; ++i) after.RandomBelow(4);
    EXPECT_EQ(random.RandomState, after.RandomState) << "draws taken";
  }
}

// ---------------------------------------------------------------------------
// BloccaTimers, the game buttons and AvviaGioco.

TEST(BloccaTimersTest, StopsTheEightGameTimersAndNothingElse) {
  Handheld r;
  // All nine run beforehand, so a timer found stopped was stopped by the call. The clock timer is
  // the one that has to survive it.
  for (TTimer GameTimers::*timer : kAllTimers) (r.t().*timer).SetEnabled(true);
  Snapshot before = r.Take();
  r.game().BloccaTimers();
  for (TTimer GameTimers::*timer : kAllTimers) {
    const TTimer& tt = r.t().*timer;
    EXPECT_EQ(tt.Enabled(), &tt == &r.t().TimerClock) << tt.Name();
  }
  Snapshot after = r.Take();
  EXPECT_EQ(after.shown, before.shown);
  EXPECT_EQ(after.state, before.state);
  for (size_t i = 0; i < std::size(kAllTimers); ++i) {
    // Each timer has three entries, enabled, interval and due, so 3 * i + 1 is its interval. The
    // other two may change when a timer stops.
    EXPECT_EQ(after.timers[3 * i + 1], before.timers[3 * i + 1]) << "interval of timer " << i;
  }
}

TEST(GameButtonTest, HoldingAfterStartUpShowsTheBestScoreAndTheWolfAtSe) {
  for (const GameButton& g : {kGameA, kGameB}) {
    SCOPED_TRACE(g.name);
    // Both best scores are set and differ, so a button showing the other game's score would be
    // noticed.
    Handheld r({{"HiscoreA", 137}, {"HiscoreB", 58}});
    r.AdvanceTo(2000);
    r.Press(g.button);
    EXPECT_FALSE(r.c(g.button).Visible());
    EXPECT_EQ(r.Lit(), Union({g.label, "Im_Alarm1"}, WolfAt(4)));
    EXPECT_EQ(r.Readout(), g.mode == 1 ? "-137" : "--58");
    EXPECT_EQ(r.s().WolfPos, 4);
    EXPECT_EQ(r.s().GameMode, 3) << "only the release changes the mode";
    EXPECT_FALSE(r.s().Playing);
    EXPECT_FALSE(r.s().MoveEnabled);
    EXPECT_TRUE(r.AllTimersStopped());

    // Held for a while: nothing moves.
    Snapshot held = r.Take();
    // With every timer stopped, ten seconds must leave no trace, not even in the random state.
    r.Wait(10000);
    ExpectSame(held, r.Take());

    r.Release(g.button);
    EXPECT_TRUE(r.c(g.button).Visible());
    EXPECT_EQ(r.s().GameMode, g.mode);
    EXPECT_TRUE(r.s().Playing);
    EXPECT_EQ(r.Readout(), "---0");
  }
}

TEST(GameButtonTest, PressAfterTheClockKeepsTheWolfWhereTheClockLeftIt) {
  Handheld r;
  r.AdvanceTo(1000);
  r.Click(Puls_Time);
  r.AdvanceTo(1001);  // first tick: the first draw of a fresh source is 0
  ASSERT_EQ(r.s().WolfPos, 1);
  // Half way between two clock ticks, so the five seconds that follow would contain several draws
  // if the press had left the clock running.
  r.AdvanceTo(1500);
  r.Press(Puls_GameB);
  EXPECT_EQ(r.s().WolfPos, 1);
  EXPECT_EQ(r.Lit(), Union({"Im_GameB", "Im_Alarm1"}, WolfAt(1)));
  // Still the clock's mode: pressing prepares the screen, and the mode is set on release.
  EXPECT_EQ(r.s().GameMode, 0);
  EXPECT_FALSE(r.t().TimerClock.Enabled());
  const uint32_t random = r.h().form.Random().RandomState;
  r.Wait(5000);
  EXPECT_EQ(r.h().form.Random().RandomState, random) << "no clock tick while GAME B is held";
  r.Release(Puls_GameB);
  EXPECT_EQ(r.s().GameMode, 2);
}

TEST(AvviaGiocoTest, StartsFromAClearedStateWithTheFirstPace) {
  for (const GameButton& g : {kGameA, kGameB}) {
    SCOPED_TRACE(g.name);
    Handheld r;
    r.AdvanceTo(1000);
    r.Press(g.button);
    // Left-overs of an earlier game, and a key whose release was never seen.
    r.s().Score = 77;
    r.s().Misses = 3;
    r.s().KeyHeld = true;
    r.s().DisabledLane = 3;
    r.s().MaxEnemies = 4;
    r.AdvanceTo(2000);  // second 2 of the minute: the hen is out
    r.Release(g.button);

    EXPECT_EQ(r.s().Score, 0);
    EXPECT_EQ(r.Readout(), "---0");
    EXPECT_EQ(r.s().Misses, 0);
    EXPECT_TRUE(r.s().Playing);
    EXPECT_TRUE(r.s().MoveEnabled);
    EXPECT_FALSE(r.s().KeyHeld);
    EXPECT_EQ(r.s().MaxEnemies, 1);
    EXPECT_EQ(r.s().WolfPos, 4);
    if (g.mode == 1) {
      EXPECT_NE(r.s().DisabledLane, 0);
      EXPECT_NE(r.s().Lane, r.s().DisabledLane);
    } else {
      EXPECT_EQ(r.s().DisabledLane, 0);
    }
    // The screen is the press's, less the hen: no enemy yet.
    EXPECT_EQ(r.Lit(), Union({g.label}, WolfAt(4)));

    EXPECT_TRUE(r.t().TimerEnemy.Enabled());
    // The timer holds the first pace of the game at score 0: 390 ms for A, 325 ms for B. The first
    // enemy is therefore due at 2390 or 2325.
    EXPECT_EQ(r.t().TimerEnemy.Interval(), g.interval);
    EXPECT_EQ(r.t().TimerEnemy.Due(), 2000 + g.interval);
    EXPECT_TRUE(r.t().TimerShip.Enabled());
    EXPECT_EQ(r.t().TimerShip.Due(), 2100);
    for (TTimer* idle : {&r.t().TimerClock, &r.t().TimerPoint, &r.t().TimerMissLong, &r.t().TimerMissShort,
                         &r.t().TimerMostraMiss, &r.t().TimerOver, &r.t().TimerChance}) {
      EXPECT_FALSE(idle->Enabled()) << idle->Name();
    }

    // The first enemy comes one interval after the start, at a ramp's top.
    r.AdvanceBefore(2000 + g.interval);
    EXPECT_EQ(r.EnemiesShown(), 0);
    r.AdvanceTo(2000 + g.interval);
    ASSERT_EQ(r.EnemiesShown(), 1);
    int lane = 0;
    for (int l = 1; l <= 4; ++l) {
      if (r.seg().EnemyImg[l][1]->Visible()) lane = l;
    }
    EXPECT_NE(lane, 0) << "the enemy stands at step 1";
    EXPECT_NE(lane, r.s().DisabledLane);
  }
}

TEST(AvviaGiocoTest, HenFollowsTheSecondsAtTheStart) {
  struct Case {
    int second;
    bool hen;
  };
  // In these cases the hen is out when the last digit of the seconds is 0 to 4 and shown when it
  // is 5 to 9: 4 and 14 give false, 5 and 55 give true.
  const Case cases[] = {{0, false}, {3, false},  {4, false},  {5, true},  {7, true},
                        {9, true},  {10, false}, {14, false}, {55, true}, {59, true}};
  for (const Case& c : cases) {
    for (const GameButton& g : {kGameA, kGameB}) {
      Handheld r;
      r.AdvanceTo(500);
      r.Press(g.button);
      // The clock is set between press and release, so it is the second at the release that
      // decides.
      r.SetClock(18, 41, c.second);
      r.Release(g.button);
      EXPECT_EQ(r.c(Im_Alarm1).Visible(), c.hen) << g.name << " at second " << c.second;
    }
  }
}

TEST(GameButtonTest, OtherMouseButtonsChangeNothing) {
  const std::vector<Situation> situations = Situations({"start-up", "Game B", "clock", "game over"});
  for (const auto& [situation, set_up] : situations) {
    for (ControlId button : {Puls_GameA, Puls_GameB, Puls_Time, Puls_ACL}) {
      for (TMouseButton mouse : {TMouseButton::Right, TMouseButton::Middle}) {
        SCOPED_TRACE(std::string(situation) + ", " + std::string(kCatalogue[button].name) +
                     (mouse == TMouseButton::Right ? ", right" : ", middle"));
        Handheld r;
        r.AdvanceTo(1000);
        set_up(r);
        // No virtual time passes between this snapshot and the ones after the press and the
        // release, so even in a running game any difference comes from the mouse button.
        const Snapshot before = r.Take();
        r.Press(button, mouse);
        ExpectSame(before, r.Take());
        r.Release(button, mouse);
        ExpectSame(before, r.Take());
      }
    }
  }
}

TEST(GameButtonTest, DoubleClickStartsOneGame) {
  Handheld r;
  r.AdvanceTo(1000);
  r.Click(Puls_GameA);
  const Snapshot started = r.Take();
  r.Press(Puls_GameA, TMouseButton::Left, /*double_click=*/true);
  EXPECT_FALSE(r.c(Puls_GameA).Visible());
  // The held button itself is dark by now. It is left out of the snapshot and its name put back by
  // hand, so the rest can be compared with the picture before the press.
  Snapshot held = r.Take(Puls_GameA);
  held.shown.insert("Puls_GameA");
  ExpectSame(started, held);
  r.Release(Puls_GameA);
  ExpectSame(started, r.Take());
}

// A second run, fed the same inputs but for one button held during the game,
// must stay identical to the first in all but that button's look.
TEST(GameButtonTest, PressesDuringAGameOnlyChangeTheButtonLook) {
  for (ControlId button : {Puls_GameA, Puls_GameB, Puls_Time}) {
    SCOPED_TRACE(std::string(kCatalogue[button].name));
    Handheld plain;
    Handheld pressed;
    for (Handheld* r : {&plain, &pressed}) {
      r->AdvanceTo(1000);
      r->Click(Puls_GameA);
      r->AdvanceTo(3000);
    }
    const Snapshot early = plain.Take();
    pressed.Press(button);
    // Both runs go to the same moment before they are compared. Timers and random state must then
    // agree as well, which shows that the press neither delayed the game nor took a draw.
    plain.AdvanceTo(5500);
    pressed.AdvanceTo(5500);
    ASSERT_TRUE(plain.s().Playing);
    EXPECT_FALSE(pressed.c(button).Visible());
    ExpectSame(plain.Take(button), pressed.Take(button));

    pressed.Release(button);
    EXPECT_TRUE(pressed.c(button).Visible());
    plain.AdvanceTo(9000);
    pressed.AdvanceTo(9000);
    ExpectSame(plain.Take(), pressed.Take());
    // Guards against an empty proof: two runs that both stood still would also be equal.
    EXPECT_NE(plain.Take().random, early.random) << "the game went on meanwhile";
  }
}

// A release that finds the game of its press ended prepares the screen as a
// press does before it starts its game or the clock.
TEST(GameButtonTest, ReleaseAfterTheGameEndedUnderTheHeldButtonPreparesTheScreen) {
  for (const GameButton& g : {kGameA, kGameB}) {
    SCOPED_TRACE(g.name);
    Handheld r;
    r.AdvanceTo(1000);
    r.Click(Puls_GameA);
    r.AdvanceTo(1500);
    r.Press(g.button);
    // The game ends while the button is still down. Its press came during play and so prepared
    // nothing, which leaves that work to the release.
    ASSERT_TRUE(r.RunToGameOver());
    ASSERT_TRUE(r.t().TimerOver.Enabled());
    r.Wait(1000);
    r.SetClock(8, 0, 7);  // second 7: the new game starts with the hen shown
    // The wolf's place is carried over into the new game. Preparing the screen picks SE only when
    // there is no position yet, as right after start-up.
    const int32_t wolf = r.s().WolfPos;
    ASSERT_GE(wolf, 1);
    const Millis at = r.Now();
    r.Release(g.button);

    EXPECT_TRUE(r.s().Playing);
    EXPECT_EQ(r.s().GameMode, g.mode);
    EXPECT_EQ(r.s().Misses, 0);
    EXPECT_EQ(r.Readout(), "---0");
    EXPECT_EQ(r.Lit(), Union({g.label, "Im_Alarm1"}, WolfAt(wolf)))
        << "miss marks, figures and enemies of the ended game are out";
    EXPECT_FALSE(r.t().TimerOver.Enabled()) << "the ended game's return to the clock is cancelled";
    EXPECT_EQ(r.t().TimerEnemy.Interval(), g.interval);
    // The pace counts from the release; nothing of the ended game's timing remains.
    EXPECT_EQ(r.t().TimerEnemy.Due(), at + g.interval);
  }
}

TEST(GameButtonTest, TimeReleaseAfterTheGameEndedUnderTheHeldButtonStartsTheClockCleanly) {
  Handheld r;
  r.AdvanceTo(1000);
  r.Click(Puls_GameB);
  r.AdvanceTo(1500);
  r.Press(Puls_Time);
  ASSERT_TRUE(r.RunToGameOver());
  ASSERT_TRUE(r.t().TimerOver.Enabled());
  r.Wait(1000);
  r.SetClock(15, 42, 10);
  const Millis at = r.Now();
  r.Release(Puls_Time);

  EXPECT_EQ(r.s().GameMode, 0);
  EXPECT_FALSE(r.s().Playing);
  EXPECT_FALSE(r.s().MoveEnabled);
  EXPECT_FALSE(r.t().TimerOver.Enabled());
  EXPECT_EQ(r.Lit(), (Names{"Im_TimePM", "Im_TimePP"}));
  // These are the fixed digits of the alarm view, not the time of day. They stay until the first
  // tick, 1 ms later, which turns 15:42 into "-342".
  EXPECT_EQ(r.Readout(), "1200");
  EXPECT_TRUE(r.t().TimerClock.Enabled());
  EXPECT_EQ(r.t().TimerClock.Due(), at + 1);

  r.AdvanceTo(at + 1);
  EXPECT_EQ(r.Readout(), "-342");
  EXPECT_EQ(r.Lit(), Union({"Im_TimePM", "Im_TimePP"}, WolfAt(r.s().WolfPos)));
}

// ---------------------------------------------------------------------------
// ACL.

TEST(AclTest, StopsEverythingAndItsReleaseLightsTheScreen) {
  const std::vector<Situation> situations =
      Situations({"start-up", "Game A", "miss sequence", "bonus", "game over", "clock"});
  for (const auto& [situation, set_up] : situations) {
    SCOPED_TRACE(situation);
    // The best scores are set so that the checks below can tell "left alone" from "reset to 0".
    Handheld r({{"HiscoreA", 321}, {"HiscoreB", 654}});
    r.SoundOn();
    r.AdvanceTo(1000);
    set_up(r);
    // Copied after the situation is set up. What ACL has to keep is whatever that situation left
    // behind, such as the score of an abandoned game.
    const GameState before = r.s();
    const auto stored = r.store().Values();
    const size_t mark = r.SoundMark();

    r.Press(Puls_ACL);
    EXPECT_FALSE(r.c(Puls_ACL).Visible());
    EXPECT_TRUE(r.AllTimersStopped());
    EXPECT_TRUE(r.StoppedAllSoundsSince(mark));
    EXPECT_FALSE(r.s().Playing);
    EXPECT_FALSE(r.s().MoveEnabled);
    const Snapshot held = r.Take();
    // Ten minutes with ACL held: any timer that had survived the press would show up in the
    // snapshot.
    r.Wait(10 * 60 * 1000);
    ExpectSame(held, r.Take());

    r.Release(Puls_ACL);
    EXPECT_TRUE(r.c(Puls_ACL).Visible());
    EXPECT_EQ(r.Lit(), AllSegmentsButPm());
    EXPECT_EQ(r.Readout(), "1200");
    EXPECT_EQ(r.s().GameMode, 3);
    EXPECT_EQ(r.s().Score, before.Score);
    EXPECT_EQ(r.s().Misses, before.Misses);
    EXPECT_EQ(r.s().HiscoreA, 321);
    EXPECT_EQ(r.s().HiscoreB, 654);
    EXPECT_EQ(r.s().WolfPos, before.WolfPos);
    EXPECT_EQ(r.s().Lane, before.Lane);
    EXPECT_EQ(r.s().DisabledLane, before.DisabledLane);
    EXPECT_EQ(r.s().MaxEnemies, before.MaxEnemies);
    EXPECT_EQ(r.store().Values(), stored) << "an abandoned game records nothing";
    EXPECT_TRUE(r.AllTimersStopped());
  }
}

// ---------------------------------------------------------------------------
// The score readout and the bonus test.

TEST(TrasformaScoreTest, ScoreLayouts) {
  struct Case {
    int32_t n;
    const char* shown;
  };
  // Leading zeros are blank but the last digit is always drawn, and the first position stays
  // blank. Values below 0 show as 0.
  const Case cases[] = {{0, "---0"},   {7, "---7"},   {10, "--10"},  {42, "--42"},  {99, "--99"}, {100, "-100"},
                        {305, "-305"}, {999, "-999"}, {101, "-101"}, {990, "-990"}, {-1, "---0"}, {-250, "---0"}};
  Handheld r;
  for (const Case& c : cases) {
    // Starts from digits in all four positions, so a position that the call forgot to blank would
    // still read 8.
    for (int p = 1; p <= 4; ++p) r.seg().ShowDigit(p, 8);  // 8888 beforehand
    int32_t n = c.n;
    r.game().TrasformaScore(n);
    EXPECT_EQ(r.Readout(), c.shown) << c.n;
    // The argument is passed by reference and can be changed. In this range it must not be: -250
    // shows as 0 but stays -250.
    EXPECT_EQ(n, c.n);
  }
}

TEST(TrasformaScoreTest, AboveNineHundredNinetyNineIsLoweredWithoutARedraw) {
  Handheld r;
  for (int32_t n : {1000, 1001, 5000}) {
    // The 42 is a marker. Since a value above 999 is lowered without drawing, the readout must
    // still show it afterwards.
    int32_t shown = 42;
    r.game().TrasformaScore(shown);
    int32_t value = n;
    r.game().TrasformaScore(value);
    EXPECT_EQ(value, 999) << n;
    EXPECT_EQ(r.Readout(), "--42") << n;
  }

  // A point scored at 999: the score stays at 999 and nothing is drawn.
  r.AdvanceTo(1000);
  r.Click(Puls_GameB);
  r.s().Misses = 2;
  r.s().Score = 999;
  int32_t shown = 5;
  r.game().TrasformaScore(shown);
  // One point on top of 999 makes 1000, which is lowered to 999 again. The marker 5 stays on the
  // display, and the two misses do not bring on a bonus.
  r.game().TimerPointTimer();
  EXPECT_EQ(r.s().Score, 999);
  EXPECT_EQ(r.Readout(), "---5");
  EXPECT_FALSE(r.t().TimerChance.Enabled());
}

TEST(TrasformaScoreTest, BonusAtTwoHundredAndFiveHundredWithMissesOnly) {
  struct Case {
    int32_t score;
    int32_t misses;
    bool bonus;
  };
  // The bonus needs exactly 200 or 500 and at least one miss. The neighbours 199, 201 and 501 and
  // the round 300 and 400 rule out a test for "at least" or for every hundredth point.
  const Case cases[] = {{200, 1, true},  {500, 3, true},  {200, 0, false}, {500, 0, false}, {201, 2, false},
                        {400, 2, false}, {501, 2, false}, {199, 2, false}, {300, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("score " + std::to_string(c.score) + ", misses " + std::to_string(c.misses));
    Handheld r;
    r.SoundOn();
    r.AdvanceTo(1000);
    r.Click(Puls_GameA);
    r.AdvanceTo(1200);
    r.s().Misses = c.misses;
    r.s().Score = c.score;
    const size_t mark = r.SoundMark();
    r.game().TrasformaScore(r.s().Score);

    EXPECT_EQ(r.s().Score, c.score);
    EXPECT_EQ(r.Readout(), '-' + std::to_string(c.score));
    EXPECT_EQ(r.t().TimerChance.Enabled(), c.bonus);
    EXPECT_EQ(r.s().MoveEnabled, !c.bonus);
    EXPECT_EQ(r.s().ChanceStep, c.bonus ? 1 : 0);
    EXPECT_EQ(r.StoppedAllSoundsSince(mark), c.bonus);
    // During a bonus the enemies and the ship stand still, and moves are off as well. Without one,
    // the call must leave the running game's timers as they were.
    EXPECT_EQ(r.t().TimerEnemy.Enabled(), !c.bonus);
    EXPECT_EQ(r.t().TimerShip.Enabled(), !c.bonus);
    EXPECT_TRUE(r.s().Playing);
    if (c.bonus) {
      EXPECT_EQ(r.t().TimerChance.Due(), 1200 + 350);
      for (TTimer* stopped :
           {&r.t().TimerPoint, &r.t().TimerMissLong, &r.t().TimerMissShort, &r.t().TimerMostraMiss, &r.t().TimerOver}) {
        EXPECT_FALSE(stopped->Enabled()) << stopped->Name();
      }
    }
  }
}

TEST(TrasformaScoreTest, ABestScoreOnViewNeverStartsTheBonus) {
  for (const GameButton& g : {kGameA, kGameB}) {
    for (int32_t best : {200, 500}) {
      SCOPED_TRACE(std::string(g.name) + " " + std::to_string(best));
      Handheld r({{g.stored, best}});
      r.SoundOn();
      // With misses left over and a best score of 200 or 500, the readout sees the very numbers
      // that bring on a bonus in play. What differs is that the value shown is not the running
      // score.
      r.s().Misses = 4;  // left over from the last game
      r.AdvanceTo(1000);
      const size_t mark = r.SoundMark();
      r.Press(g.button);
      EXPECT_EQ(r.Readout(), '-' + std::to_string(best));
      EXPECT_TRUE(r.AllTimersStopped());
      EXPECT_EQ(r.s().ChanceStep, 0);
      EXPECT_FALSE(r.StoppedAllSoundsSince(mark));
      r.Wait(3000);
      EXPECT_TRUE(r.AllTimersStopped());
      r.Release(g.button);
      EXPECT_TRUE(r.s().MoveEnabled);
      EXPECT_FALSE(r.t().TimerChance.Enabled());
      EXPECT_TRUE(r.t().TimerEnemy.Enabled());
    }
  }
}

TEST(TrasformaScoreTest, OnlyTheScoreItselfStartsTheBonusNotACopyOfIt) {
  Handheld r;
  r.AdvanceTo(1000);
  r.Click(Puls_GameA);
  r.s().Misses = 2;
  r.s().Score = 200;
  int32_t copy = r.s().Score;
  // Same number, same miss count, but another variable. The copy is drawn like the score and has
  // no further effect, while passing Score itself two lines on starts the bonus. Callers that mean
  // the running score must pass the state's own field.
  r.game().TrasformaScore(copy);
  EXPECT_EQ(r.Readout(), "-200");
  EXPECT_FALSE(r.t().TimerChance.Enabled());
  EXPECT_TRUE(r.s().MoveEnabled);
  r.game().TrasformaScore(r.s().Score);
  EXPECT_TRUE(r.t().TimerChance.Enabled());
}

TEST(TrasformaScoreTest, OutOfRangeBestScores) {
  // A hand-edited negative best score shows as 0.
  Handheld negative({{"HiscoreB", -7}});
  negative.Press(Puls_GameB);
  EXPECT_EQ(negative.Readout(), "---0");

  // One above 999 is lowered on its first showing, which leaves the readout
  // blank; the next showing draws 999.
  Handheld high({{"HiscoreA", 1500}});
  high.Press(Puls_GameA);
  EXPECT_EQ(high.s().HiscoreA, 999);
  EXPECT_EQ(high.Readout(), "----");
  high.Release(Puls_GameA);
  // The release has started a game, and pressing GAME A during a game shows no best score. ACL
  // ends that game first.
  high.Click(Puls_ACL);
  high.Press(Puls_GameA);
  EXPECT_EQ(high.Readout(), "-999");
}

// ---------------------------------------------------------------------------
// The clock and the alarm view.

TEST(ClockTest, TimesOfDayInTwelveHourForm) {
  struct Case {
    int hour, minute;
    const char* shown;
    bool pm;
  };
  // Hour 0 shows as 12 in the morning and 12 as 12 in the afternoon, while 13 becomes 1 with a
  // blank before it. Minutes keep their leading zero: 0:05 is "1205" and 9:07 is "-907".
  const Case cases[] = {
      {0, 0, "1200", false},   {0, 5, "1205", false}, {9, 7, "-907", false},  {10, 0, "1000", false},
      {11, 59, "1159", false}, {12, 0, "1200", true}, {12, 30, "1230", true}, {13, 5, "-105", true},
      {21, 59, "-959", true},  {22, 0, "1000", true}, {23, 59, "1159", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    Handheld r;
    r.AdvanceTo(1000);
    // Second 30 keeps the first tick, 1 ms after the click, well inside the minute under test.
    r.SetClock(c.hour, c.minute, 30);
    r.Click(Puls_Time);
    r.AdvanceTo(1001);
    EXPECT_EQ(r.Readout(), c.shown);
    EXPECT_EQ(r.c(Im_TimePM).Visible(), c.pm);
    EXPECT_EQ(r.c(Im_TimeAM).Visible(), !c.pm);
    EXPECT_TRUE(r.c(Im_TimePP).Visible());
  }
}

TEST(ClockTest, FirstTickOneMillisecondAfterTheReleaseThenEverySecond) {
  Handheld r;
  r.AdvanceTo(5000);
  r.SetClock(9, 7, 59);
  r.Press(Puls_Time);
  r.AdvanceTo(5400);
  r.Release(Puls_Time);
  const uint32_t untouched = r.h().form.Random().RandomState;

  r.AdvanceBefore(5401);
  EXPECT_EQ(r.Readout(), "1200") << "the alarm view's digits stay until the first tick";
  // The clock draws from the random source at each tick, so an unchanged state means that there
  // was no tick yet. The loop below uses the same sign.
  EXPECT_EQ(r.h().form.Random().RandomState, untouched);
  r.AdvanceTo(5401);
  EXPECT_EQ(r.Readout(), "-907");
  EXPECT_NE(r.h().form.Random().RandomState, untouched);
  // The 1 ms delay serves the first tick alone; from then on the interval is a full second,
  // counted from 5401.
  EXPECT_EQ(r.t().TimerClock.Interval(), 1000);

  // 09:07:59.401 + 1 s = 09:08:00.401: the next tick shows the new minute.
  r.AdvanceBefore(6401);
  EXPECT_EQ(r.Readout(), "-907");
  r.AdvanceTo(6401);
  EXPECT_EQ(r.Readout(), "-908");
  for (Millis tick = 7401; tick <= 12401; tick += 1000) {
    const uint32_t before = r.h().form.Random().RandomState;
    r.AdvanceBefore(tick);
    ASSERT_EQ(r.h().form.Random().RandomState, before) << "no tick before " << tick;
    r.AdvanceTo(tick);
    ASSERT_NE(r.h().form.Random().RandomState, before) << "a tick at " << tick;
  }
}

TEST(ClockTest, EachTickShowsOneBasketAndTheWolfOnItsSide) {
  Handheld r;
  r.AdvanceTo(1000);
  r.SetClock(16, 20, 0);
  r.Click(Puls_Time);
  std::set<int32_t> seen;
  for (Millis tick = 1001; tick <= 1001 + 40 * 1000; tick += 1000) {
    // A copy of the form's source. Drawing from it foretells the next position without moving the
    // real one on.
    RandomSource oracle = r.h().form.Random();
    const int32_t want = oracle.RandomBelow(4) + 1;
    r.AdvanceTo(tick);
    ASSERT_EQ(r.s().WolfPos, want) << "tick at " << tick;
    ASSERT_EQ(r.Lit(), Union({"Im_TimePM", "Im_TimePP"}, WolfAt(want))) << "tick at " << tick;
    seen.insert(want);
  }
  // Shows that the 41 ticks covered all four positions, so both sides of the wolf were really
  // checked.
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4}));
}

TEST(TimeButtonTest, HoldingShowsTheAlarmView) {
  const std::vector<Situation> situations = Situations({"start-up", "clock", "game over"});
  for (const auto& [situation, set_up] : situations) {
    SCOPED_TRACE(situation);
    Handheld r;
    r.SoundOn();
    r.AdvanceTo(1000);
    set_up(r);
    r.SetClock(7, 33, 0);
    const size_t mark = r.SoundMark();
    r.Press(Puls_Time);
    EXPECT_FALSE(r.c(Puls_Time).Visible());
    EXPECT_FALSE(r.StoppedAllSoundsSince(mark)) << "sounds already playing go on";
    EXPECT_EQ(r.Lit(), (Names{"Im_Alarm1", "Im_Alarm2A", "Im_TimePM", "Im_TimePP"}));
    // The alarm view shows 12:00 PM whatever the time is; the clock was set to 7:33 to tell the
    // two apart.
    EXPECT_EQ(r.Readout(), "1200");
    EXPECT_EQ(r.s().GameMode, 0);
    EXPECT_FALSE(r.s().Playing);
    EXPECT_FALSE(r.s().MoveEnabled);
    EXPECT_TRUE(r.AllTimersStopped());
    const Snapshot held = r.Take();
    r.Wait(5000);
    ExpectSame(held, r.Take());

    const Millis at = r.Now();
    r.Release(Puls_Time);
    EXPECT_TRUE(r.c(Puls_Time).Visible());
    // The release takes away both alarm segments but leaves PM and the digits until the first
    // tick, which then changes PM to AM for 7:33.
    EXPECT_EQ(r.Lit(), (Names{"Im_TimePM", "Im_TimePP"}));
    EXPECT_EQ(r.Readout(), "1200");
    EXPECT_TRUE(r.t().TimerClock.Enabled());
    EXPECT_EQ(r.t().TimerClock.Due(), at + 1);
    r.AdvanceTo(at + 1);
    EXPECT_EQ(r.Readout(), "-733");
    EXPECT_EQ(r.Lit(), Union({"Im_TimeAM", "Im_TimePP"}, WolfAt(r.s().WolfPos)));
  }
}

// ---------------------------------------------------------------------------
// The move keys.

struct MoveKey {
  int position;
  uint16_t key;  // default keys Q, P, A, L
  ControlId button;
};
// The positions are those of KeyCode and PosImg: 1 NW, 2 NE, 3 SW, 4 SE. Odd ones lie to the west,
// which the wolf checks below make use of.
const MoveKey kMoveKeys[] = {{1, 'Q', Puls_NW}, {2, 'P', Puls_NE}, {3, 'A', Puls_SW}, {4, 'L', Puls_SE}};

TEST(MoveKeysTest, EachKeyMovesTheWolfToItsPositionAndDarkensItsButton) {
  for (const GameButton& g : {kGameA, kGameB}) {
    for (const MoveKey& k : kMoveKeys) {
      SCOPED_TRACE(std::string(g.name) + ", key " + char(k.key));
      Handheld r;
      r.AdvanceTo(1000);
      r.Click(g.button);
      r.AdvanceTo(1200);
      r.KeyDown(k.key);
      EXPECT_EQ(r.s().WolfPos, k.position);
      EXPECT_TRUE(r.s().KeyHeld);
      for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(r.seg().PosImg[i]->Visible(), i == k.position) << "basket " << i;
      }
      EXPECT_EQ(r.c(Im_WolfW).Visible(), k.position % 2 == 1);
      EXPECT_EQ(r.c(Im_WolfE).Visible(), k.position % 2 == 0);
      for (const MoveKey& other : kMoveKeys) {
        EXPECT_EQ(r.c(other.button).Visible(), other.position != k.position) << "button " << other.position;
      }
      r.KeyUp(k.key);
      EXPECT_TRUE(r.c(k.button).Visible());
      EXPECT_FALSE(r.s().KeyHeld);
      // Letting go of the key lights the button and clears the flag, but the wolf stays where it
      // was moved.
      EXPECT_EQ(r.s().WolfPos, k.position);
    }
  }
}

TEST(MoveKeysTest, TheWolfStillMovesOnTheGameOverScreen) {
  Handheld r;
  r.AdvanceTo(1000);
  r.Click(Puls_GameB);
  ASSERT_TRUE(r.RunToGameOver());
  // The mode is still game B after the end of the game, and moves remain possible. This is what
  // sets the game-over screen apart from the clock and the views in the next test.
  ASSERT_EQ(r.s().GameMode, 2);
  for (const MoveKey& k : kMoveKeys) {
    r.KeyDown(k.key);
    EXPECT_EQ(r.s().WolfPos, k.position);
    EXPECT_TRUE(r.seg().PosImg[k.position]->Visible());
    r.KeyUp(k.key);
  }
}

TEST(MoveKeysTest, OutsideAGameKeysOnlyDarkenTheirButtons) {
  const std::vector<Situation> situations = Situations({"start-up", "clock", "alarm view", "best-score view"});
  for (const auto& [situation, set_up] : situations) {
    for (const MoveKey& k : kMoveKeys) {
      SCOPED_TRACE(std::string(situation) + ", key " + char(k.key));
      Handheld r;
      r.AdvanceTo(1000);
      set_up(r);
      // The key's own button is left out, as its look is the one thing allowed to change. The key
      // goes down twice because a repeat must not do more than the first press.
      const Snapshot before = r.Take(k.button);
      r.KeyDown(k.key);
      r.KeyDown(k.key);
      EXPECT_FALSE(r.c(k.button).Visible());
      ExpectSame(before, r.Take(k.button));
      // Set by hand because a key press in these modes does not set the flag; otherwise the key-up
      // would have nothing to clear.
      r.s().KeyHeld = true;  // a key-up clears the flag in every mode
      r.KeyUp(k.key);
      EXPECT_TRUE(r.c(k.button).Visible());
      EXPECT_FALSE(r.s().KeyHeld);
    }
  }
}

TEST(MoveKeysTest, OneMovePerPressAndASecondKeyWaitsForARelease) {
  Handheld r;
  r.AdvanceTo(1000);
  r.Click(Puls_GameB);
  r.KeyDown('Q');
  ASSERT_EQ(r.s().WolfPos, 1);
  const Snapshot first = r.Take();
  r.KeyDown('Q');  // the platform's repeats
  r.KeyDown('Q');
  ExpectSame(first, r.Take());

  r.KeyDown('L');  // a second key while Q is held
  // The button answers each key at once, even while the flag blocks the move. Buttons and wolf can
  // therefore disagree until a key is released.
  EXPECT_FALSE(r.c(Puls_SE).Visible());
  EXPECT_FALSE(r.c(Puls_NW).Visible());
  EXPECT_EQ(r.s().WolfPos, 1);
  EXPECT_TRUE(r.seg().PosImg[1]->Visible());
  EXPECT_FALSE(r.seg().PosImg[4]->Visible());

  r.KeyUp('Q');  // releasing either key clears the flag
  EXPECT_FALSE(r.s().KeyHeld);
  EXPECT_TRUE(r.c(Puls_NW).Visible());
  EXPECT_FALSE(r.c(Puls_SE).Visible());
  EXPECT_EQ(r.s().WolfPos, 1);
  r.KeyDown('L');  // the held key's next repeat moves the wolf
  EXPECT_EQ(r.s().WolfPos, 4);
  EXPECT_TRUE(r.seg().PosImg[4]->Visible());
  EXPECT_TRUE(r.c(Im_WolfE).Visible());
  EXPECT_FALSE(r.c(Im_WolfW).Visible());
  r.KeyUp('L');
  EXPECT_TRUE(r.c(Puls_SE).Visible());
}

TEST(MoveKeysTest, WhileMovesAreOffAPressSetsTheFlagButNeverMovesLater) {
  Handheld r;
  r.AdvanceTo(1000);
  r.Click(Puls_GameA);
  r.AdvanceTo(1500);
  r.s().Misses = 1;
  r.s().Score = 200;
  r.game().TrasformaScore(r.s().Score);  // the bonus: moves off
  ASSERT_FALSE(r.s().MoveEnabled);
  const int32_t wolf = r.s().WolfPos;
  // The test would prove nothing if the wolf already stood where Q sends it.
  ASSERT_NE(wolf, 1);
  const Names lit = r.Lit();

  r.KeyDown('Q');
  EXPECT_TRUE(r.s().KeyHeld);
  EXPECT_FALSE(r.c(Puls_NW).Visible());
  EXPECT_EQ(r.s().WolfPos, wolf);
  EXPECT_EQ(r.Lit(), lit);

  ASSERT_TRUE(r.RunUntil([&r] { return r.s().MoveEnabled; }, r.Now() + 20000)) << "the bonus ends";
  // The flag was set by the press during the bonus and has not been cleared. A press made while
  // moves are off is thus lost for good, and the player must release the key and press it again.
  r.KeyDown('Q');  // still held: the repeats do not move it
  EXPECT_EQ(r.s().WolfPos, wolf);
  r.KeyUp('Q');
  r.KeyDown('Q');
  EXPECT_EQ(r.s().WolfPos, 1);
  EXPECT_TRUE(r.seg().PosImg[1]->Visible());
}

TEST(MoveKeysTest, TwoPositionsWithOneKeyDarkenBothAndMoveToTheLowerOne) {
  // Hand-edited store: positions 2 (NE) and 3 (SW) both on P.
  Handheld r({{"Key3", 16}});
  ASSERT_EQ(r.h().form.Keys().KeyCode[2], 'P');
  ASSERT_EQ(r.h().form.Keys().KeyCode[3], 'P');
  r.AdvanceTo(1000);
  r.Click(Puls_GameB);
  r.KeyDown('P');
  EXPECT_FALSE(r.c(Puls_NE).Visible());
  EXPECT_FALSE(r.c(Puls_SW).Visible());
  // The positions are searched upwards and the first match moves the wolf, so 2 wins over 3. The
  // buttons are handled separately, which is why both go dark.
  EXPECT_EQ(r.s().WolfPos, 2);
  EXPECT_TRUE(r.seg().PosImg[2]->Visible());
  EXPECT_FALSE(r.seg().PosImg[3]->Visible());
  EXPECT_TRUE(r.c(Im_WolfE).Visible());
  r.KeyUp('P');
  EXPECT_TRUE(r.c(Puls_NE).Visible());
  EXPECT_TRUE(r.c(Puls_SW).Visible());
  EXPECT_FALSE(r.s().KeyHeld);
}

TEST(MoveKeysTest, APositionWithoutAKeyIsNeverReached) {
  // 0 and 27 lie just outside 1 to 26 on either side, and both lead to key code 0.
  for (int32_t stored : {0, 27}) {
    SCOPED_TRACE("Key4 = " + std::to_string(stored));
    Handheld r({{"Key4", stored}});
    ASSERT_EQ(r.h().form.Keys().KeyCode[4], 0);
    r.AdvanceTo(1000);
    r.Click(Puls_GameA);
    // A game starts with the wolf at SE, which is position 4 itself. It has to be moved away
    // first, or the check for "not 4" would fail at once.
    r.KeyDown('Q');  // the wolf leaves SE first
    r.KeyUp('Q');
    for (uint16_t key = 'A'; key <= 'Z'; ++key) {
      r.KeyDown(key);
      EXPECT_NE(r.s().WolfPos, 4) << char(key);
      EXPECT_TRUE(r.c(Puls_SE).Visible()) << char(key);
      // Each letter is released before the next one. A flag still set would block the following
      // presses, and the loop would then pass without trying them.
      r.KeyUp(key);
    }
  }
}

}  // namespace
}  // namespace vorn
