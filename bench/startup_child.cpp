// The program's start-up, for bench_startup: builds the program's windows as
// the program does (Program), with its settings in SETTINGS_FOLDER, and
// runs the event loop; at the end of the start window's first repaint it
// prints the monotonic clock and the peak memory so far, then ends:
//   painted_ns <CLOCK_MONOTONIC in ns> maxrss_kb <kilobytes>
//   usage: bench_startup_child SETTINGS_FOLDER
#include <sys/resource.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/first_paint.h"
#include "bench/press_play.h"
#include "desktop/main/program.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_startup_child SETTINGS_FOLDER\n");
    return 2;
  }
  setenv("XDG_CONFIG_HOME", argv[1], 1);
  QApplication app(argc, argv);
  vorn::Program program(vorn::bench::RunPictureFolder());
  vorn::bench::FirstPaint first_paint(*program.splash, [] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("painted_ns %lld maxrss_kb %ld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  return QApplication::exec();
}
