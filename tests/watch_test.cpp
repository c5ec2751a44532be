// Watching a replay in the window: a game recorded through the main window's
// own input paths, watched in another main window that was playing a game
// of its own, plays the very same game (every line the player sees and hears
// at the same time of the game, the same LCD and score at its game over) at
// 1x, at 4x, across a change of speed and the viewer's pauses, and ends in
// the clock giving back everything the player had; an input of the player
// ends it and does nothing else; a replay that cannot be played changes
// nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/replay_verify.h"
#include "input/fixed_keys.h"
#include "platform/replay_store.h"
#include "platform/settings_names.h"
#include "replay/replay_file.h"
#include "replay/replay_names.h"
#include "tests/live_session.h"
#include "tests/perfect_player.h"
#include "tests/temp_dir.h"

namespace vorn {
namespace {

using testing::LiveSession;

// Every control's visibility and the art its picture shows.
using Lcd = std::vector<std::pair<bool, std::string>>;

Lcd LcdOf(TForm1& form) {
  Lcd lcd;
  for (size_t id = 0; id < kControlCount; ++id) {
    const TImage& control = form.Controls()[ControlId(id)];
    lcd.emplace_back(control.Visible(), control.GetPicture().Source());
  }
  return lcd;
}

Millis TimeOf(const std::string& line) { return std::stoll(line.substr(0, line.find(' '))); }

// The trace's lines after `origin` and up to `origin` + `length`, their
// times counted from `origin`; without the store's lines, and without the
// "silence" of a pause at the virtual times `silenced`.
std::vector<std::string> GameLines(const std::string& trace, Millis origin, Millis length,
                                   const std::vector<Millis>& silenced = {}) {
  std::istringstream in(trace);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    const Millis t = TimeOf(line);
    const std::string what = line.substr(line.find(' ') + 1);
    if (t <= origin || t > origin + length || what.rfind("store ", 0) == 0) continue;
    if (what == "silence" && std::find(silenced.begin(), silenced.end(), t) != silenced.end()) continue;
    lines.push_back(std::to_string(t - origin) + " " + what);
  }
  return lines;
}

// The basket where the next catch is, by the keypad, a moment after a
// wake-up, until `enough` points.
void Catch(LiveSession& live, int enough, bool& moving) {
  const GameState& s = live.form.State();
  if (!s.Playing || s.Score >= enough || moving) return;
  const int target = testing::NextCatch(s, live.form.Groups());
  if (target == 0 || target == s.WolfPos) return;
  moving = true;
  const Millis now = live.Real();
  TForm1& form = live.form;
  live.At(now + 20, [&form, target] { form.FormKeyDown(PositionKey(target)); });
  live.At(now + 60, [&form, target, &moving] {
    form.FormKeyUp(PositionKey(target));
    moving = false;
  });
}

// One Game A played on a live main window and kept: started by its key,
// paused a while by the menu, 15 points caught, then left to its game over.
struct Recording {
  std::string replay;
  std::vector<std::string> game;  // its trace from its start to its game over
  Lcd at_over;
  int32_t score = 0;
  int32_t misses = 0;
  Millis length = 0;  // from its start to its game over
  // Its own pause, from its start.
  static constexpr Millis kPausedAt = 12000;
  static constexpr Millis kResumedAt = 14000;
};

const Recording& Recorded() {
  static const Recording recording = [] {
    Recording r;
    LiveSession live(7, {{std::string(setting::kHiscoreA), "3"}});
    Millis start = 0;
    bool moving = false;
    live.At(1000, [&live] { live.form.FormKeyDown(kTopRowDigit0 + 1); });
    live.At(1200, [&] {
      start = live.scheduler.Now();
      live.form.FormKeyUp(kTopRowDigit0 + 1);
    });
    live.At(1200 + Recording::kPausedAt, [&live] { live.form.TogglePause(); });
    live.At(1200 + Recording::kResumedAt, [&live] { live.form.TogglePause(); });
    live.after_wake = [&] { Catch(live, 15, moving); };
    live.form.on_game_over = [&] {
      r.at_over = LcdOf(live.form);
      r.score = live.form.State().Score;
      r.misses = live.form.State().Misses;
      r.length = live.scheduler.Now() - start;
    };
    live.Drive(10 * 60 * 1000, [&r] { return r.length > 0; });
    r.replay = live.replays.texts.at(std::string(replay_name::kLast));
    r.game = GameLines(live.trace.str(), start, r.length);
    return r;
  }();
  return recording;
}

// A main window whose player has a best of 50 in Game A and 9 in Game B and
// plays a Game B of their own, with misses, when the replay is chosen at
// real time kWatchAt.
struct Watcher {
  static constexpr Millis kWatchAt = 20000;

  Watcher() : live(11, {{std::string(setting::kHiscoreA), "50"}, {std::string(setting::kHiscoreB), "9"}}) {
    TForm1& form = live.form;
    live.At(500, [&form] { form.FormKeyDown(kTopRowDigit0 + 2); });
    live.At(600, [&form] { form.FormKeyUp(kTopRowDigit0 + 2); });
    live.At(kWatchAt, [this] {
      EXPECT_TRUE(live.form.State().Playing);
      EXPECT_GT(live.form.State().Misses, 0);
      random = live.form.Random().RandomState;
      origin = live.scheduler.Now();
      const Result<bool> watched = live.form.WatchReplay(Recorded().replay);
      EXPECT_TRUE(watched.ok()) << watched.error();
      EXPECT_TRUE(live.form.Watching());
    });
  }

  // What the player had is theirs again, the handheld shows the clock and
  // nothing of the replay was kept. The random state is the player's only
  // until the clock's wandering wolf draws from it.
  void ExpectPlayerBack(bool random_too = true) {
    TForm1& form = live.form;
    EXPECT_FALSE(form.Watching());
    EXPECT_FALSE(form.Paused());
    EXPECT_EQ(form.State().GameMode, kModeClock);
    EXPECT_FALSE(form.State().Playing);
    EXPECT_TRUE(form.Timers().TimerClock.Enabled());
    if (random_too) {
      EXPECT_EQ(form.Random().RandomState, random);
    }
    EXPECT_EQ(form.State().HiscoreA, 50);
    EXPECT_EQ(form.State().HiscoreB, 9);
    EXPECT_EQ(form.Settings().ReadInteger(setting::kHiscoreA, -1), 50);
    EXPECT_EQ(form.Settings().ReadInteger(setting::kHiscoreB, -1), 9);
    EXPECT_TRUE(live.replays.texts.empty());
    EXPECT_TRUE(form.Clock().FollowsWall());
    EXPECT_FALSE(form.Clock().Anchored());
  }

  LiveSession live;
  uint32_t random = 0;
  Millis origin = 0;
};

struct Watching {
  const char* what;
  int speed;
  Millis faster_at;  // from the watch's start, in real time: 4x from there (0: never)
  Millis pause_at;   // the viewer's pause, likewise (0: none)
  Millis pause_for;
};

void PrintTo(const Watching& watching, std::ostream* out) { *out << watching.what; }

class WatchedGames : public ::testing::TestWithParam<Watching> {};

TEST_P(WatchedGames, PlayTheRecordedGameAndEndInTheClock) {
  const Watching& c = GetParam();
  const Recording& recorded = Recorded();
  ASSERT_GE(recorded.score, 15);
  Watcher w;
  TForm1& form = w.live.form;
  const Millis start = Watcher::kWatchAt;
  w.live.At(start, [&form, &c] { form.SetReplaySpeed(c.speed); });
  if (c.faster_at != 0) {
    w.live.At(start + c.faster_at, [&] {
      // No jump: the replay goes on from where it stands at the new speed.
      const Millis before = w.live.scheduler.Now();
      form.SetReplaySpeed(4);
      EXPECT_EQ(form.ReplaySpeed(), 4);
      form.RunTo(w.live.Real());
      EXPECT_EQ(w.live.scheduler.Now(), before);
      form.RunTo(w.live.Real() + 5);
      EXPECT_GE(w.live.scheduler.Now(), before);
      EXPECT_LE(w.live.scheduler.Now(), before + 4 * 5);
    });
  }
  std::vector<Millis> silenced;
  if (c.pause_at != 0) {
    w.live.At(start + c.pause_at, [&] {
      form.TogglePause();
      EXPECT_TRUE(form.Paused());
      silenced.push_back(w.live.scheduler.Now());
    });
    w.live.At(start + c.pause_at + c.pause_for / 2, [&] {
      // The replay stands still: nothing is due, whatever time passes.
      Millis due = 0;
      EXPECT_FALSE(form.NextDue(due));
      EXPECT_EQ(w.live.scheduler.Now(), silenced.back());
    });
    w.live.At(start + c.pause_at + c.pause_for, [&] {
      form.TogglePause();
      // The replay's own pause, if it was in it, holds on until its resume.
      const Millis at = w.live.scheduler.Now() - w.origin;
      EXPECT_EQ(form.Paused(), at >= Recording::kPausedAt && at < Recording::kResumedAt) << at;
    });
  }
  Lcd at_over;
  int32_t score = -1;
  int32_t misses = -1;
  Millis over_real = 0;
  form.on_game_over = [&] {
    EXPECT_TRUE(form.Watching());
    EXPECT_EQ(form.WatchDiffersAt(), std::nullopt);
    at_over = LcdOf(form);
    score = form.State().Score;
    misses = form.State().Misses;
    over_real = w.live.Real();
  };
  w.live.Drive(start + 20 * 60 * 1000, [&form, &score] { return score >= 0 && !form.Watching(); });

  EXPECT_EQ(score, recorded.score);
  EXPECT_EQ(misses, recorded.misses);
  EXPECT_EQ(at_over, recorded.at_over);
  const std::vector<std::string> game = GameLines(w.live.trace.str(), w.origin, recorded.length, silenced);
  EXPECT_EQ(game, recorded.game);
  // At its speed, in real time, but for the event loop's lateness.
  Millis took = c.pause_for + recorded.length / c.speed;
  if (c.faster_at != 0) took = c.faster_at + (recorded.length - c.faster_at) / 4;
  EXPECT_NEAR(double(over_real - start), double(took), 60.0);
  // It ended by itself once its game over had been shown.
  EXPECT_NEAR(double(w.live.Real() - over_real), double(TForm1::kGameOverShown / form.ReplaySpeed()), 60.0);
  w.ExpectPlayerBack();
  // Virtual time never went back, and the clock runs on.
  const Millis now = w.live.scheduler.Now();
  w.live.Drive(w.live.Real() + 3000);
  EXPECT_GE(w.live.scheduler.Now(), now + 3000);
  EXPECT_EQ(form.State().GameMode, kModeClock);

  // The player's next game is recorded as ever: its replay verifies.
  form.on_game_over = nullptr;
  const Millis next = w.live.Real();
  w.live.At(next + 100, [&form] { form.FormKeyDown(kTopRowDigit0 + 2); });
  w.live.At(next + 200, [&form] { form.FormKeyUp(kTopRowDigit0 + 2); });
  const auto kept = [&w] { return w.live.replays.texts.count(std::string(replay_name::kLast)) == 1; };
  w.live.Drive(next + 10 * 60 * 1000, kept);
  ASSERT_TRUE(kept());
  const Result<Script> replay = ReadReplay(w.live.replays.texts.at(std::string(replay_name::kLast)));
  ASSERT_TRUE(replay.ok()) << replay.error();
  EXPECT_TRUE(VerifyReplay(replay.value()).Agrees(replay.value().header));
}

INSTANTIATE_TEST_SUITE_P(Speeds, WatchedGames,
                         ::testing::Values(Watching{"OneX", 1, 0, 0, 0}, Watching{"FourX", 4, 0, 0, 0},
                                           Watching{"OneXThenFourX", 1, 20000, 0, 0},
                                           Watching{"AViewersPause", 1, 0, 5000, 3000},
                                           Watching{"AViewersPauseInTheReplaysOwn", 1, 0, 12500, 3000}),
                         [](const ::testing::TestParamInfo<Watching>& param) { return std::string(param.param.what); });

// An input of the player, pressed while the replay plays and released a
// moment later.
struct PlayerInput {
  const char* what;
  std::function<void(LiveSession&)> press;
  std::function<void(LiveSession&)> release;
};

TEST(WatchingEnds, AtAnyInputOfThePlayerWhichDoesNothingElse) {
  const auto key = [](uint16_t code) {
    return std::pair{std::function<void(LiveSession&)>([code](LiveSession& l) {
                       l.form.FormKeyDown(code);
                       l.form.FormKeyDown(code);  // its auto-repeat
                     }),
                     std::function<void(LiveSession&)>([code](LiveSession& l) { l.form.FormKeyUp(code); })};
  };
  const auto mouse = [](ControlId id, TMouseButton button) {
    const ControlSpec& spec = kCatalogue[id];
    const int x = spec.left + spec.width / 2;
    const int y = spec.top + spec.height / 2;
    return std::pair{std::function<void(LiveSession&)>([=](LiveSession& l) {
                       l.form.Controls().Surface().MouseDown(button, PressOf(button), x, y);
                       l.form.Controls().Surface().MouseMove(PressOf(button), x + 40, y + 30);
                     }),
                     std::function<void(LiveSession&)>([=](LiveSession& l) {
                       l.form.Controls().Surface().MouseUp(button, TShiftState{}, x + 40, y + 30);
                     })};
  };
  const auto pad = [](PadButton button) {
    return std::pair{std::function<void(LiveSession&)>([button](LiveSession& l) { l.form.PadButtonDown(button); }),
                     std::function<void(LiveSession&)>([button](LiveSession& l) { l.form.PadButtonUp(button); })};
  };
  const std::pair<const char*, std::pair<std::function<void(LiveSession&)>, std::function<void(LiveSession&)>>>
      inputs[] = {
          {"a move key", key('Q')},
          {"the keypad's corner", key(PositionKey(2))},
          {"GAME A's key", key(kTopRowDigit0 + 1)},
          {"another key", {[](LiveSession& l) { l.form.OtherKeyDown(); }, [](LiveSession&) {}}},
          {"a left press on GAME A", mouse(Puls_GameA, TMouseButton::Left)},
          {"a left press on the bare face, dragged", mouse(Im_Base, TMouseButton::Left)},
          {"a middle press on GAME B", mouse(Puls_GameB, TMouseButton::Middle)},
          {"the pad's A", pad(PadButton::A)},
          {"the pad's start (GAME A)", pad(PadButton::Start)},
      };
  for (const auto& [what, input] : inputs) {
    SCOPED_TRACE(what);
    Watcher w;
    TForm1& form = w.live.form;
    const auto& [press, release] = input;
    w.live.At(Watcher::kWatchAt + 8000, [&] {
      ASSERT_TRUE(form.Watching());
      ASSERT_TRUE(form.State().Playing);
      press(w.live);
      w.ExpectPlayerBack();
    });
    w.live.At(Watcher::kWatchAt + 8300, [&] { release(w.live); });
    w.live.Drive(Watcher::kWatchAt + 12000);
    // Nor did its repeats or its release start anything.
    w.ExpectPlayerBack(false);
    EXPECT_TRUE(form.Controls()[Puls_GameA].Visible());
    EXPECT_TRUE(form.Controls()[kMoveButton[2]].Visible());
    // The next press acts as ever.
    form.FormKeyDown(kTopRowDigit0 + 1);
    form.FormKeyUp(kTopRowDigit0 + 1);
    EXPECT_TRUE(form.State().Playing);
    EXPECT_EQ(form.State().GameMode, kModeGameA);
  }
}

TEST(WatchingEnds, NotAtThePadsPauseButtonWhichPausesIt) {
  Watcher w;
  TForm1& form = w.live.form;
  w.live.At(Watcher::kWatchAt + 3000, [&form] {
    form.PadButtonDown(PadButton::Guide);
    form.PadButtonUp(PadButton::Guide);
    EXPECT_TRUE(form.Watching());
    EXPECT_TRUE(form.Paused());
  });
  w.live.At(Watcher::kWatchAt + 4000, [&form] {
    form.PadButtonDown(PadButton::Guide);
    form.PadButtonUp(PadButton::Guide);
    EXPECT_TRUE(form.Watching());
    EXPECT_FALSE(form.Paused());
  });
  w.live.At(Watcher::kWatchAt + 5000, [&w] {
    w.live.form.StopWatching();
    w.ExpectPlayerBack();
  });
  w.live.Drive(Watcher::kWatchAt + 6000);
}

TEST(WatchReplay, AReplayThatCannotBePlayedFailsSayingWhyAndChangesNothing) {
  const std::string& good = Recorded().replay;
  std::string other_rules = good;
  const size_t rules = other_rules.find("\nrules ") + 7;
  other_rules.replace(rules, 16, "0123456789abcdef");
  std::string binary = good;
  binary[binary.size() / 2] = '\0';
  const std::pair<std::string, std::string> cases[] = {
      {good.substr(0, good.size() / 2), "This replay cannot be watched: "},
      {binary, "not a replay: it holds what is not text"},
      {"", "not a replay: it has no 'replay' line"},
      {other_rules, "other rules"},
  };
  Watcher w;
  TForm1& form = w.live.form;
  w.live.Drive(Watcher::kWatchAt - 1);
  ASSERT_TRUE(form.State().Playing);
  for (const auto& [text, says] : cases) {
    const uint64_t before = StateHash(form.PlayView(), w.live.scheduler.Now());
    const Result<bool> watched = form.WatchReplay(text);
    ASSERT_FALSE(watched.ok());
    EXPECT_EQ(watched.error().rfind("This replay cannot be watched: ", 0), 0u) << watched.error();
    EXPECT_NE(watched.error().find(says), std::string::npos) << watched.error();
    EXPECT_EQ(watched.error().find('\n'), std::string::npos) << watched.error();
    EXPECT_FALSE(form.Watching());
    EXPECT_EQ(StateHash(form.PlayView(), w.live.scheduler.Now()), before);
  }
  // A file: one that is not there, a folder, a pipe no one writes to (no
  // waiting on it), one larger than any replay, a file of the kept replay.
  const testing::TempDir dir("watch");
  const std::string file = (dir.path() / "game.replay").string();
  const std::string pipe = (dir.path() / "pipe.replay").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string huge = (dir.path() / "huge.replay").string();
  std::ofstream(huge, std::ios::binary) << good;
  std::filesystem::resize_file(huge, kMaxReplayBytes + 1);
  for (const std::string& path : {file, dir.path().string(), pipe, huge}) {
    const Result<bool> watched = form.WatchReplayFile(path);
    ASSERT_FALSE(watched.ok());
    EXPECT_EQ(watched.error().rfind("This replay cannot be watched: ", 0), 0u) << watched.error();
    EXPECT_NE(watched.error().find(path), std::string::npos) << watched.error();
    EXPECT_FALSE(form.Watching());
  }
  const Result<bool> none = form.WatchKeptReplay(replay_name::kBestB);
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error(), "There is no replay of the best Game B yet: one is kept at each game over.");
  EXPECT_FALSE(form.HasKeptReplay(replay_name::kBestB));
  EXPECT_TRUE(form.State().Playing);
  std::ofstream(file, std::ios::binary) << good;
  const Result<bool> watched = form.WatchReplayFile(file);
  EXPECT_TRUE(watched.ok()) << watched.error();
  EXPECT_TRUE(form.Watching());
}

}  // namespace
}  // namespace vorn
