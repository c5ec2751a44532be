#include "art/parallel.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <vector>

namespace vorn::art {

void ShareOut(int count, const std::function<void(int)>& work) {
  std::atomic<int> next{0};
  const auto take_turns = [&] {
    for (int i = next++; i < count; i = next++) work(i);
  };
  // The helpers: futures of QtConcurrent::run, which a waiting thread runs
  // itself when the pool has not started them.
  const int helpers = std::min(count - 1, QThreadPool::globalInstance()->maxThreadCount());
  std::vector<QFuture<void>> helping;
  for (int h = 0; h < helpers; ++h) helping.push_back(QtConcurrent::run(take_turns));
  take_turns();
  for (QFuture<void>& helper : helping) helper.waitForFinished();
}

}  // namespace vorn::art
