// Start-up: the time from process start to the end of the start window's
// first repaint, and the peak memory by then. Starts bench_startup_child
// (which lies beside this program and builds the program's windows as the
// program does) `--runs` times, 10 by default, after one start that is not
// counted (it fills the file cache, as any earlier start of the program
// would have). The clock starts just before the process is created. The
// starts share a temporary settings folder, as one user's starts share theirs.
// Then the same again with a controller mapping file of 100 000 lines in
// that folder, and how much later the first paint comes with it (the
// program hands SDL only the lines of the controllers plugged in).
//   usage: bench_startup [--runs N]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/figure.h"
#include "bench/stats.h"

extern char** environ;

namespace vorn::bench {
namespace {

struct Start {
  double to_first_paint_ms = 0;
  double peak_mb = 0;
};

// Starts the child once; false when it did not report its first paint.
constexpr int kMappingLines = 100000;

// Writes the mapping file of kMappingLines into the settings folder.
bool WriteMappings(const std::string& child, const std::string& settings) {
  const std::string lines = std::to_string(kMappingLines);
  std::vector<char*> argv = {const_cast<char*>(child.c_str()), const_cast<char*>("--mappings"),
                             const_cast<char*>(lines.c_str()), const_cast<char*>(settings.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, child.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool StartOnce(const std::string& child, const std::string& settings, Start& start) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv = {const_cast<char*>(child.c_str()), const_cast<char*>(settings.c_str()), nullptr};
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, child.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (failed != 0) {
    close(out[0]);
    return false;
  }
  FILE* report = fdopen(out[0], "r");
  long long painted_ns = 0;
  long maxrss_kb = 0;
  const bool read = std::fscanf(report, "painted_ns %lld maxrss_kb %ld", &painted_ns, &maxrss_kb) == 2;
  std::fclose(report);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!read) return false;
  const auto started_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
  start.to_first_paint_ms = double(painted_ns - started_ns) / 1e6;
  start.peak_mb = double(maxrss_kb) / 1024.0;
  return true;
}

// The first paint's times and peaks of `runs` starts, after one not counted;
// false when a start did not report its first paint.
bool StartTimes(const std::string& child, const std::string& settings, int runs, std::vector<double>& times,
                std::vector<double>& peaks) {
  Start start;
  for (int i = 0; i <= runs; ++i) {
    if (!StartOnce(child, settings, start)) {
      std::fprintf(stderr, "bench_startup: start %d of %s did not report its first paint\n", i, child.c_str());
      return false;
    }
    if (i == 0) continue;
    times.push_back(start.to_first_paint_ms);
    peaks.push_back(start.peak_mb);
  }
  return true;
}

int Run(int runs, const std::string& settings) {
  const std::string child =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_startup_child").string();
  std::vector<double> times;
  std::vector<double> peaks;
  std::vector<double> times_with_mappings;
  std::vector<double> peaks_with_mappings;
  if (!StartTimes(child, settings, runs, times, peaks)) return 1;
  if (!WriteMappings(child, settings)) {
    std::fprintf(stderr, "bench_startup: cannot write the mapping file\n");
    return 1;
  }
  if (!StartTimes(child, settings, runs, times_with_mappings, peaks_with_mappings)) return 1;
  const Summary time = Summarise(times);
  const Summary peak = Summarise(peaks);
  const std::string starts = " (" + std::to_string(runs) + " starts)";
  PrintFigure(Figure{"start-up: process start to the start window's first paint" + starts,
                     {{"median", time.median}, {"worst", time.worst}},
                     "ms",
                     "< 250 ms",
                     time.worst < 250});
  PrintFigure(Figure{"start-up: peak memory (maxrss) at the first paint" + starts,
                     {{"median", peak.median}, {"worst", peak.worst}},
                     "MB",
                     "< 80 MB",
                     peak.worst < 80});
  const Summary with_mappings = Summarise(times_with_mappings);
  const double later = with_mappings.median - time.median;
  // Each start with the file against the median start without it.
  PrintFigure(Figure{"start-up with a mapping file of " + std::to_string(kMappingLines) +
                         " lines: the first paint later than without" + starts,
                     {{"median", later}, {"worst", with_mappings.worst - time.median}},
                     "ms",
                     "< 100 ms",
                     later < 100});
  return 0;
}

}  // namespace
}  // namespace vorn::bench

int main(int argc, char** argv) {
  int runs = 10;
  if (argc == 3 && std::string(argv[1]) == "--runs") {
    runs = std::atoi(argv[2]);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: bench_startup [--runs N]\n");
    return 2;
  }
  if (runs <= 0) return 2;
  char folder[] = "/tmp/vorn-bench-startup-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  const int status = vorn::bench::Run(runs, folder);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}
