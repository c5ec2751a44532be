// Whole games in virtual time with four kinds of player, the rules of play
// checked after every timer event and every key the player presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/perfect_player.h"
#include "tests/play_helpers.h"

namespace vorn {
namespace {

using testing::Play;

enum class Player {
  Random,    // now and then a key at random
  Careless,  // as Perfect, but about one basket in a hundred goes to the wrong lane
  Perfect,   // the basket at the lane whose enemy the next event catches
  Skilled,   // as Perfect up to a score drawn for each game, then as Random
};

// What one game showed.
struct GameRecord {
  int mode = 0;
  bool ended = false;  // by a game over
  int top_score = 0;
  int fastest = 1000;  // shortest enemy interval seen
  bool bonus = false;
  bool drop = false;
};

class Simulation {
 public:
  Simulation(Player player, uint32_t seed) : p_(store_), player_(player), rng_(seed) { Watch(); }

  // Plays one game of `mode` to its game over. A Perfect or Careless game
  // that reaches 999 is played on for another minute and then abandoned
  // with ACL; so is any game still running after two hours.
  GameRecord PlayGame(int mode) {
    record_ = GameRecord{};
    record_.mode = mode;
    reached_999_at_ = -1;
    perfect_below_ = std::uniform_int_distribution<int>(0, 999)(rng_);
    const int best_before = mode == kModeGameA ? p_.s.HiscoreA : p_.s.HiscoreB;
    p_.Start(mode);
    const Millis start = p_.Now();
    while (p_.s.Playing) {
      p_.At(p_.Now() + 2000);
      const bool played_on = reached_999_at_ >= 0 && p_.Now() - reached_999_at_ > 60000;
      if (played_on || p_.Now() - start > 2 * 3600 * 1000) {
        p_.Acl();
        return record_;
      }
    }
    record_.ended = true;
    // The game over: the best score of the game played, in memory and stored.
    const int best = std::max(best_before, p_.s.Score);
    Check(p_.s.Misses == 6 || p_.s.Misses == 7, "a game ends with 6 or 7 half misses");
    Check((mode == kModeGameA ? p_.s.HiscoreA : p_.s.HiscoreB) == best, "best score in memory");
    std::string text;
    const bool stored = store_.GetText(mode == kModeGameA ? "HiScoreA" : "HiScoreB", text);
    Check(best == 0 ? !stored || text == "0" : stored && text == std::to_string(best), "best score stored");
    return record_;
  }

  const std::vector<std::string>& Failures() const { return failures_; }

 private:
  uint32_t Enemies() const {
    uint32_t bits = 0;
    for (int lane = 1; lane <= 4; ++lane) {
      for (int step = 1; step <= 5; ++step) {
        if (p_.Enemy(lane, step)) bits |= 1u << ((lane - 1) * 5 + (step - 1));
      }
    }
    return bits;
  }
  static uint32_t LaneBits(uint32_t enemies, int lane) { return (enemies >> ((lane - 1) * 5)) & 0x1Fu; }
  static int Count(uint32_t bits) { return __builtin_popcount(bits); }

  void Check(bool ok, const char* rule) {
    if (ok || failures_.size() >= 5) return;
    std::ostringstream out;
    out << rule << " at " << p_.Now() << " ms, game " << p_.s.GameMode << ", score " << p_.s.Score << ", misses "
        << p_.s.Misses << ", lane " << p_.s.Lane << ", disabled " << p_.s.DisabledLane << ", max " << p_.s.MaxEnemies
        << ": " << p_.Grid();
    failures_.push_back(out.str());
  }

  // Every timer's handler is wrapped: the state before an enemy event is
  // noted, the rules are checked after every event, and the player acts.
  void Watch() {
    GameTimers& t = p_.t;
    for (TTimer* timer : {&t.TimerClock, &t.TimerShip, &t.TimerEnemy, &t.TimerPoint, &t.TimerMissLong,
                          &t.TimerMissShort, &t.TimerMostraMiss, &t.TimerOver, &t.TimerChance}) {
      std::function<void(TTimer&)> handler = timer->OnTimer;
      const bool enemy = timer == &t.TimerEnemy;
      timer->OnTimer = [this, handler, enemy](TTimer& self) {
        if (enemy) {
          before_ = Enemies();
          max_before_ = p_.s.MaxEnemies;
        }
        handler(self);
        AfterEvent(self, enemy);
      };
    }
  }

  // The rules that hold between any two events.
  void CheckState(uint32_t now) {
    const GameState& s = p_.s;
    Check(s.Score >= 0 && s.Score <= 999, "score 0..999");
    if (s.Playing) {
      Check(s.GameMode == kModeGameA || s.GameMode == kModeGameB, "playing in Game A or B");
      Check(s.Lane >= 1 && s.Lane <= 4, "lane 1..4 while playing");
      Check(s.GameMode == kModeGameA ? s.DisabledLane >= 1 && s.DisabledLane <= 4 : s.DisabledLane == 0,
            "a disabled lane in Game A only");
    }
    if (s.DisabledLane != 0) Check(LaneBits(now, s.DisabledLane) == 0, "no enemy on the disabled lane");
    for (int lane = 1; lane <= 4; ++lane) {
      const uint32_t bits = LaneBits(now, lane);
      Check((bits & (bits >> 1)) == 0, "enemies on a lane at least two steps apart");
    }
    Check(s.WolfPos >= 0 && s.WolfPos <= 4, "wolf at position 0..4");
    Check(s.Misses >= 0 && s.Misses <= 7, "misses 0..7 half misses");
  }

  void AfterEvent(const TTimer& timer, bool enemy) {
    const GameState& s = p_.s;
    const uint32_t now = Enemies();
    CheckState(now);
    record_.top_score = std::max(record_.top_score, s.Score);
    if (s.Score == 999 && reached_999_at_ < 0) reached_999_at_ = p_.Now();
    if (&timer == &p_.t.TimerChance) record_.bonus = true;
    if (&timer == &p_.t.TimerMissLong || &timer == &p_.t.TimerMissShort) record_.drop = true;
    if (!enemy) return;

    const int visits = p_.game.LastEventVisits();
    Check(visits >= 1 && visits <= (s.GameMode == kModeGameA ? 3 : 4), "visits per event");
    const int before = Count(before_);
    const int after = Count(now);
    Check(after >= before - 1 && after <= before + 1, "an event adds or removes at most one enemy");
    if (after == before + 1) Check(before < max_before_, "a new enemy only below MaxEnemies");
    int lanes_changed = 0;
    for (int lane = 1; lane <= 4; ++lane) lanes_changed += LaneBits(before_, lane) != LaneBits(now, lane) ? 1 : 0;
    Check(lanes_changed <= 1, "an event works on one lane");
    const int interval = p_.t.TimerEnemy.Interval();
    Check(interval >= 170 && interval <= 800, "enemy interval 170..800 ms");
    if (s.Playing && p_.t.TimerEnemy.Enabled()) record_.fastest = std::min(record_.fastest, interval);
    Act();
  }

  void Act() {
    if (!p_.s.Playing) return;
    const bool random = player_ == Player::Random || (player_ == Player::Skilled && p_.s.Score >= perfect_below_);
    if (random) {
      if (std::uniform_int_distribution<int>(0, 2)(rng_) == 0) {
        Press(std::uniform_int_distribution<int>(1, 4)(rng_));
      }
      return;
    }
    int target = testing::NextCatch(p_.s, p_.seg);
    if (target == 0) return;
    if (player_ == Player::Careless && std::uniform_int_distribution<int>(0, 99)(rng_) == 0) {
      target = target % 4 + 1;
    }
    if (p_.s.WolfPos != target) Press(target);
  }

  // A move key pressed and released, then the rules checked again.
  void Press(int position) {
    const bool can_move = p_.s.MoveEnabled;
    p_.Move(position);
    Check(!can_move || p_.s.WolfPos == position, "the wolf goes where the key sends it");
    Check(!p_.s.KeyHeld, "no key held once it is released");
    CheckState(Enemies());
  }

  MemorySettingsStore store_;
  Play p_;
  Player player_;
  std::mt19937 rng_;
  GameRecord record_;
  Millis reached_999_at_ = -1;
  int perfect_below_ = 0;  // Skilled: the score from which it plays at random
  uint32_t before_ = 0;
  int max_before_ = 0;
  std::vector<std::string> failures_;
};

std::string Failures(const Simulation& sim) {
  std::string text;
  for (const std::string& f : sim.Failures()) text += f + "\n";
  return text;
}

// Long play: 10,000 whole games, each to its game over, Game A and Game B in
// turn, by a random player and by a skilled one who plays perfectly up to a
// score drawn for each game (so every stretch of the score is met) and then
// at random.
struct LongPlayCase {
  const char* name;
  Player player;
  int games;
  uint32_t seed;
};

void PrintTo(const LongPlayCase& c, std::ostream* os) { *os << c.name; }

class LongPlayTest : public ::testing::TestWithParam<LongPlayCase> {};

TEST_P(LongPlayTest, WholeGamesEndByAGameOverAndKeepTheRules) {
  const LongPlayCase& c = GetParam();
  Simulation sim(c.player, c.seed);
  bool ended_by_misses[3] = {false, false, false};
  int top_score = 0;
  int unfinished = -1;  // the first game abandoned instead of ended
  for (int game = 0; game < c.games && sim.Failures().empty() && unfinished < 0; ++game) {
    const int mode = game % 2 == 0 ? kModeGameA : kModeGameB;
    const GameRecord r = sim.PlayGame(mode);
    if (!r.ended) unfinished = game;
    ended_by_misses[mode] = ended_by_misses[mode] || (r.ended && r.drop);
    top_score = std::max(top_score, r.top_score);
  }
  EXPECT_TRUE(sim.Failures().empty()) << Failures(sim);
  EXPECT_EQ(unfinished, -1) << "a game that never ended";
  EXPECT_TRUE(ended_by_misses[kModeGameA] && ended_by_misses[kModeGameB]) << "games ended by misses in both kinds";
  if (c.player == Player::Skilled) {
    EXPECT_EQ(top_score, 999) << "the skilled player never reached the top of the score";
  }
}

INSTANTIATE_TEST_SUITE_P(TenThousandGames, LongPlayTest,
                         ::testing::Values(LongPlayCase{"Random", Player::Random, 7000, 1},
                                           LongPlayCase{"Skilled", Player::Skilled, 3000, 4}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SimulationTest, CarelessPlayerGetsBonusesAndKeepsTheRules) {
  Simulation sim(Player::Careless, 2);
  bool bonus = false;
  for (int game = 0; game < 40 && sim.Failures().empty(); ++game) {
    const GameRecord r = sim.PlayGame(game % 2 == 0 ? kModeGameA : kModeGameB);
    bonus = bonus || r.bonus;
  }
  EXPECT_TRUE(sim.Failures().empty()) << Failures(sim);
  EXPECT_TRUE(bonus) << "no game of the careless player met a bonus";
}

TEST(SimulationTest, PerfectPlayerReaches999AndTheFastestPace) {
  struct Case {
    int mode;
    int fastest;
  };
  for (const Case& c : {Case{kModeGameA, 230}, Case{kModeGameB, 170}}) {
    SCOPED_TRACE(c.mode == kModeGameA ? "Game A" : "Game B");
    Simulation sim(Player::Perfect, 3);
    for (int game = 0; game < 3; ++game) {
      const GameRecord r = sim.PlayGame(c.mode);
      EXPECT_FALSE(r.drop) << "game " << game;
      EXPECT_EQ(r.top_score, 999) << "game " << game;
      EXPECT_EQ(r.fastest, c.fastest) << "game " << game;
    }
    EXPECT_TRUE(sim.Failures().empty()) << Failures(sim);
  }
}

}  // namespace
}  // namespace vorn
