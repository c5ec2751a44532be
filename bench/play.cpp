// CPU share of the whole program in a real X server, and its input latency.
//
// Builds the program's windows as the program does (Program), chooses a
// sound mode and PLAY at the start window, then clicks on the face:
//   clock  TIME: the clock between games, one tick a second;
//   gameb  GAME B, and the score is put at 999: the fastest pace, held there
//          by a perfect player who answers each enemy event with the move key
//          it needs, posted to the main window and held for 50 ms.
// After a warm-up of 2 s it measures `--runs` windows of `--seconds` each:
// the CPU time of the process (all its threads, getrusage) over the wall
// time. Prints the CPU share (median and worst window); in gameb also the
// input latency of every move key (KeyToPaint), the pace the game kept, the
// peak memory and how often the main window was repainted (bench_floor
// measures a bare repaint at that rate). `--sound` chooses "DirectSound"
// instead of "(no sound)"; `--sound-options` also plays the windows in turns
// at the sound's defaults (100 %, "Clean") and at 25 % through the
// "Handheld" speaker, chosen as the Options menu chooses them, and prints
// the second's CPU share against the first's, measured in the same run (an
// even number of runs); `--zoom Z` shows the window at Z % and `--lcd MS`
// turns the looks of a real LCD on (unlit segments at 15 %, the shadow, a
// response of MS ms), all chosen as the View menu chooses them, before PLAY.
// The settings live in a temporary folder of the run.
//   usage: bench_play clock|gameb [--seconds S] [--runs N] [--sound] [--sound-options] [--zoom Z] [--lcd MS]
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/cpu_share.h"
#include "bench/fastest_game.h"
#include "bench/figure.h"
#include "bench/key_to_paint.h"
#include "bench/live_input.h"
#include "bench/press_play.h"
#include "bench/process_usage.h"
#include "bench/stats.h"

namespace vorn::bench {
namespace {

struct Options {
  bool game_b = false;
  int seconds = 60;
  int runs = 3;
  bool sound = false;
  bool sound_options = false;  // windows in turns at the defaults and at 25 %, Handheld
  int zoom = 100;
  int lcd_response = -1;  // -1: the LCD looks off
};

// What the run shows, for the figures' names.
std::string ViewText(const Options& options) {
  return std::to_string(options.zoom) + " %" +
         (options.lcd_response >= 0
              ? ", unlit segments 15 %, shadow, response " + std::to_string(options.lcd_response) + " ms"
              : "");
}

// Counts the repaints of a window: each time Qt paints what changed in it
// and sends that to the window system.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& window) : window_(window) {
    window.installEventFilter(this);
    clock_.start();
  }

  void Restart() {
    count_ = 0;
    clock_.restart();
  }
  double PerSecond() const { return count_ * 1000.0 / double(std::max<qint64>(1, clock_.elapsed())); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::UpdateRequest) ++count_;
    return false;
  }

 private:
  QWidget& window_;
  QElapsedTimer clock_;
  int count_ = 0;
};

// Answers every enemy event with the move key it needs, and counts the pace.
class PerfectPlayer {
 public:
  explicit PerfectPlayer(Program& program) : program_(program) {
    TTimer& enemy = program.form->Timers().TimerEnemy;
    enemy.OnTimer = [this, handler = enemy.OnTimer](TTimer& timer) {
      handler(timer);
      AfterEnemyEvent(timer);
    };
  }

  int events = 0;
  int at_fastest = 0;  // events after which the next comes in 170 ms
  int two_lanes = 0;   // events after which two lanes or more hold enemies
  int playing = 0;     // events after which the game still runs

 private:
  void AfterEnemyEvent(const TTimer& timer) {
    TForm1& form = *program_.form;
    ++events;
    at_fastest += timer.Interval() == 170 ? 1 : 0;
    two_lanes += LanesHoldingEnemies(form) >= 2 ? 1 : 0;
    playing += form.State().Playing ? 1 : 0;
    const uint16_t key = PerfectKey(form);
    if (key == 0) return;
    QWidget& window = *program_.window;
    PostKey(window, key, true);
    QTimer::singleShot(50, &window, [&window, key] { PostKey(window, key, false); });
  }

  Program& program_;
};

int Run(const Options& options) {
  // The program's settings go to a folder of this run, never the user's.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  Program program(RunPictureFolder());
  ViewSettings& view = program.form->View();
  view.SetZoom(options.zoom);
  if (options.lcd_response >= 0) {
    view.SetUnlitSegments(15);
    view.SetLcdShadow(true);
    view.SetLcdResponse(options.lcd_response);
  }
  if (!PlayToMainWindow(program, options.sound ? kDirectSound : kNoSound, "bench_play")) return 1;
  TForm1& form = *program.form;
  MainWindow& window = *program.window;
  KeyToPaint latency(window, [&form] { return int(form.State().WolfPos); });
  std::unique_ptr<PerfectPlayer> player;
  if (options.game_b) {
    player = std::make_unique<PerfectPlayer>(program);
    PostClick(window, form.Face(), form.Controls()[Puls_GameB]);
    QTimer::singleShot(0, &window, [&form] { PutScoreAtTop(form); });
  } else {
    PostClick(window, form.Face(), form.Controls()[Puls_Time]);
  }

  // The repaints of the main window while it is measured, for the cost of
  // a bare repaint at the same rate (bench_floor).
  PaintCounter paints(window);
  // With --sound-options: even windows at the defaults, odd ones at 25 %
  // through the handheld speaker.
  const auto sound_turn = [&form, &options](int index) {
    if (!options.sound_options) return;
    const bool handheld = index % 2 == 1;
    form.SetVolume(handheld ? 25 : kFullVolume);
    form.SetSpeaker(handheld ? Speaker::kHandheld : Speaker::kClean);
  };
  const CpuShares measured = MeasureCpuShares(
      options.seconds, options.runs, [&paints] { paints.Restart(); }, sound_turn);
  const std::vector<double>& shares = measured.shares;
  const int status = measured.status;

  const std::string windows_text =
      std::to_string(options.runs) + " windows of " + std::to_string(options.seconds) + " s";
  const Summary share = Summarise(shares);
  const std::string sound = (options.sound ? std::string("sound on, SDL driver ") + program.sound_library.DriverName()
                                           : std::string("no sound")) +
                            ", " + ViewText(options);
  if (!options.game_b) {
    PrintFigure(Figure{"CPU share, clock mode, " + sound + " (" + windows_text + ")",
                       {{"median", share.median}, {"worst", share.worst}},
                       "%",
                       "< 0.2 %",
                       share.worst < 0.2});
    return status;
  }
  PrintFigure(Figure{"CPU share, Game B at the fastest pace, " + sound + " (" + windows_text + ")",
                     {{"median", share.median}, {"worst", share.worst}},
                     "%",
                     "< 1 %",
                     share.worst < 1.0});
  if (options.sound_options) {
    std::vector<double> defaults, handheld;
    for (size_t i = 0; i < shares.size(); ++i) (i % 2 == 0 ? defaults : handheld).push_back(shares[i]);
    const double base = Summarise(defaults).median;
    const double shaped = Summarise(handheld).median;
    PrintFigure(Figure{"CPU share, Game B with sound: 25 % through the handheld speaker against 100 %, Clean (" +
                           std::to_string(options.runs / 2) + " windows each, in turns, same run)",
                       {{"100 %, Clean", base}, {"25 %, Handheld", shaped}, {"ratio", base > 0 ? shaped / base : 0}},
                       "",
                       "ratio <= 1.1",
                       base > 0 && shaped / base <= 1.1});
  }
  const Summary keys = Summarise(latency.LatencyMs());
  PrintFigure(Figure{"input latency: move key to the end of the repaint showing the wolf moved (" +
                         std::to_string(keys.count) + " keys)",
                     {{"median", keys.median}, {"p99", keys.p99}, {"worst", keys.worst}},
                     "ms",
                     "< 2 ms",
                     keys.count > 0 && keys.worst < 2.0});
  // The window's pictures and its buffers grow with the square of the zoom.
  const double memory_limit = options.zoom == 100 ? 80 : 150;
  PrintFigure(Figure{"peak memory (maxrss) after play, " + sound,
                     {{"peak", PeakMegabytes()}},
                     "MB",
                     "< " + std::to_string(int(memory_limit)) + " MB",
                     PeakMegabytes() < memory_limit});
  std::printf(
      "info | Game B: %d enemy events, %.1f%% followed by a 170 ms pace, %.1f%% with two lanes or more, "
      "%.1f%% still playing\n",
      player->events, 100.0 * player->at_fastest / std::max(1, player->events),
      100.0 * player->two_lanes / std::max(1, player->events), 100.0 * player->playing / std::max(1, player->events));
  std::printf("info | the main window was repainted %.1f times a second\n", paints.PerSecond());
  return status;
}

}  // namespace
}  // namespace vorn::bench

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vorn::bench::Options options;
  bool mode_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "clock" || arg == "gameb") && !mode_given) {
      options.game_b = arg == "gameb";
      mode_given = true;
    } else if (arg == "--seconds" && i + 1 < argc) {
      options.seconds = std::atoi(argv[++i]);
    } else if (arg == "--runs" && i + 1 < argc) {
      options.runs = std::atoi(argv[++i]);
    } else if (arg == "--sound") {
      options.sound = true;
    } else if (arg == "--sound-options") {
      options.sound = true;
      options.sound_options = true;
    } else if (arg == "--zoom" && i + 1 < argc) {
      options.zoom = std::atoi(argv[++i]);
    } else if (arg == "--lcd" && i + 1 < argc) {
      options.lcd_response = std::atoi(argv[++i]);
    } else {
      mode_given = false;
      break;
    }
  }
  if (!mode_given || options.seconds <= 0 || options.runs <= 0 || (options.sound_options && options.runs % 2 != 0)) {
    std::fprintf(stderr,
                 "usage: bench_play clock|gameb [--seconds S] [--runs N] [--sound] [--sound-options] [--zoom Z] "
                 "[--lcd MS]\n       --sound-options takes an even number of runs\n");
    return 2;
  }
  return vorn::bench::Run(options);
}
