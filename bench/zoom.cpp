// A change of zoom: the time from the View menu's command to the end of the
// main window's first repaint at the new size, in a real X server, with the
// program's windows built as the program builds them (Program). The first
// change goes from 100 % to 400 %, and the peak memory (maxrss) is taken
// right after it: the largest face the window shows, every picture drawn at
// that scale. Then `--runs` times each of 100 % -> 150 %, 200 %, 300 %,
// 400 % and back to 100 %. Every change draws the pictures of the new scale
// from their vector sources once; back at 100 % the picture files are used
// as they are. Each change is timed on the wall clock and in the CPU time
// of all the program's threads (the drawing runs on two). The settings live
// in a temporary folder of the run.
//   usage: bench_zoom [--runs N]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/figure.h"
#include "bench/first_paint.h"
#include "bench/press_play.h"
#include "bench/process_usage.h"
#include "bench/stats.h"

namespace vorn::bench {
namespace {

struct Change {
  double ms = 0;      // wall time
  double cpu_ms = 0;  // CPU time of all the program's threads
};

// Chooses a zoom as the menu does and runs the event loop to the end of the
// window's first repaint at that zoom.
Change ChangeZoom(Program& program, int zoom) {
  QElapsedTimer clock;
  bool painted = false;
  const double cpu = CpuSeconds();
  clock.start();
  FirstPaint paint(*program.window, [&painted] { painted = true; });
  program.form->View().SetZoom(zoom);
  while (!painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return Change{double(clock.nsecsElapsed()) / 1e6, (CpuSeconds() - cpu) * 1000};
}

int Run(int runs) {
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  Program program(RunPictureFolder());
  if (!PlayToMainWindow(program, kNoSound, "bench_zoom")) return 1;
  const Change to_400 = ChangeZoom(program, 400);
  const double peak = PeakMegabytes();
  ChangeZoom(program, 100);
  std::map<int, std::vector<double>> times, cpu_times;
  for (int i = 0; i < runs; ++i) {
    for (int zoom : {150, 200, 300, 400}) {
      const Change change = ChangeZoom(program, zoom);
      times[zoom].push_back(change.ms);
      cpu_times[zoom].push_back(change.cpu_ms);
      ChangeZoom(program, 100);
    }
  }
  PrintFigure(Figure{"zoom change: 100 % -> 400 %, the first change of the run",
                     {{"time", to_400.ms}, {"CPU", to_400.cpu_ms}},
                     "ms",
                     "< 150 ms",
                     to_400.ms < 150});
  for (const auto& [zoom, ms] : times) {
    const Summary s = Summarise(ms);
    const Summary cpu = Summarise(cpu_times[zoom]);
    PrintFigure(Figure{"zoom change: 100 % -> " + std::to_string(zoom) + " %, command to the end of the repaint (" +
                           std::to_string(runs) + " changes)",
                       {{"median", s.median}, {"worst", s.worst}, {"median CPU", cpu.median}},
                       "ms",
                       "< 150 ms",
                       s.worst < 150});
  }
  PrintFigure(Figure{"peak memory (maxrss) with the window at 400 %", {{"peak", peak}}, "MB", "< 150 MB", peak < 150});
  return 0;
}

}  // namespace
}  // namespace vorn::bench

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int runs = 5;
  if (argc == 3 && std::string(argv[1]) == "--runs") {
    runs = std::atoi(argv[2]);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: bench_zoom [--runs N]\n");
    return 2;
  }
  if (runs <= 0) return 2;
  return vorn::bench::Run(runs);
}
