// Cost of play: the CPU time of the program's own game, scheduler and canvas
// for one enemy event with the repaint it causes (with the window at 100 %
// and at 300 %, and the one against the other in the same run), for a full
// repaint of the 654 x 392 main window and for a clock tick; and the pace of
// the headless core, in enemy events per second of wall time in virtual
// time.
//
// Game B is held at its fastest pace by a perfect player (fastest_game.h).
// The canvas is the program's CanvasWidget, shown in the X server the
// benchmark runs in. "Compose" is the canvas composing the dirty area into
// its back buffer (CanvasWidget::Flush). "Through Qt" is the whole repaint
// as the event loop runs it once the handler has returned: the events the
// change posted are delivered (the canvas composes, Qt paints the window
// from the back buffer and hands it to the X server). Each benchmark prints its Google Benchmark lines; the
// figures (median and worst of the repetitions) follow at the end.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "art/vector_pictures.h"
#include "bench/exposed.h"
#include "bench/fastest_game.h"
#include "bench/figure.h"
#include "bench/figure_reporter.h"
#include "bench/headless_form.h"
#include "bench/stats.h"
#include "desktop/main/program.h"
#include "desktop/qt/canvas_widget.h"

namespace vorn::bench {
namespace {

PictureProvider Pictures() { return PicturesFromFolder(std::string(VORN_RUN_DIR) + "/pictures"); }

// Delivers what a change posted for the canvas, as the event loop does once
// the running handler has returned, to the end of the repaint.
void RepaintThroughQt() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
}

// Answers the last enemy event as the perfect player does.
void Answer(TForm1& form) {
  if (const uint16_t key = PerfectKey(form)) {
    form.FormKeyDown(key);
    form.FormKeyUp(key);
  }
}

// A main window's logic with the program's pictures and its canvas, shown
// at a zoom (percent), its pictures drawn at that scale as the program
// draws them.
class Scene {
 public:
  explicit Scene(int zoom = 100)
      : h_(Pictures()), canvas_(h_.form.Face(), h_.form.Repaints(), h_.form.Lcd(), [this](double scale) {
          return art::PicturesAtScale(std::string(VORN_RUN_DIR) + "/pictures", scale, h_.form.Controls());
        }) {
    canvas_.setFixedSize(654 * zoom / 100, 392 * zoom / 100);
    canvas_.show();
    WaitUntilExposed(canvas_);
  }
  TForm1& Form() { return h_.form; }
  Scheduler& Timeline() { return h_.scheduler; }
  CanvasWidget& Canvas() { return canvas_; }

  // Marks the whole window as changed (the face under every segment hides
  // and shows again), as after a window was uncovered.
  void DirtyWhole() {
    TImage& face = h_.form.Controls()[Im_Base];
    face.SetVisible(false);
    face.SetVisible(true);
  }

 private:
  HeadlessForm h_;
  CanvasWidget canvas_;
};

// Game B at the top of the score with the perfect player.
Scene* NewPlayScene(int zoom) {
  auto* s = new Scene(zoom);
  StartGameBAtTop(s->Form());
  RepaintThroughQt();
  return s;
}
Scene& PlayScene() {
  static Scene* scene = NewPlayScene(100);
  return *scene;
}
Scene& PlaySceneAt300() {
  static Scene* scene = NewPlayScene(300);
  return *scene;
}

// The clock between games, as after TIME was pressed and released.
Scene& ClockScene() {
  static Scene* scene = [] {
    auto* s = new Scene;
    Game& game = s->Form().GameCore();
    game.Puls_TimeMouseDown(TMouseButton::Left);
    game.Puls_TimeMouseUp(TMouseButton::Left);
    RepaintThroughQt();
    return s;
  }();
  return *scene;
}

// Everything before the next enemy event, untimed: the player's answer to
// the last one, the events due before it and their repaint.
void UpToEnemyEvent(benchmark::State& state, Scene& scene) {
  state.PauseTiming();
  Answer(scene.Form());
  scene.Timeline().AdvanceBefore(scene.Form().Timers().TimerEnemy.Due());
  RepaintThroughQt();
  if (!scene.Form().State().Playing) state.SkipWithError("the game ended");
  state.ResumeTiming();
}

void EnemyEventAndCompose(benchmark::State& state) {
  Scene& scene = PlayScene();
  for (auto _ : state) {
    UpToEnemyEvent(state, scene);
    scene.Timeline().AdvanceTo(scene.Form().Timers().TimerEnemy.Due());
    scene.Canvas().Flush();
  }
}

void EnemyEventAndRepaint(benchmark::State& state, Scene& scene) {
  for (auto _ : state) {
    UpToEnemyEvent(state, scene);
    scene.Timeline().AdvanceTo(scene.Form().Timers().TimerEnemy.Due());
    RepaintThroughQt();
  }
}

void EnemyEventAndRepaintThroughQt(benchmark::State& state) { EnemyEventAndRepaint(state, PlayScene()); }

void EnemyEventAndRepaintThroughQtAt300(benchmark::State& state) { EnemyEventAndRepaint(state, PlaySceneAt300()); }

void FullCompose(benchmark::State& state) {
  Scene& scene = PlayScene();
  for (auto _ : state) {
    state.PauseTiming();
    RepaintThroughQt();
    scene.DirtyWhole();
    state.ResumeTiming();
    scene.Canvas().Flush();
  }
}

void FullRepaintThroughQt(benchmark::State& state) {
  Scene& scene = PlayScene();
  for (auto _ : state) {
    state.PauseTiming();
    scene.DirtyWhole();
    state.ResumeTiming();
    RepaintThroughQt();
  }
}

void ClockTickAndRepaintThroughQt(benchmark::State& state) {
  Scene& scene = ClockScene();
  for (auto _ : state) {
    scene.Timeline().AdvanceTo(scene.Form().Timers().TimerClock.Due());
    RepaintThroughQt();
  }
}

// The headless core: no canvas, the perfect player answering every event.
void HeadlessEnemyEvents(benchmark::State& state) {
  static HeadlessForm* h = [] {
    auto* made = new HeadlessForm(Pictures());
    StartGameBAtTop(made->form);
    return made;
  }();
  for (auto _ : state) {
    h->scheduler.AdvanceTo(h->form.Timers().TimerEnemy.Due());
    Answer(h->form);
  }
  if (!h->form.State().Playing) state.SkipWithError("the game ended");
  state.SetItemsProcessed(state.iterations());
}

double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

BENCHMARK(EnemyEventAndCompose)->Unit(benchmark::kMicrosecond)->ComputeStatistics("max", Max);
BENCHMARK(EnemyEventAndRepaintThroughQt)->Unit(benchmark::kMicrosecond)->ComputeStatistics("max", Max);
BENCHMARK(EnemyEventAndRepaintThroughQtAt300)->Unit(benchmark::kMicrosecond)->ComputeStatistics("max", Max);
BENCHMARK(FullCompose)->Unit(benchmark::kMicrosecond)->ComputeStatistics("max", Max);
BENCHMARK(FullRepaintThroughQt)->Unit(benchmark::kMicrosecond)->ComputeStatistics("max", Max);
BENCHMARK(ClockTickAndRepaintThroughQt)->Unit(benchmark::kMicrosecond)->ComputeStatistics("max", Max);
BENCHMARK(HeadlessEnemyEvents)->Unit(benchmark::kNanosecond)->UseRealTime();

// What each benchmark's figure says and the target it is held to.
struct FigureRule {
  const char* what;
  const char* target;  // "" when there is none
  double limit;
  bool rate;  // events per second (higher is better), else CPU ms per iteration
};

const std::map<std::string, FigureRule>& Rules() {
  static const std::map<std::string, FigureRule> rules = {
      {"EnemyEventAndCompose", {"cost: enemy event + compose of its dirty area (CPU)", "< 0.2 ms", 0.2, false}},
      {"EnemyEventAndRepaintThroughQt",
       {"cost: enemy event + repaint through Qt to the X server (CPU)", "< 0.2 ms", 0.2, false}},
      {"EnemyEventAndRepaintThroughQtAt300",
       {"cost: enemy event + repaint through Qt to the X server, window at 300 % (CPU)", "", 0, false}},
      {"FullCompose", {"cost: compose of the whole 654 x 392 window (CPU)", "< 1.5 ms", 1.5, false}},
      {"FullRepaintThroughQt",
       {"cost: full repaint of the 654 x 392 window through Qt to the X server (CPU)", "< 1.5 ms", 1.5, false}},
      {"ClockTickAndRepaintThroughQt", {"cost: clock tick + repaint through Qt to the X server (CPU)", "", 0, false}},
      {"HeadlessEnemyEvents", {"headless core: enemy events per second of wall time", "> 2000000 /s", 2e6, true}},
  };
  return rules;
}

// The console output as usual, and each repetition's figure kept for the
// summary.
class CostFigures : public FigureReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const auto rule = Rules().find(run.run_name.function_name);
      if (rule == Rules().end()) continue;
      const double value = rule->second.rate ? double(run.counters.at("items_per_second"))
                                             : run.GetAdjustedCPUTime() / 1000.0;  // us to ms
      values_[run.run_name.function_name].push_back(value);
    }
  }

  void PrintFigures() const override {
    for (const auto& [name, values] : values_) {
      const FigureRule& rule = Rules().at(name);
      const Summary s = Summarise(values);
      const double worst = rule.rate ? *std::min_element(values.begin(), values.end()) : s.worst;
      const bool met = rule.rate ? worst > rule.limit : worst < rule.limit;
      PrintFigure(
          Figure{rule.what, {{"median", s.median}, {"worst", worst}}, rule.rate ? "/s" : "ms", rule.target, met});
    }
    PrintZoomRatio();
  }

 private:
  // The 300 % repaint against the 100 % one, medians of this run.
  void PrintZoomRatio() const {
    const auto at100 = values_.find("EnemyEventAndRepaintThroughQt");
    const auto at300 = values_.find("EnemyEventAndRepaintThroughQtAt300");
    if (at100 == values_.end() || at300 == values_.end()) return;
    const double ratio = Summarise(at300->second).median / Summarise(at100->second).median;
    PrintFigure(Figure{"cost: enemy event + repaint at 300 % against 100 %, same run (medians)",
                       {{"ratio", ratio}},
                       "x",
                       "<= 4 x",
                       ratio <= 4});
  }

  std::map<std::string, std::vector<double>> values_;
};

}  // namespace
}  // namespace vorn::bench

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vorn::bench::CostFigures reporter;
  return vorn::bench::RunBenchmarks(argc, argv, reporter);
}
