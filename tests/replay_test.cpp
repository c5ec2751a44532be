// Replays: a game recorded through the main window's own input paths while
// its event loop keeps imperfect time replays to the very same trace; a
// replay verifies, and a tampered one is caught where it was changed; the
// replay format reads back what it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay_verify.h"
#include "app/rules_fingerprint.h"
#include "input/fixed_keys.h"
#include "platform/settings_names.h"
#include "replay/game_clock.h"
#include "replay/replay_file.h"
#include "replay/replay_names.h"
#include "tests/live_session.h"
#include "tests/perfect_player.h"
#include "tests/text_lines.h"
#include "tools/trace/cli.h"
#include "tools/trace/runner.h"

namespace vorn {
namespace {

using testing::LiveSession;

using testing::FirstDifference;

std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  return testing::Lines(in);
}

Millis TimeOf(const std::string& line) { return std::stoll(line.substr(0, line.find(' '))); }

Script Parsed(const std::string& text) {
  std::istringstream in(text);
  Result<Script> script = ParseScript(in);
  EXPECT_TRUE(script.ok()) << script.error();
  return script.ok() ? std::move(script).value() : Script{};
}

std::vector<std::string> TraceOf(const Script& script) {
  std::ostringstream out;
  trace::RunScript(script, out);
  return Lines(out.str());
}

// The trace a replay's game makes, from its starting input on: the trace of
// the whole replay less that of its start-up and of the opening inputs
// before the starting one (and less the end's state line).
std::vector<std::string> GameTraceOf(const Script& replay) {
  std::vector<std::string> whole = TraceOf(replay);
  Script opening = replay;
  const auto start = std::find_if(opening.commands.begin(), opening.commands.end(), [](const Command& c) {
    return c.action == Action::Release || c.action == Action::KeyUp || (c.action == Action::Pad && !c.pad_down);
  });
  opening.commands.erase(start, opening.commands.end());
  opening.commands.push_back(PlainLine(Action::End));
  const std::vector<std::string> before = TraceOf(opening);
  EXPECT_GT(whole.size(), before.size());
  whole.erase(whole.begin(), whole.begin() + std::ptrdiff_t(before.size() - 1));
  whole.pop_back();
  return whole;
}

// One Game A played on a live main window: held buttons at its start, a
// player who catches with letters, the keypad and the pad, a pause, the
// window losing the keyboard while a key is held, presses of other face
// buttons, a move key's auto-repeat, the computer's clock set an hour on,
// and, once 40 points are made, no more catching until the game over.
struct RecordedGame {
  explicit RecordedGame(uint32_t seed_)
      : seed(seed_), live(seed, {{"HiScoreA", "3"}, {std::string(setting::kPauseInactive), "1"}}) {
    TForm1& form = live.form;
    live.At(100, [this] { live.Mouse(Puls_Time, true); });
    live.At(200, [this] { live.Mouse(Puls_Time, false); });
    live.At(5000, [&form] { form.PadButtonDown(PadButton::A); });
    // GAME A by the mouse, by its key or by the pad, by the seed.
    live.At(5200, [this] { StartButton(true); });
    live.At(5500, [this] {
      start = live.scheduler.Now();
      mark = live.trace.str().size();
      StartButton(false);
    });
    const Millis s = 5500;
    live.At(s + 2000, [&form] { form.PadButtonUp(PadButton::A); });
    live.At(s + 15000, [&form] { form.TogglePause(); });
    live.At(s + 16000, [&form] { form.FormKeyDown(kTopRowDigit0 + 2); });  // GAME B while paused: resumes
    live.At(s + 16300, [&form] { form.FormKeyUp(kTopRowDigit0 + 2); });
    live.At(s + 25000, [&form] { form.FormKeyDown(kTopRowDigit0 + 3); });
    live.At(s + 25100, [&form] { form.FormDeactivate(); });
    live.At(s + 27000, [&form] { form.FormActivate(); });
    live.At(s + 27200, [&form] { form.FormKeyUp(kTopRowDigit0 + 3); });
    live.At(s + 28000, [&form] { form.FormKeyDown(kTopRowDigit0 + 3); });
    live.At(s + 28150, [&form] { form.FormKeyUp(kTopRowDigit0 + 3); });
    // A move key held, its auto-repeat arriving as key-downs, and another
    // move key pressed and let go meanwhile: the next repeat moves the wolf.
    live.At(s + 36000, [&form] { form.FormKeyDown('A'); });
    for (Millis t = 36033; t < 36600; t += 33) live.At(s + t, [&form] { form.FormKeyDown('A'); });
    live.At(s + 36100, [&form] { form.FormKeyDown('P'); });
    live.At(s + 36150, [&form] { form.FormKeyUp('P'); });
    live.At(s + 36600, [&form] { form.FormKeyUp('A'); });
    live.At(s + 33000, [this] { live.Mouse(Puls_Time, true); });
    live.At(s + 33400, [this] { live.Mouse(Puls_Time, false); });
    live.At(s + 41000, [this] { live.wall.Set(TimeOfDayAt(MillisOfDay(live.wall.Now()) + 3600 * 1000)); });
    live.after_wake = [this] { React(); };
    live.Drive(10 * 60 * 1000, [&form] { return form.State().GameMode == kModeGameA && !form.State().Playing; });
  }

  void StartButton(bool down) {
    switch (seed % 3) {
      case 0:
        live.Mouse(Puls_GameA, down);
        break;
      case 1:
        if (down) {
          live.form.FormKeyDown(kTopRowDigit0 + 1);
        } else {
          live.form.FormKeyUp(kTopRowDigit0 + 1);
        }
        break;
      default:
        if (down) {
          live.form.PadButtonDown(PadButton::Start);
        } else {
          live.form.PadButtonUp(PadButton::Start);
        }
        break;
    }
  }

  // After a wake-up: the basket where the next catch is, by one of the
  // player's ways, a moment later; the key let go in the very millisecond
  // of the next enemy event now and then.
  void React() {
    const GameState& s = live.form.State();
    if (!s.Playing || s.Score >= 40 || moving) return;
    const int target = testing::NextCatch(s, live.form.Groups());
    if (target == 0 || target == s.WolfPos) return;
    moving = true;
    const Millis now = live.scheduler.Now();
    const TTimer& enemy = live.form.Timers().TimerEnemy;
    const bool on_event = enemy.Armed() && enemy.Due() > now + 20 && live.Random(0, 3) == 0;
    const Millis up = on_event ? enemy.Due() : now + 60;
    TForm1& form = live.form;
    switch (live.Random(0, 2)) {
      case 0: {
        const uint16_t letter = uint16_t("?QPAL"[target]);
        live.At(now + 20, [&form, letter] { form.FormKeyDown(letter); });
        live.At(up, [this, &form, letter] {
          form.FormKeyUp(letter);
          moving = false;
        });
        break;
      }
      case 1:
        live.At(now + 20, [&form, target] { form.FormKeyDown(PositionKey(target)); });
        live.At(up, [this, &form, target] {
          form.FormKeyUp(PositionKey(target));
          moving = false;
        });
        break;
      default: {
        const PadButton button = kPadOf[target];
        live.At(now + 20, [&form, button] { form.PadButtonDown(button); });
        live.At(up, [this, &form, button] {
          form.PadButtonUp(button);
          moving = false;
        });
        break;
      }
    }
  }

  // The trace of the live game, from its starting input to its game over,
  // its times counted from that input.
  std::vector<std::string> GameTrace() const {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(live.trace.str().substr(mark))) {
      lines.push_back(std::to_string(TimeOf(line) - start) + line.substr(line.find(' ')));
    }
    return lines;
  }

  static constexpr PadButton kPadOf[5] = {PadButton::B, PadButton::DpUp, PadButton::Y, PadButton::DpDown, PadButton::A};
  uint32_t seed;
  LiveSession live;
  Millis start = 0;
  size_t mark = 0;
  bool moving = false;
};

class RecordedGames : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RecordedGames, ReplayToTheTraceOfTheGameAndVerify) {
  RecordedGame game(GetParam());
  const GameState& s = game.live.form.State();
  ASSERT_FALSE(s.Playing);
  ASSERT_GE(s.Score, 40);
  const auto& kept = game.live.replays.texts;
  ASSERT_EQ(kept.count(std::string(replay_name::kLast)), 1u);
  const std::string text = kept.at(std::string(replay_name::kLast));
  // A new best: kept as the best of Game A too; Game B has none.
  EXPECT_EQ(kept.count(std::string(replay_name::kBestA)) == 1 ? kept.at(std::string(replay_name::kBestA)) : "", text);
  EXPECT_EQ(kept.count(std::string(replay_name::kBestB)), 0u);

  const Result<Script> replay = ReadReplay(text);
  ASSERT_TRUE(replay.ok()) << replay.error();
  const ReplayHeader& h = replay.value().header;
  EXPECT_EQ(h.game, kModeGameA);
  EXPECT_EQ(h.score, s.Score);
  EXPECT_EQ(h.misses, s.Misses);
  EXPECT_EQ(h.rules, RulesFingerprint());
  // The start's state: the clock's wolf and random draws, the held pad
  // button before the press and release of GAME A.
  EXPECT_NE(replay.value().random.value_or(0), 0u);
  const std::vector<std::string> lines = Lines(text);
  const char* const kStart[] = {"0 release Puls_GameA", "0 keyup 1", "0 pad start up"};
  for (const char* expected : {"0 pad a down", kStart[GetParam() % 3], "pause", "resume", "deactivate", "keydown 3"}) {
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [expected](const std::string& line) { return line.find(expected) != std::string::npos; }),
              lines.end())
        << expected;
  }
  // The imperfect event loop and the clock set behind the game's back show.
  const auto has = [&lines](const std::string& word) {
    return std::any_of(lines.begin(), lines.end(), [&word](const std::string& line) {
      return line.find(' ') != std::string::npos && line.substr(line.find(' ') + 1, word.size()) == word;
    });
  };
  EXPECT_TRUE(has("catchup"));
  EXPECT_TRUE(has("clock"));
  EXPECT_TRUE(has("check"));

  EXPECT_EQ(FirstDifference(game.GameTrace(), GameTraceOf(replay.value())), "");

  const ReplayVerdict verdict = VerifyReplay(replay.value());
  EXPECT_TRUE(verdict.Agrees(h));
  EXPECT_GE(verdict.checkpoints, 5);
  EXPECT_EQ(verdict.agreed, verdict.checkpoints);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecordedGames, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// A live main window started up, for the replays it keeps.
struct Kept {
  Kept() : live(7, {}) {}
  // Game A started by its key at `at`, played by no one to its game over.
  void GameAToItsEnd(Millis at) {
    live.At(at, [this] { live.form.FormKeyDown(kTopRowDigit0 + 1); });
    live.At(at + 100, [this] { live.form.FormKeyUp(kTopRowDigit0 + 1); });
    live.Drive(at + 200);
    live.Drive(at + 10 * 60 * 1000, [this] { return !live.form.State().Playing; });
  }
  LiveSession live;
};

TEST(KeepingReplays, AReplayThatCannotBeKeptIsSaidOnceAndTheOneKeptBeforeStays) {
  Kept k;
  k.live.replays.texts["last"] = "the replay kept before";
  k.live.replays.failing = true;
  ::testing::internal::CaptureStderr();
  for (Millis at : {1000, 400000}) k.GameAToItsEnd(at);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "Vorn: the replay of the game (last) could not be kept: the store is told to fail\n");
  EXPECT_EQ(k.live.replays.texts, (std::map<std::string, std::string>{{"last", "the replay kept before"}}));
}

TEST(KeepingReplays, NoneIsKeptOfAGameGivenUpOrOfTheClock) {
  Kept k;
  k.live.At(100, [&k] { k.live.Mouse(Puls_Time, true); });
  k.live.At(200, [&k] { k.live.Mouse(Puls_Time, false); });
  k.live.At(60000, [&k] { k.live.form.FormKeyDown(kTopRowDigit0 + 1); });
  k.live.At(60100, [&k] { k.live.form.FormKeyUp(kTopRowDigit0 + 1); });
  k.live.At(70000, [&k] { k.live.Mouse(Puls_ACL, true); });
  k.live.At(70100, [&k] { k.live.Mouse(Puls_ACL, false); });
  k.live.Drive(5 * 60 * 1000);
  EXPECT_TRUE(k.live.replays.texts.empty());
  // The next game to its game over is kept, and its replay starts at its
  // own start: nothing of the game given up.
  k.GameAToItsEnd(5 * 60 * 1000);
  ASSERT_EQ(k.live.replays.texts.count("last"), 1u);
  const Result<Script> replay = ReadReplay(k.live.replays.texts.at("last"));
  ASSERT_TRUE(replay.ok()) << replay.error();
  EXPECT_EQ(FormatCommand(replay.value().commands.front()), "0 keydown 1");
  EXPECT_TRUE(VerifyReplay(replay.value()).Agrees(replay.value().header));
  // The best of Game A is that game's when it scored (the best was 0).
  EXPECT_EQ(k.live.replays.texts.count("best-a"), k.live.form.State().Score > 0 ? 1u : 0u);
}

std::string Clock(const TimeOfDaySource& clock) { return FormatClock(clock.Now()); }

TEST(GameClockTest, RunsFromItsAnchorWithVirtualTimeAndFollowsTheWallBeyondTheTolerance) {
  Scheduler scheduler;
  ManualTimeOfDay wall(scheduler, {23, 59, 59, 850});
  GameClock clock(wall, scheduler);
  std::vector<std::string> told;
  bool may = true;
  clock.may_reanchor = [&may] { return may; };
  clock.on_reanchor = [&told](const TimeOfDay& time) { told.push_back(FormatClock(time)); };
  EXPECT_EQ(Clock(clock), "23:59:59.850");  // between games: the wall clock
  clock.AnchorAtWall();
  scheduler.AdvanceTo(300);
  EXPECT_EQ(Clock(clock), "00:00:00.150");  // across midnight
  // The wall clock a little off: the game's clock keeps its own time.
  wall.Set({0, 0, 0, 250});
  EXPECT_EQ(Clock(clock), "00:00:00.150");
  wall.Set({0, 0, 0, 60});
  EXPECT_EQ(Clock(clock), "00:00:00.150");
  EXPECT_TRUE(told.empty());
  // Beyond the tolerance, when the moment may be marked: the wall's time.
  wall.Set({0, 0, 0, 251});
  may = false;
  EXPECT_EQ(Clock(clock), "00:00:00.150");
  may = true;
  EXPECT_EQ(Clock(clock), "00:00:00.251");
  EXPECT_EQ(told, std::vector<std::string>{"00:00:00.251"});
  scheduler.AdvanceTo(1300);
  wall.Set({1, 0, 0, 0});  // the computer's clock set an hour on
  EXPECT_EQ(Clock(clock), "01:00:00.000");
  EXPECT_EQ(told.size(), 2u);
  // A replay's own times only.
  clock.SetFollowsWall(false);
  clock.Anchor({12, 0, 0, 5});
  wall.Set({6, 0, 0, 0});
  scheduler.AdvanceTo(1400);
  EXPECT_EQ(Clock(clock), "12:00:00.105");
  clock.Release();
  EXPECT_EQ(Clock(clock), "06:00:00.100");
  EXPECT_EQ(told.size(), 2u);
}

TEST(RulesFingerprintTest, TheReferenceRunPlaysBothGamesThroughTheirRulesToTheirGameOvers) {
  int games_over = 0;
  bool was_playing = false;
  bool paused = false;
  bool bonus = false;
  bool missed = false;
  std::set<int32_t> modes;
  int32_t best_a = 0;
  const uint64_t fingerprint = RunReferenceGames([&](TForm1& form) {
    const GameState& s = form.State();
    if (was_playing && !s.Playing) ++games_over;
    was_playing = s.Playing;
    paused = paused || form.Paused();
    bonus = bonus || form.Timers().TimerChance.Enabled();
    missed = missed || form.Timers().TimerMissLong.Enabled() || form.Timers().TimerMissShort.Enabled();
    if (s.Playing) modes.insert(s.GameMode);
    best_a = std::max(best_a, s.HiscoreA);
  });
  EXPECT_EQ(games_over, 2);
  EXPECT_EQ(modes, (std::set<int32_t>{kModeGameA, kModeGameB}));
  EXPECT_GE(best_a, 12);  // the catcher caught
  EXPECT_TRUE(paused);
  EXPECT_TRUE(bonus);
  EXPECT_TRUE(missed);
  EXPECT_EQ(RulesFingerprint(), fingerprint);
  EXPECT_EQ(RunReferenceGames(nullptr), fingerprint);
}

// Every kind of line, as FormatScript lays a replay out.
constexpr const char* kEveryLine =
    "replay 1\n"
    "program S3/1.01\n"
    "rules 0123456789abcdef\n"
    "game B\n"
    "date 2026-12-14\n"
    "score 12\n"
    "misses 6\n"
    "final fedcba9876543210\n"
    "clock 09:05:07.042\n"
    "random 4294967295\n"
    "wolf 0\n"
    "store HiScoreA=3\n"
    "store HiScoreB=0\n"
    "0 press Puls_GameB\n"
    "0 release Puls_GameB\n"
    "10 press Puls_ACL right\n"
    "10 release Puls_ACL middle\n"
    "20 keydown KP7\n"
    "20 keyup Q\n"
    "30 repeat 3\n"
    "40 pad dpup down\n"
    "40 pad righttrigger up\n"
    "50 pause\n"
    "60 resume\n"
    "60 deactivate\n"
    "70 clock 23:59:59.999\n"
    "75 catchup 72\n"
    "75 catchup 75\n"
    "10000 check 00000000000000ff\n"
    "10001 dump\n"
    "20000 end\n";

TEST(ReplayFormat, ReadsBackWhatItWrites) {
  const Script script = Parsed(kEveryLine);
  EXPECT_EQ(FormatScript(script), kEveryLine);
  EXPECT_EQ(script.header.game, kModeGameB);
  EXPECT_EQ(script.clock.millisecond, 42);
  ASSERT_EQ(script.commands.size(), 18u);
  EXPECT_EQ(script.commands[4].key, PositionKey(1));
  EXPECT_EQ(script.commands[13].from, 72);
  EXPECT_EQ(script.commands[15].hash, 0xffu);
}

// vorn-trace --verify on a replay given as text: its exit status, and what
// it printed on standard output, or else on standard error.
struct Verified {
  int status;
  std::string out;
  std::string err;
};

Verified VerifyText(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  std::ostringstream err;
  const int status = trace::TraceMain({"--verify", "-"}, in, out, err);
  return {status, out.str(), err.str()};
}

// The replay of a recorded game, its lines, and the times of its checkpoints.
class Tampered : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RecordedGame game(1);
    text_ = new std::string(game.live.replays.texts.at(std::string(replay_name::kLast)));
  }
  static void TearDownTestSuite() { delete text_; }

  static std::vector<std::string> ReplayLines() { return Lines(*text_); }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
  static std::vector<Millis> Checkpoints() {
    std::vector<Millis> times;
    for (const std::string& line : ReplayLines()) {
      if (line.find(" check ") != std::string::npos) times.push_back(TimeOf(line));
    }
    return times;
  }
  // The header line that starts with `word`, replaced.
  static std::string WithHeader(const std::string& word, const std::string& value) {
    std::vector<std::string> lines = ReplayLines();
    for (std::string& line : lines) {
      if (line.rfind(word + " ", 0) == 0) line = word + " " + value;
    }
    return Joined(lines);
  }
  static std::string* text_;
};
std::string* Tampered::text_ = nullptr;

TEST_F(Tampered, TheUntouchedReplayVerifies) {
  const Verified v = VerifyText(*text_);
  EXPECT_EQ(v.status, 0) << v.err;
  const std::vector<std::string> out = Lines(v.out);
  ASSERT_EQ(out.size(), 6u) << v.out;
  EXPECT_EQ(out[1], "rules: agree");
  EXPECT_EQ(out[3], "final state: agree");
  EXPECT_EQ(out[4], "checkpoints: all " + std::to_string(Checkpoints().size()) + " agree (the last at " +
                        std::to_string(Checkpoints().back()) + " ms)");
  EXPECT_EQ(out[5], "verified");
}

// The window's return after losing the focus, a millisecond later: the
// pause a millisecond longer, every timer a millisecond later from there.
TEST_F(Tampered, AnInputMovedByAMillisecondIsReportedAtTheNextCheckpoint) {
  std::vector<std::string> lines = ReplayLines();
  Millis moved = -1;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].find(" resume") != std::string::npos && TimeOf(lines[i - 1]) != TimeOf(lines[i])) {
      moved = TimeOf(lines[i]);
      lines[i] = std::to_string(moved + 1) + " resume";
      break;
    }
  }
  ASSERT_GT(moved, 0);
  const std::vector<Millis> checks = Checkpoints();
  const auto next = std::upper_bound(checks.begin(), checks.end(), moved);
  ASSERT_NE(next, checks.begin());
  ASSERT_NE(next, checks.end());
  const Result<Script> replay = ReadReplay(Joined(lines));
  ASSERT_TRUE(replay.ok()) << replay.error();
  const ReplayVerdict verdict = VerifyReplay(replay.value());
  EXPECT_FALSE(verdict.Agrees(replay.value().header));
  EXPECT_EQ(verdict.first_differing, *next);
  EXPECT_EQ(verdict.last_agreed, *(next - 1));
  EXPECT_EQ(verdict.agreed, next - checks.begin());

  const Verified v = VerifyText(Joined(lines));
  EXPECT_EQ(v.status, 1);
  EXPECT_NE(v.out.find("checkpoints: the one at " + std::to_string(*next) + " ms differs (" +
                       std::to_string(verdict.agreed) + " of " + std::to_string(checks.size()) +
                       " agreed before it, the last at " + std::to_string(*(next - 1)) + " ms)\nnot verified\n"),
            std::string::npos)
      << v.out;
}

TEST_F(Tampered, AnEditedScoreIsReportedWhileEveryCheckpointAgrees) {
  const Script original = ReadReplay(*text_).value();
  const int32_t score = *original.header.score;
  const Verified v = VerifyText(WithHeader("score", std::to_string(score + 1)));
  EXPECT_EQ(v.status, 1);
  EXPECT_NE(v.out.find("replay: Game A, " + std::to_string(score + 1) + " points"), std::string::npos) << v.out;
  EXPECT_NE(
      v.out.find("game: Game A, " + std::to_string(score) + " points, " + std::to_string(*original.header.misses) +
                 " half misses, over at " + std::to_string(original.commands.back().time) + " ms: differ\n"),
      std::string::npos)
      << v.out;
  EXPECT_NE(v.out.find("checkpoints: all "), std::string::npos) << v.out;
  EXPECT_NE(v.out.find("rules: agree\n"), std::string::npos) << v.out;
}

TEST_F(Tampered, OtherRulesAreReportedWithBothFingerprints) {
  const std::string other = "0123456789abcdef";
  ASSERT_NE(HashText(RulesFingerprint()), other);
  const Verified v = VerifyText(WithHeader("rules", other));
  EXPECT_EQ(v.status, 1);
  EXPECT_NE(
      v.out.find("rules: differ (the replay's " + other + ", this program's " + HashText(RulesFingerprint()) + ")\n"),
      std::string::npos)
      << v.out;
  EXPECT_NE(v.out.find("final state: agree\n"), std::string::npos) << v.out;
}

TEST_F(Tampered, AnEditedCheckpointIsTheOneReported) {
  std::vector<std::string> lines = ReplayLines();
  const std::vector<Millis> checks = Checkpoints();
  ASSERT_GE(checks.size(), 3u);
  for (std::string& line : lines) {
    if (line.find(" check ") != std::string::npos && TimeOf(line) == checks[2]) {
      line.back() = line.back() == '0' ? '1' : '0';
    }
  }
  const Result<Script> replay = ReadReplay(Joined(lines));
  ASSERT_TRUE(replay.ok()) << replay.error();
  const ReplayVerdict verdict = VerifyReplay(replay.value());
  EXPECT_EQ(verdict.first_differing, checks[2]);
  EXPECT_EQ(verdict.last_agreed, checks[1]);
  EXPECT_EQ(verdict.agreed, 2);
  EXPECT_TRUE(verdict.OverAtEnd());
  EXPECT_EQ(verdict.final_state, replay.value().header.final_state);
}

// Damaged and hostile files: a clear line on standard error, status 2,
// nothing on standard output.
TEST_F(Tampered, DamagedOrHostileFilesAreRefusedSayingWhy) {
  const std::string& good = *text_;
  std::vector<std::string> lines = ReplayLines();
  const size_t last = lines.size() - 1;
  // The last two timed lines swapped in time.
  std::vector<std::string> backwards = lines;
  backwards[last - 1] = std::to_string(TimeOf(lines[last]) + 5) + lines[last - 1].substr(lines[last - 1].find(' '));
  std::vector<std::string> unknown = lines;
  unknown.insert(unknown.begin() + std::ptrdiff_t(last), "1000000 jump");
  std::vector<std::string> newer = lines;
  newer[0] = "replay 2";
  std::vector<std::string> late = lines;
  late[last] = std::to_string(kLatestTime + 1) + " end";
  std::string binary = good;
  binary[binary.size() / 2] = '\0';

  struct Case {
    const char* what;
    std::string text;
    std::string says;
  };
  const Case cases[] = {
      {"cut at a line's end", Joined(std::vector<std::string>(lines.begin(), lines.begin() + std::ptrdiff_t(last))),
       "the replay has no 'end' line: it is cut short"},
      {"cut within a line", good.substr(0, good.size() - 3), "line " + std::to_string(last + 1) + ": "},
      {"binary", binary, "not a replay: it holds what is not text, byte 0x00 at offset "},
      {"random bytes", std::string("\x7f\x45\x4c\x46\x02\x01\x01\x00", 8), "not text, byte 0x7f at offset 0 (line 1)"},
      {"huge", std::string(kMaxReplayBytes + 1, '#'), "larger than 16 MB: no replay of ours"},
      {"times going backwards", Joined(backwards), "time goes backwards"},
      {"an unknown word", Joined(unknown), "unknown command 'jump'"},
      {"a newer format", Joined(newer), "a replay of format 2, newer than this program reads (1)"},
      {"no header", "100 press Puls_GameA\n200 end\n", "not a replay: it has no 'replay' line"},
      {"no score", WithHeader("score", "0").replace(WithHeader("score", "0").find("score 0\n"), 8, ""),
       "the replay has no 'score' line"},
      {"an end too late", Joined(late), "is too late (100000000 at most)"},
      {"empty", "", "not a replay: it has no 'replay' line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Verified v = VerifyText(c.text);
    EXPECT_EQ(v.status, 2);
    EXPECT_EQ(v.out, "");
    EXPECT_EQ(v.err.rfind("vorn-trace: <stdin>: ", 0), 0u) << v.err;
    EXPECT_NE(v.err.find(c.says), std::string::npos) << v.err;
    EXPECT_EQ(std::count(v.err.begin(), v.err.end(), '\n'), 1) << v.err;
  }
}

// The golden replay (tests/data/trace/recorded_game.script) still verifies:
// when it does not, a rule of play has changed (its fingerprint first), and
// replays recorded before no longer verify.
TEST(VerifyCommand, TheGoldenReplayVerifies) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(
      trace::TraceMain({"--verify", std::string(VORN_TEST_DATA_DIR) + "/trace/recorded_game.script"}, in, out, err), 0)
      << out.str() << err.str();
}

TEST(VerifyCommand, AFileThatCannotBeReadFails) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(trace::TraceMain({"--verify", "/no/such/replay"}, in, out, err), 2);
  EXPECT_EQ(err.str(), "vorn-trace: cannot read /no/such/replay\n");
  EXPECT_EQ(trace::TraceMain({"--verify", "/"}, in, out, err), 2);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace vorn
