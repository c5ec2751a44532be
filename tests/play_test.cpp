// Play in virtual time, to the millisecond: the enemy advance and catching,
// the speed and density schedule, misses and the hen, the bonus and the end
// of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/play_helpers.h"

namespace vorn {
namespace {

using testing::Play;
using Sounds = std::vector<std::string>;

const char* const kEmpty = "..... ..... ..... .....";

int EnemiesOnScreen(const std::string& grid) {
  int total = 0;
  for (char c : grid) total += c == 'o' ? 1 : 0;
  return total;
}

// The random state whose next draw is 0 (a fresh source) and one whose next
// draw is not (the third draw of a fresh source gives 3 of 4).
constexpr uint32_t kNextDrawYes = 0;
uint32_t NextDrawNo() {
  RandomSource r;
  r.RandomBelow(4);
  r.RandomBelow(4);
  return r.RandomState;
}

// ---------------------------------------------------------------------------
// The enemy advance and catching.

TEST(EnemyAdvanceTest, FirstEventOfTheFirstGamePlacesOneEnemy) {
  struct Case {
    int mode;
    int disabled_lane;
    Millis first_interval;
    const char* grid;
    const char* sample;
    int lane_after;
    int interval_after;
  };
  const Case cases[] = {
      {kModeGameA, 1, 390, "..... o.... ..... .....", "NE", 3, 780},
      {kModeGameB, 0, 325, "..... ..... ..... o....", "SE", 1, 650},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode == kModeGameA ? "Game A" : "Game B");
    MemorySettingsStore store;
    Play p(store);
    p.SoundOn();
    p.Start(c.mode);
    EXPECT_EQ(p.s.DisabledLane, c.disabled_lane);
    EXPECT_EQ(p.t.TimerEnemy.Interval(), c.first_interval);
    EXPECT_EQ(p.s.MaxEnemies, 1);
    p.At(c.first_interval - 1);
    EXPECT_EQ(p.Grid(), kEmpty);
    EXPECT_EQ(p.NewSounds(), Sounds{});
    p.At(c.first_interval);
    EXPECT_EQ(p.Grid(), c.grid);
    EXPECT_EQ(p.NewSounds(), Sounds{c.sample});
    EXPECT_EQ(p.s.Lane, c.lane_after);
    EXPECT_EQ(p.game.LastEventVisits(), 1);
    EXPECT_EQ(p.t.TimerEnemy.Interval(), c.interval_after);
    EXPECT_EQ(p.s.MaxEnemies, 1);
  }
}

// Game A from a fresh random source: the first enemy walks down lane 2 alone,
// one step per event, the empty lanes passed within each event; the basket
// arrives only after it reached the foot and still catches it.
TEST(EnemyAdvanceTest, LoneEnemyWalksDownAndALateBasketCatchesIt) {
  MemorySettingsStore store;
  Play p(store);
  p.SoundOn();
  p.Start(kModeGameA);
  const char* const steps[] = {"..... o.... ..... .....", "..... .o... ..... .....", "..... ..o.. ..... .....",
                               "..... ...o. ..... .....", "..... ....o ..... ....."};
  p.At(390);
  ASSERT_EQ(p.Grid(), steps[0]);
  p.NewSounds();
  for (int k = 1; k <= 4; ++k) {
    const Millis event = 390 + 780 * k;
    p.At(event - 1);
    EXPECT_EQ(p.Grid(), steps[k - 1]) << event;
    p.At(event);
    EXPECT_EQ(p.Grid(), steps[k]) << event;
    EXPECT_EQ(p.game.LastEventVisits(), 3) << "lanes 3 and 4 passed, lane 1 skipped";
    EXPECT_EQ(p.NewSounds(), Sounds{"NE"}) << event;
  }
  p.At(3600);
  p.Move(2);
  p.At(4289);
  EXPECT_EQ(p.Grid(), steps[4]);
  p.At(4290);
  EXPECT_EQ(p.Grid(), kEmpty) << "caught at once";
  EXPECT_EQ(p.s.Score, 0);
  EXPECT_EQ(p.NewSounds(), Sounds{"NE"});
  p.At(4409);
  EXPECT_EQ(p.s.Score, 0);
  EXPECT_EQ(p.NewSounds(), Sounds{});
  p.At(4410);
  EXPECT_EQ(p.s.Score, 1);
  EXPECT_EQ(p.NewSounds(), Sounds{"Point"});
  // Empty ramps: the next event, 390 ms after the catch, always places one.
  p.At(4679);
  EXPECT_EQ(p.Grid(), kEmpty);
  p.At(4680);
  const std::string grid = p.Grid();
  EXPECT_EQ(EnemiesOnScreen(grid), 1) << grid;
  EXPECT_FALSE(p.Enemy(p.s.DisabledLane, 1)) << grid;
}

TEST(EnemyAdvanceTest, CatchHidesTheEnemyAndCountsThePoint120msLater) {
  struct Case {
    const char* before;
    const char* after;
    Sounds plays;
  };
  const Case cases[] = {
      {"..... ..o.o ..... .....", "..... ..o.. ..... .....", {"NE", "NE"}},
      {"..... ....o ..... ..o..", "..... ..... ..... ..o..", {"NE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    MemorySettingsStore store;
    Play p(store);
    p.SoundOn();
    p.Start(kModeGameB);
    p.SetGrid(c.before);
    p.s.Lane = 2;
    p.Move(2);
    p.At(325);
    EXPECT_EQ(p.Grid(), c.after);
    EXPECT_EQ(p.NewSounds(), c.plays);
    EXPECT_EQ(p.s.Lane, 3);
    EXPECT_TRUE(p.t.TimerPoint.Enabled());
    p.At(444);
    EXPECT_EQ(p.s.Score, 0);
    EXPECT_EQ(p.NewSounds(), Sounds{});
    p.At(445);
    EXPECT_EQ(p.s.Score, 1);
    EXPECT_EQ(p.NewSounds(), Sounds{"Point"});
    EXPECT_FALSE(p.t.TimerPoint.Enabled());
  }
}

TEST(EnemyAdvanceTest, DropStopsThePlayKeepsTheLaneAndClearsEveryRamp) {
  struct Case {
    int lane;
    int side;
    const char* sample;
    const char* before;
  };
  const Case cases[] = {
      {1, 1, "NW", "....o ..o.. ..... ....."},
      {2, 2, "NE", "..... ....o ..o.. ....."},
      {3, 1, "SW", "..... ..... ....o ..o.."},
      {4, 2, "SE", "..o.. ..... ..... ....o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lane);
    MemorySettingsStore store;
    Play p(store);
    p.SoundOn();
    p.Start(kModeGameB);  // at second 0: the hen is hidden
    p.SetGrid(c.before);
    p.s.Lane = c.lane;
    p.Move(c.lane % 4 + 1);
    p.At(325);
    EXPECT_EQ(p.NewSounds(), (Sounds{c.sample, c.sample}));
    EXPECT_EQ(p.s.Lane, c.lane);
    for (const TTimer* timer : {&p.t.TimerShip, &p.t.TimerEnemy, &p.t.TimerPoint, &p.t.TimerMostraMiss,
                                &p.t.TimerMissLong, &p.t.TimerOver, &p.t.TimerChance}) {
      EXPECT_FALSE(timer->Enabled()) << timer->Name();
    }
    EXPECT_TRUE(p.t.TimerMissShort.Enabled());
    p.At(374);
    EXPECT_EQ(p.Grid(), c.before) << "the dropped enemy stays shown until the sequence starts";
    p.At(375);
    EXPECT_EQ(p.Grid(), kEmpty);
    EXPECT_EQ(p.Hits(c.side), "110000");
    EXPECT_EQ(p.Hits(3 - c.side), "000000");
    EXPECT_EQ(p.NewSounds(), Sounds{"Miss"});
  }
}

// One event from a prepared situation; the draws are steered through the
// random state (kNextDrawYes: the first draw says yes).
TEST(EnemyAdvanceTest, NewEnemyRule) {
  struct Case {
    const char* what;
    int mode;
    int lane;
    int wolf;
    int max_enemies;
    uint32_t random_state;
    const char* before;
    const char* after;
    int visits;
  };
  const uint32_t no = NextDrawNo();
  const Case cases[] = {
      {"shift, then a new enemy", kModeGameB, 3, 4, 5, kNextDrawYes,  //
       "..... ..... ..o.. .....", "..... ..... o..o. .....", 1},
      {"the draw says no", kModeGameB, 3, 4, 5, no,  //
       "..... ..... ..o.. .....", "..... ..... ...o. .....", 1},
      {"previous lane's step 1 blocks", kModeGameB, 3, 4, 5, kNextDrawYes,  //
       "..... o.... ..o.. .....", "..... o.... ...o. .....", 1},
      {"lane 4 is the lane before lane 1", kModeGameB, 1, 4, 5, kNextDrawYes,  //
       "..o.. ..... ..... o....", "...o. ..... ..... o....", 1},
      {"own step 1 before the shift blocks", kModeGameB, 3, 4, 5, kNextDrawYes,  //
       "..... ..... o.o.. .....", "..... ..... .o.o. .....", 1},
      {"3 on the screen with MaxEnemies 3", kModeGameB, 3, 4, 3, kNextDrawYes,  //
       "..o.. ..... ..o.. ..o..", "..o.. ..... ...o. ..o..", 1},
      {"3 on the screen with MaxEnemies 4", kModeGameB, 3, 4, 4, kNextDrawYes,  //
       "..o.. ..... ..o.. ..o..", "..o.. ..... o..o. ..o..", 1},
      {"4 on the screen after MaxEnemies fell to 3", kModeGameB, 3, 4, 3, kNextDrawYes,  //
       "..o.. ..o.. ..o.. ..o..", "..o.. ..o.. ...o. ..o..", 1},
      {"a catch places nothing", kModeGameB, 3, 3, 5, kNextDrawYes,  //
       "..... ..... ....o .....", kEmpty, 1},
      {"empty lane gets a new enemy", kModeGameB, 3, 4, 5, kNextDrawYes,  //
       "..... ..... ..... ..o..", "..... ..... o.... ..o..", 1},
      // Lane 3 is refused, lane 4 shifts with the second draw (also 0).
      {"empty lane blocked by the previous lane's step 1", kModeGameB, 3, 4, 5, kNextDrawYes,  //
       "..... o.... ..... ..o..", "..... o.... ..... o..o.", 2},
      // Fresh source: Game A's disabled lane is 1.
      {"the disabled lane is passed over", kModeGameA, 1, 4, 5, kNextDrawYes,  //
       "..... ..o.. ..... .....", "..... o..o. ..... .....", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySettingsStore store;
    Play p(store);
    p.Start(c.mode);
    ASSERT_EQ(p.s.DisabledLane, c.mode == kModeGameA ? 1 : 0);
    p.SetGrid(c.before);
    p.s.Lane = c.lane;
    p.s.MaxEnemies = c.max_enemies;
    p.Move(c.wolf);
    p.h.form.Random().RandomState = c.random_state;
    p.At(p.t.TimerEnemy.Interval());
    EXPECT_EQ(p.Grid(), c.after);
    EXPECT_EQ(p.game.LastEventVisits(), c.visits);
  }
}

// ---------------------------------------------------------------------------
// The speed and density schedule.

TEST(ScheduleTest, IntervalAndMaxEnemiesByScoreGameAndOccupiedLanes) {
  const char* const none = kEmpty;
  const char* const one = "..... o.o.. ..... .....";
  const char* const two = "..... ..o.. ..... o....";
  const char* const three = "..... ..o.. .o... o....";
  struct Case {
    int mode;
    int score;
    const char* grid;
    int interval;
    int max_enemies;
  };
  const Case cases[] = {
      {kModeGameA, 0, none, 390, 1},   {kModeGameA, 0, one, 780, 1},   {kModeGameB, 0, none, 325, 1},
      {kModeGameB, 0, one, 650, 1},    {kModeGameA, 4, one, 780, 1},   {kModeGameA, 5, one, 800, 2},
      {kModeGameB, 9, two, 330, 2},    {kModeGameB, 10, two, 320, 3},  {kModeGameA, 99, two, 290, 5},
      {kModeGameA, 99, three, 290, 5}, {kModeGameA, 100, two, 230, 5}, {kModeGameA, 101, two, 330, 3},
      {kModeGameB, 85, two, 240, 4},   {kModeGameB, 85, one, 480, 4},  {kModeGameA, 150, two, 285, 4},
      {kModeGameB, 185, two, 180, 5},  {kModeGameA, 200, two, 230, 5}, {kModeGameA, 201, two, 330, 3},
      {kModeGameA, 300, two, 230, 5},  {kModeGameB, 329, two, 240, 3}, {kModeGameA, 330, two, 305, 4},
      {kModeGameB, 370, one, 380, 5},  {kModeGameA, 401, two, 330, 3}, {kModeGameB, 999, two, 170, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode == kModeGameA ? "Game A, score " : "Game B, score ") + std::to_string(c.score) +
                 ", " + c.grid);
    MemorySettingsStore store;
    Play p(store);
    p.Start(c.mode);
    p.s.Score = c.score;
    p.SetGrid(c.grid);
    p.game.CalcolaTimerGioco();
    EXPECT_EQ(p.t.TimerEnemy.Interval(), c.interval);
    EXPECT_EQ(p.s.MaxEnemies, c.max_enemies);
  }
}

TEST(ScheduleTest, RepeatedCallsKeepThePeriodAndANewIntervalRestartsIt) {
  MemorySettingsStore store;
  Play p(store);
  p.Start(kModeGameA);
  p.s.Score = 100;
  p.SetGrid("..... ..o.. ..... o....");
  p.game.CalcolaTimerGioco();
  ASSERT_EQ(p.t.TimerEnemy.Interval(), 230);
  p.At(100);
  for (int i = 0; i < 3; ++i) p.game.CalcolaTimerGioco();
  EXPECT_EQ(p.t.TimerEnemy.Due(), 230);
  p.At(229);
  EXPECT_EQ(p.Grid(), "..... ..o.. ..... o....");
  p.At(230);
  EXPECT_NE(p.Grid(), "..... ..o.. ..... o....");
  // Score 101 is a slower pace: the count starts afresh.
  p.At(300);
  p.s.Score = 101;
  p.game.CalcolaTimerGioco();
  EXPECT_EQ(p.t.TimerEnemy.Due(), 630);
}

// ---------------------------------------------------------------------------
// Misses and the hen.

TEST(MissTest, SequencesStepByStep) {
  struct Step {
    Millis at;  // after the drop
    const char* hits;
    const char* sound;  // "" for none
  };
  struct Case {
    const char* what;
    int mode;
    int second;  // of the clock at the start
    int lane;
    int side;
    const char* before;
    int wolf;
    std::vector<Step> steps;
    int misses;
    Millis marks_at;
    Millis resume_at;
    const char* marks_800ms_later;
  };
  const std::vector<Step> long_steps = {{50, "110000", "Miss"}, {450, "011000", "NE"},  {1010, "010100", "NE"},
                                        {1570, "010010", "NE"}, {2130, "010001", "NE"}, {2690, "000000", ""}};
  const std::vector<Step> short_steps = {{50, "110000", "Miss"}, {2050, "000000", ""}};
  const Case cases[] = {
      {"Game A, hen shown: long", kModeGameA, 8, 3, 1, "..... ..o.. ....o .....", 2, long_steps, 1, 3250, 3950, "000"},
      {"Game A, hen hidden: short", kModeGameA, 0, 4, 2, "..... ..o.. ..... ....o", 2, short_steps, 2, 2050, 2750,
       "100"},
      {"Game B, hen hidden: short", kModeGameB, 3, 2, 2, "..o.. ....o ..... .....", 1, short_steps, 2, 2050, 2750,
       "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySettingsStore store;
    Play p(store);
    p.h.clock.Set({12, 0, c.second});
    p.SoundOn();
    p.Start(c.mode);
    p.SetGrid(c.before);
    p.s.Lane = c.lane;
    p.Move(c.wolf);
    const bool hen = p.seg.AlarmImg[1]->Visible();
    const int disabled = p.s.DisabledLane;
    const Millis drop = p.t.TimerEnemy.Interval();
    p.At(drop);
    ASSERT_FALSE(p.t.TimerEnemy.Enabled());
    p.NewSounds();
    std::string hits = "000000";
    for (const Step& step : c.steps) {
      p.At(drop + step.at - 1);
      EXPECT_EQ(p.s.Misses, 0) << step.at - 1;
      EXPECT_EQ(p.Marks(), "000") << step.at - 1;
      EXPECT_EQ(p.Hits(c.side), hits) << step.at - 1;
      EXPECT_EQ(p.NewSounds(), Sounds{}) << step.at - 1;
      p.At(drop + step.at);
      hits = step.hits;
      EXPECT_EQ(p.Hits(c.side), hits) << step.at;
      EXPECT_EQ(p.NewSounds(), std::string(step.sound).empty() ? Sounds{} : Sounds{step.sound}) << step.at;
      EXPECT_EQ(p.Hits(3 - c.side), "000000") << step.at;
    }
    if (p.Now() < drop + c.marks_at) {
      p.At(drop + c.marks_at - 1);
      EXPECT_EQ(p.s.Misses, 0);
    }
    p.At(drop + c.marks_at);
    EXPECT_EQ(p.s.Misses, c.misses);
    p.At(drop + c.marks_at + 1);
    EXPECT_EQ(p.Marks(), "100");
    EXPECT_EQ(p.t.TimerMostraMiss.Interval(), 800);
    p.At(drop + c.resume_at - 1);
    EXPECT_FALSE(p.t.TimerEnemy.Enabled());
    EXPECT_FALSE(p.t.TimerShip.Enabled());
    EXPECT_EQ(p.seg.AlarmImg[1]->Visible(), hen) << "the hen keeps her state through the sequence";
    EXPECT_EQ(p.s.DisabledLane, disabled);
    p.At(drop + c.resume_at);
    EXPECT_TRUE(p.t.TimerEnemy.Enabled());
    EXPECT_TRUE(p.t.TimerShip.Enabled());
    EXPECT_FALSE(p.t.TimerMissLong.Enabled());
    EXPECT_FALSE(p.t.TimerMissShort.Enabled());
    if (c.mode == kModeGameA) {
      EXPECT_NE(p.s.DisabledLane, disabled) << "a new empty lane after the miss";
      EXPECT_GE(p.s.DisabledLane, 1);
      EXPECT_LE(p.s.DisabledLane, 4);
    } else {
      EXPECT_EQ(p.s.DisabledLane, 0);
    }
    // Play resumes with the pace the dropping event set (two lanes held).
    const Millis next = drop + c.resume_at + (c.mode == kModeGameA ? 390 : 325);
    EXPECT_EQ(p.t.TimerEnemy.Due(), next);
    p.At(drop + c.marks_at + 801);
    EXPECT_EQ(p.Marks(), c.marks_800ms_later) << "odd counts blink, even ones stay";
    p.At(next - 1);
    EXPECT_EQ(p.Grid(), kEmpty);
    p.At(next);
    EXPECT_EQ(EnemiesOnScreen(p.Grid()), 1) << p.Grid();
    if (p.s.DisabledLane != 0) {
      EXPECT_FALSE(p.Enemy(p.s.DisabledLane, 1)) << p.Grid();
    }
  }
}

// The hen's blink as her timer last set it decides, not the clock: the
// drop comes 25 ms after the clock reached second 5 and before or after the
// hen's timer saw it.
TEST(MissTest, TheHenAsLastShownDecides) {
  struct Case {
    Millis clock_set_at;  // the clock shows 12:00:04 from then on
    bool long_sequence;
  };
  for (const Case& c : {Case{60, false}, Case{40, true}}) {
    SCOPED_TRACE(c.clock_set_at);
    MemorySettingsStore store;
    Play p(store);
    p.At(c.clock_set_at);
    p.h.clock.Set({12, 0, 4});
    p.At(750);
    p.Start(kModeGameB);  // hen ticks at 850, 950, 1050, ...; enemy event at 1075
    p.SetGrid("....o ..... ..... .....");
    p.s.Lane = 1;
    p.At(1075);
    ASSERT_EQ(p.h.clock.Now().second, 5);
    EXPECT_EQ(p.t.TimerMissLong.Enabled(), c.long_sequence);
    EXPECT_EQ(p.t.TimerMissShort.Enabled(), !c.long_sequence);
  }
}

TEST(MissTest, MarkStepByCount) {
  struct Case {
    int misses;
    const char* before;
    const char* after;
    bool timer_on_after;  // the mark timer was on before
  };
  const Case cases[] = {
      {0, "111", "000", true}, {1, "000", "100", true},  {1, "100", "000", true},  {2, "000", "100", false},
      {3, "100", "110", true}, {3, "110", "100", true},  {4, "100", "110", false}, {5, "110", "111", true},
      {5, "111", "110", true}, {6, "110", "111", false}, {7, "110", "111", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.misses) + " from " + c.before);
    MemorySettingsStore store;
    Play p(store);
    p.Start(kModeGameB);
    p.s.Misses = c.misses;
    p.SetMarks(c.before);
    p.t.TimerMostraMiss.SetInterval(1);
    p.t.TimerMostraMiss.SetEnabled(true);
    p.game.TimerMostraMissTimer();
    EXPECT_EQ(p.Marks(), c.after);
    EXPECT_EQ(p.t.TimerMostraMiss.Enabled(), c.timer_on_after);
    EXPECT_EQ(p.t.TimerMostraMiss.Interval(), 800);
  }
}

// ---------------------------------------------------------------------------
// The game over.

TEST(GameOverTest, TheSequenceReachingSixEndsTheGameAndTheClockComesFiveMinutesLater) {
  struct Case {
    int mode;
    int misses_before;
    int second;
    int misses_after;
    Millis end_at;  // after the drop
  };
  const Case cases[] = {
      {kModeGameA, 4, 0, 6, 2750},
      {kModeGameB, 5, 0, 7, 2750},
      {kModeGameB, 5, 5, 6, 3950},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.misses_before) + " + drop at second " + std::to_string(c.second));
    MemorySettingsStore store;
    Play p(store);
    p.h.clock.Set({12, 0, c.second});
    p.SoundOn();
    p.Start(c.mode);
    const ControlId label = c.mode == kModeGameA ? Im_GameA : Im_GameB;
    p.s.Misses = c.misses_before;
    p.SetGrid("..... ..... ....o .....");
    p.s.Lane = 3;
    const int disabled = p.s.DisabledLane;
    const Millis end = p.t.TimerEnemy.Interval() + c.end_at;
    p.At(end - 1);
    EXPECT_TRUE(p.s.Playing);
    p.NewSounds();
    p.At(end);
    EXPECT_EQ(p.NewSounds(), Sounds{"Over"});
    EXPECT_FALSE(p.s.Playing);
    EXPECT_EQ(p.s.Misses, c.misses_after);
    EXPECT_TRUE(p.t.TimerOver.Enabled());
    for (const TTimer* timer :
         {&p.t.TimerEnemy, &p.t.TimerShip, &p.t.TimerMissLong, &p.t.TimerMissShort, &p.t.TimerChance}) {
      EXPECT_FALSE(timer->Enabled()) << timer->Name();
    }
    EXPECT_EQ(p.s.DisabledLane, disabled) << "no new empty lane after the last miss";
    EXPECT_EQ(p.s.GameMode, c.mode);
    p.At(end + 1);
    EXPECT_EQ(p.Marks(), "111");
    p.Move(1);
    EXPECT_EQ(p.s.WolfPos, 1) << "the wolf still moves on the final screen";
    p.At(end + 299999);
    EXPECT_EQ(p.s.GameMode, c.mode);
    EXPECT_EQ(p.Marks(), "111");
    EXPECT_TRUE(p.seg.Control(label).Visible());
    EXPECT_FALSE(p.t.TimerClock.Enabled());
    p.At(end + 300000);
    EXPECT_EQ(p.s.GameMode, kModeClock);
    EXPECT_EQ(p.Marks(), "000");
    EXPECT_FALSE(p.seg.Control(label).Visible());
    EXPECT_TRUE(p.seg.Control(Im_TimePP).Visible());
    EXPECT_FALSE(p.t.TimerOver.Enabled());
    EXPECT_TRUE(p.t.TimerClock.Enabled());
    EXPECT_EQ(p.t.TimerClock.Interval(), 1);
    p.Move(2);
    EXPECT_EQ(p.s.WolfPos, 1) << "nor once the clock has taken over";
  }
}

// Ends the running game by a drop at `score`, with five half misses already
// counted, and returns once it has ended.
void EndTheGameAt(Play& p, int score) {
  p.s.Score = score;
  p.s.Misses = 5;
  p.SetGrid("..... ..... ....o .....");
  p.s.Lane = 3;
  const Millis end = p.Now() + p.t.TimerEnemy.Interval() + 2750;
  p.At(end - 1);
  EXPECT_TRUE(p.s.Playing);
  p.At(end);
  ASSERT_FALSE(p.s.Playing);
}

TEST(GameOverTest, BestScoreIsStoredOnlyWhenBeatenAndOnlyForTheGamePlayed) {
  const char* const missing = "<missing>";
  struct Case {
    int mode;
    const char* stored_a;  // text under "HiscoreA" before, or nullptr
    const char* stored_b;
    int score;
    const char* expect_a;
    const char* expect_b;
  };
  // The texts carry a blank so that a write (which stores plain digits) shows.
  const Case cases[] = {
      {kModeGameA, " 40", nullptr, 41, "41", missing},  {kModeGameA, " 41", nullptr, 41, " 41", missing},
      {kModeGameA, " 50", " 10", 41, " 50", " 10"},     {kModeGameB, " 10", " 40", 41, " 10", "41"},
      {kModeGameB, nullptr, " 41", 41, missing, " 41"}, {kModeGameB, nullptr, nullptr, 1, missing, "1"},
  };
  auto text = [](const MemorySettingsStore& store, const char* name) {
    std::string t;
    return store.GetText(name, t) ? t : std::string("<missing>");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode == kModeGameA ? "Game A" : "Game B") + " score " + std::to_string(c.score) +
                 " over " + (c.stored_a ? c.stored_a : "-") + "/" + (c.stored_b ? c.stored_b : "-"));
    MemorySettingsStore store;
    if (c.stored_a != nullptr) store.PutText("HiscoreA", c.stored_a);
    if (c.stored_b != nullptr) store.PutText("HiscoreB", c.stored_b);
    Play p(store);
    const int best_a = p.s.HiscoreA;
    const int best_b = p.s.HiscoreB;
    p.Start(c.mode);
    EndTheGameAt(p, c.score);
    EXPECT_EQ(text(store, "HiScoreA"), c.expect_a);
    EXPECT_EQ(text(store, "HiScoreB"), c.expect_b);
    for (const char* name : {"HiScoreA", "HiScoreB"}) {
      auto it = store.Values().find(name);
      if (it != store.Values().end() && it->second == std::to_string(c.score)) {
        EXPECT_EQ(it->first, name) << "written under this spelling";
      }
    }
    EXPECT_EQ(p.s.HiscoreA, c.mode == kModeGameA ? std::max(best_a, c.score) : best_a);
    EXPECT_EQ(p.s.HiscoreB, c.mode == kModeGameB ? std::max(best_b, c.score) : best_b);
  }
}

// Another copy of the program sharing the store changes the best while this
// one plays: at the game over the score is compared with the higher of this
// copy's best and the one stored now, only a real new best is written, and
// this copy's best becomes the stored one when that is higher.
TEST(GameOverTest, BestScoreStoredMeanwhileByAnotherCopyCounts) {
  struct Case {
    const char* at_start;   // "HiscoreB" when this copy starts
    const char* meanwhile;  // "HiscoreB" as the other copy leaves it
    int score;
    const char* stored;  // "HiscoreB" after the game over
    int best;            // HiscoreB after the game over
  };
  // The texts carry a blank so that a write (which stores plain digits) shows.
  const Case cases[] = {
      {" 0", " 5", 3, " 5", 5},                               // below the other copy's best: nothing lost
      {" 0", " 5", 5, " 5", 5},                               // equal is no new best
      {" 0", " 5", 7, "7", 7},                                // above both
      {" 10", " 0", 5, " 0", 10},                             // reset by the other copy: this copy's best still counts
      {" 10", " 0", 12, "12", 12}, {" 10", "x", 5, "x", 10},  // nothing readable stored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.at_start) + " then " + c.meanwhile + ", score " + std::to_string(c.score));
    MemorySettingsStore store;
    store.PutText("HiscoreB", c.at_start);
    Play p(store);
    p.Start(kModeGameB);
    store.PutText("HiScoreB", c.meanwhile);
    EndTheGameAt(p, c.score);
    std::string stored;
    EXPECT_TRUE(store.GetText("HiscoreB", stored));
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(p.s.HiscoreB, c.best);
    EXPECT_EQ(p.s.HiscoreA, 0);
  }
}

// ---------------------------------------------------------------------------
// The bonus.

TEST(BonusTest, StartsOnlyAt200And500WithMisses) {
  struct Case {
    int score_before;
    int misses;
    bool bonus;
    int score_after;
  };
  const Case cases[] = {
      {199, 1, true, 200},  {199, 0, false, 200}, {499, 2, true, 500},  {499, 0, false, 500},
      {200, 1, false, 201}, {399, 3, false, 400}, {999, 1, false, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.score_before) + " with " + std::to_string(c.misses) + " misses");
    MemorySettingsStore store;
    Play p(store);
    p.SoundOn();
    p.Start(kModeGameB);
    p.SetGrid("..... ....o ..... ..o..");
    p.s.Lane = 2;
    p.Move(2);
    p.s.Score = c.score_before;
    p.s.Misses = c.misses;
    p.At(325);
    ASSERT_TRUE(p.t.TimerPoint.Enabled());
    p.NewSounds();
    p.At(445);
    EXPECT_EQ(p.s.Score, c.score_after);
    const Sounds expected = c.bonus ? Sounds{"Point", "stop"} : Sounds{"Point"};
    EXPECT_EQ(p.NewSounds(), expected);
    EXPECT_EQ(p.t.TimerChance.Enabled(), c.bonus);
    EXPECT_EQ(p.t.TimerEnemy.Enabled(), !c.bonus);
    EXPECT_EQ(p.t.TimerShip.Enabled(), !c.bonus);
    EXPECT_EQ(p.t.TimerMostraMiss.Enabled(), !c.bonus && c.misses > 0);
    EXPECT_EQ(p.s.MoveEnabled, !c.bonus);
  }
}

// Runs a bonus that the point at `point` started, checking every 350 ms step
// and the moment either side of it; `marks` is what the flashes show.
void RunBonus(Play& p, Millis point, const std::string& marks_before, const std::string& marks,
              const std::string& grid) {
  std::string shown = marks_before;
  p.NewSounds();
  for (int k = 1; k <= 14; ++k) {
    const Millis step = point + 350 * k;
    p.At(step - 1);
    EXPECT_EQ(p.NewSounds(), Sounds{}) << step - 1;
    EXPECT_EQ(p.Marks(), shown) << step - 1;
    EXPECT_FALSE(p.t.TimerEnemy.Enabled()) << step - 1;
    EXPECT_FALSE(p.s.MoveEnabled) << step - 1;
    p.At(step);
    const bool sound = k % 2 == 1 && k <= 13;
    EXPECT_EQ(p.NewSounds(), sound ? Sounds{"Miss"} : Sounds{}) << "step " << k;
    if (k >= 2) shown = k % 2 == 1 && k <= 13 ? marks : "000";
    EXPECT_EQ(p.Marks(), shown) << "step " << k;
    EXPECT_EQ(p.Grid(), grid) << "step " << k;
  }
}

TEST(BonusTest, MarksFlashWithTheMissSoundAndPlayGoesOnWhereItStood) {
  MemorySettingsStore store;
  Play p(store);
  p.SoundOn();
  p.Start(kModeGameB);
  // One half miss on the counter, its mark in the shown phase of its blink.
  p.SetGrid("..... ....o ..o.. .....");
  p.s.Lane = 2;
  p.Move(2);
  p.s.Score = 199;
  p.s.Misses = 1;
  p.SetMarks("100");
  p.At(325);
  ASSERT_EQ(p.Grid(), "..... ..... ..o.. .....");
  p.At(445);
  ASSERT_EQ(p.s.Score, 200);
  ASSERT_TRUE(p.t.TimerChance.Enabled());
  p.At(500);
  p.Move(1);
  EXPECT_EQ(p.s.WolfPos, 2) << "the wolf cannot be moved during the bonus";
  RunBonus(p, 445, "100", "100", "..... ..... ..o.. .....");
  EXPECT_EQ(p.s.Misses, 0);
  EXPECT_TRUE(p.s.MoveEnabled);
  EXPECT_TRUE(p.t.TimerEnemy.Enabled());
  EXPECT_TRUE(p.t.TimerShip.Enabled());
  EXPECT_FALSE(p.t.TimerChance.Enabled());
  EXPECT_FALSE(p.t.TimerMostraMiss.Enabled());
  EXPECT_FALSE(p.t.TimerPoint.Enabled());
  // The catching event left one lane held at score 199: 2 x 170 ms.
  const Millis resume = 445 + 4900;
  p.At(resume + 339);
  EXPECT_EQ(p.Grid(), "..... ..... ..o.. .....");
  p.At(resume + 340);
  EXPECT_TRUE(p.Enemy(3, 4) && !p.Enemy(3, 3)) << p.Grid();
  EXPECT_EQ(p.Marks(), "000");

  // A second bonus in the same game, at 500, with a whole and a half miss.
  p.SetGrid("....o ..... ..... .....");
  p.s.Lane = 1;
  p.Move(1);
  p.s.Score = 499;
  p.s.Misses = 3;
  p.SetMarks("110");
  const Millis catch_at = p.t.TimerEnemy.Due();
  p.At(catch_at + 120);
  ASSERT_EQ(p.s.Score, 500);
  ASSERT_TRUE(p.t.TimerChance.Enabled());
  RunBonus(p, catch_at + 120, "110", "110", kEmpty);
  EXPECT_EQ(p.s.Misses, 0);
  EXPECT_TRUE(p.t.TimerEnemy.Enabled());
}

}  // namespace
}  // namespace vorn
