// The machine's own wake-up delay, which bounds every figure that waits for
// another thread or process (the X server, Qt's thread reading from it, the
// audio thread): two threads pass a byte back and forth through pipes, the
// sender idle for 5 ms before each pass as the program is between events.
// Measured with both threads on one core, and on two different cores. No
// target: it is printed as information beside the program's figures.
//   usage: bench_wakeup [--passes N]
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/stats.h"

namespace {

bool PinTo(int cpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  return pthread_setaffinity_np(pthread_self(), sizeof(set), &set) == 0;
}

// Round trips in ms, the echoing thread on `echo_cpu`, this one on `own_cpu`;
// empty when a pipe or a core cannot be had.
std::vector<double> RoundTrips(int own_cpu, int echo_cpu, int passes) {
  int there[2];
  int back[2];
  if (pipe(there) != 0) return {};
  if (pipe(back) != 0) {
    close(there[0]);
    close(there[1]);
    return {};
  }
  bool pinned = PinTo(own_cpu);
  std::thread echo([&] {
    pinned = PinTo(echo_cpu) && pinned;
    char byte = 0;
    while (read(there[0], &byte, 1) == 1 && byte != 0) {
      if (write(back[1], &byte, 1) != 1) break;
    }
  });
  std::vector<double> trips;
  char byte = 1;
  for (int i = 0; i < passes; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto start = std::chrono::steady_clock::now();
    if (write(there[1], &byte, 1) != 1 || read(back[0], &byte, 1) != 1) break;
    trips.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  byte = 0;
  (void)!write(there[1], &byte, 1);
  echo.join();
  for (int fd : {there[0], there[1], back[0], back[1]}) close(fd);
  if (!pinned) return {};
  return trips;
}

void Print(const char* what, const std::vector<double>& trips) {
  if (trips.empty()) {
    std::printf("info | wake-up round trip %s: not measured (no such core)\n", what);
    return;
  }
  const vorn::bench::Summary s = vorn::bench::Summarise(trips);
  std::printf("info | wake-up round trip %s (%zu passes): median %.3f ms, p99 %.3f ms, worst %.3f ms\n", what, s.count,
              s.median, s.p99, s.worst);
}

}  // namespace

int main(int argc, char** argv) {
  int passes = 1000;
  if (argc == 3 && std::string(argv[1]) == "--passes") passes = std::atoi(argv[2]);
  if (passes <= 0 || (argc != 1 && argc != 3)) {
    std::fprintf(stderr, "usage: bench_wakeup [--passes N]\n");
    return 2;
  }
  Print("on one core", RoundTrips(0, 0, passes));
  Print("between two cores", RoundTrips(0, 1, passes));
  return 0;
}
