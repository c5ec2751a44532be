// The program's start-up, for bench_startup: builds the program's windows as
// the program does (Program), with its settings in SETTINGS_FOLDER, and
// runs the event loop; at the end of the start window's first repaint it
// prints the monotonic clock and the peak memory so far, then ends:
//   painted_ns <CLOCK_MONOTONIC in ns> maxrss_kb <kilobytes>
// With --mappings N it instead writes a controller mapping file of N lines
// for made-up pads where the program reads the user's one, and ends.
//   usage: bench_startup_child [--mappings N] SETTINGS_FOLDER
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/first_paint.h"
#include "bench/press_play.h"
#include "desktop/main/pad_driver.h"
#include "desktop/main/program.h"
#include "desktop/qt/qsettings_store.h"
#include "tests/made_up_mappings.h"

namespace {

int WriteMappings(int lines) {
  const QString folder = vorn::UserSettingsFolder();
  if (folder.isEmpty() || !QDir().mkpath(folder)) return 1;
  std::ofstream file((folder + "/" + vorn::kMappingFile).toStdString());
  for (int i = 0; i < lines; ++i) file << vorn::testing::MadeUpMappingLine(i);
  file.close();
  return file ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool mappings = argc == 4 && std::string(argv[1]) == "--mappings";
  if (argc != 2 && !mappings) {
    std::fprintf(stderr, "usage: bench_startup_child [--mappings N] SETTINGS_FOLDER\n");
    return 2;
  }
  setenv("XDG_CONFIG_HOME", argv[argc - 1], 1);
  QApplication app(argc, argv);
  if (mappings) return WriteMappings(std::atoi(argv[2]));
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
