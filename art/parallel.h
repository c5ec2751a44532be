// Sharing work out among the cores, through Qt's global thread pool.
//
// ShareOut runs work(i) once for every i in 0..count-1, on the calling
// thread and on as many of the pool's threads as are free, each taking the
// next index still to do, and returns when all have run. It may be called
// on a pool thread (nested): the caller does its share and takes over every
// helper the pool has not started, so it never waits on work that cannot
// start, however few threads the pool has. `work` must be safe to run on
// several threads at once for different indices.
#pragma once

#include <functional>

namespace vorn::art {

void ShareOut(int count, const std::function<void(int)>& work);

}  // namespace vorn::art
