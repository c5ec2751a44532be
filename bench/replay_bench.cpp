// The replays' costs, headless: verifying the replay of a 10-minute game
// (read back and played, the rules' fingerprint already known), the rules'
// fingerprint (its reference run, once per process), the two together as
// `vorn-trace --verify` spends them, and recording: a minute of Game B
// played with and without its recording (every game over kept, in memory).
//
// The game is Game B played by the perfect player (tests/perfect_player.h),
// who keeps it going at the pace of its score, started by the key 2 and
// moved by the move keys, as a player does; after its minutes the player
// stops and the misses end it. Each benchmark prints its Google Benchmark
// lines; the figures (median and worst of the repetitions) follow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_form.h"
#include "app/replay_verify.h"
#include "app/rules_fingerprint.h"
#include "bench/figure.h"
#include "bench/figure_reporter.h"
#include "bench/stats.h"
#include "platform/key_codes.h"
#include "replay/replay_file.h"
#include "replay/replay_names.h"
#include "tests/perfect_player.h"

namespace vorn::bench {
namespace {

constexpr Millis kMinute = 60 * 1000;

// A main window headless (HeadlessForm) at noon, its games recorded into
// `replays` when there is one.
std::unique_ptr<HeadlessForm> Window(ReplayStore* replays) {
  return std::make_unique<HeadlessForm>(std::vector<StoreEntry>{}, TimeOfDay{12, 0, 0}, replays);
}

// Game B for `minutes` of the perfect player, then to its game over.
void PlayGameB(HeadlessForm& w, Millis minutes) {
  w.form.FormKeyDown(kTopRowDigit0 + 2);
  w.form.FormKeyUp(kTopRowDigit0 + 2);
  const GameState& s = w.form.State();
  const Millis stop = w.scheduler.Now() + minutes * kMinute;
  Millis due = 0;
  while (s.Playing && w.scheduler.NextDue(due)) {
    w.scheduler.AdvanceTo(due);
    const int target = testing::NextCatch(s, w.form.Groups());
    if (w.scheduler.Now() < stop && s.Playing && target != 0 && target != s.WolfPos) {
      w.form.FormKeyDown(w.form.Keys().KeyCode[target]);
      w.form.FormKeyUp(w.form.Keys().KeyCode[target]);
    }
  }
}

// The replay of a 10-minute game, made once.
const std::string& TenMinuteReplay() {
  static const std::string text = [] {
    MemoryReplayStore store;
    PlayGameB(*Window(&store), 10);
    return store.texts.at(std::string(replay_name::kLast));
  }();
  return text;
}

void VerifyTenMinuteGame(benchmark::State& state) {
  RulesFingerprint();  // known before, as in a process's second replay
  const std::string& text = TenMinuteReplay();
  bool agrees = true;
  for (auto _ : state) {
    const Result<Script> replay = ReadReplay(text);
    agrees = agrees && replay.ok() && VerifyReplay(replay.value()).Agrees(replay.value().header);
  }
  if (!agrees) state.SkipWithError("the replay does not verify");
  const Result<Script> replay = ReadReplay(text);
  state.counters["game_ms"] = double(replay.value().commands.back().time);
  state.counters["lines"] = double(replay.value().commands.size());
}

void RulesFingerprintRun(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RunReferenceGames(nullptr));
}

// A minute of Game B from a window just made (made untimed), with or
// without its recording; per timer event.
void MinuteOfGameB(benchmark::State& state, bool recorded) {
  int64_t events = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MemoryReplayStore store;
    std::unique_ptr<HeadlessForm> w = Window(recorded ? &store : nullptr);
    int64_t fired = 0;
    w->scheduler.on_event = [&fired, inner = w->scheduler.on_event](Millis due) {
      ++fired;
      if (inner) inner(due);
    };
    state.ResumeTiming();
    PlayGameB(*w, 1);
    state.PauseTiming();
    events += fired;
    w.reset();
    state.ResumeTiming();
  }
  state.counters["events"] = benchmark::Counter(double(events), benchmark::Counter::kAvgIterations);
}

void MinuteOfGameBRecorded(benchmark::State& state) { MinuteOfGameB(state, true); }
void MinuteOfGameBNotRecorded(benchmark::State& state) { MinuteOfGameB(state, false); }

double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

BENCHMARK(VerifyTenMinuteGame)->Unit(benchmark::kMillisecond)->ComputeStatistics("max", Max);
BENCHMARK(RulesFingerprintRun)->Unit(benchmark::kMillisecond)->ComputeStatistics("max", Max);
BENCHMARK(MinuteOfGameBRecorded)->Unit(benchmark::kMillisecond)->ComputeStatistics("max", Max);
BENCHMARK(MinuteOfGameBNotRecorded)->Unit(benchmark::kMillisecond)->ComputeStatistics("max", Max);

// The CPU ms of each repetition, by benchmark; then the figures.
class ReplayFigures : public FigureReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      ms_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());  // every benchmark in ms
    }
  }

  // A figure is printed only when the benchmarks it is made of ran (a
  // filter may leave them out); a summary found has its series' count.
  void PrintFigures() const override {
    const Summary verify = Of("VerifyTenMinuteGame");
    const Summary fingerprint = Of("RulesFingerprintRun");
    PrintCpu("replay: verify a 10-minute game, the fingerprint known (CPU)", verify);
    PrintCpu("replay: the rules' fingerprint, once per process (CPU)", fingerprint);
    if (verify.count > 0 && fingerprint.count > 0) {
      const double worst = verify.worst + fingerprint.worst;
      PrintFigure(Figure{"replay: vorn-trace --verify of a 10-minute game, both (CPU)",
                         {{"median", verify.median + fingerprint.median}, {"worst", worst}},
                         "ms",
                         "< 10 ms",
                         worst < 10});
    }
    const Summary recorded = Of("MinuteOfGameBRecorded");
    const Summary plain = Of("MinuteOfGameBNotRecorded");
    if (recorded.count > 0 && plain.count > 0) {
      PrintFigure(Figure{"replay: a minute of Game B, recorded against not (CPU, medians)",
                         {{"recorded", recorded.median}, {"not", plain.median}},
                         "ms",
                         "",
                         false});
    }
  }

 private:
  Summary Of(const std::string& name) const {
    const auto found = ms_.find(name);
    return found == ms_.end() ? Summary{} : Summarise(found->second);
  }
  // The median and the worst of a benchmark that ran, without a target.
  static void PrintCpu(const std::string& what, const Summary& s) {
    if (s.count > 0) PrintFigure(Figure{what, {{"median", s.median}, {"worst", s.worst}}, "ms", "", false});
  }
  std::map<std::string, std::vector<double>> ms_;
};

}  // namespace
}  // namespace vorn::bench

int main(int argc, char** argv) {
  vorn::bench::ReplayFigures reporter;
  return vorn::bench::RunBenchmarks(argc, argv, reporter);
}
