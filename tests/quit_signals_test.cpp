// The quit signals, raised in this very process, come out of the Qt event
// loop and never out of the handler, but for a second one soon after the
// first, which ends the process from the handler; what they had before
// comes back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/qt/quit_signals.h"

namespace vorn {
namespace {

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "quit_signals_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

using Handler = void (*)(int);

Handler Disposition(int number) {
  struct sigaction now {};
  sigaction(number, nullptr, &now);
  return now.sa_handler;
}

std::vector<int> g_seen_by_own_handler;
void OwnHandler(int number) { g_seen_by_own_handler.push_back(number); }

// Runs the event loop until `count` signals were delivered, or 5 s passed.
void RunUntil(const std::vector<int>& delivered, size_t count) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (delivered.size() >= count) loop.quit();
  });
  poll.start(1);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
}

class QuitSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    for (int number : kQuitSignals) std::signal(number, SIG_DFL);
  }
  void TearDown() override {
    for (int number : kQuitSignals) std::signal(number, SIG_DFL);
  }
};

TEST_F(QuitSignalsTest, EachSignalComesFromTheEventLoopInTheOrderRaised) {
  // Without the second-signal rule: here the signals come back to back.
  auto caught = QuitSignals::Install(std::chrono::milliseconds(0));
  ASSERT_TRUE(caught.ok()) << caught.error();
  std::vector<int> delivered;
  caught.value()->on_signal = [&](int number) { delivered.push_back(number); };
  for (const std::vector<int>& raised :
       {std::vector<int>{SIGTERM}, {SIGINT}, {SIGHUP}, {SIGHUP, SIGTERM, SIGINT, SIGTERM}}) {
    delivered.clear();
    for (int number : raised) ASSERT_EQ(std::raise(number), 0);
    EXPECT_TRUE(delivered.empty()) << "delivered inside the signal handler";
    RunUntil(delivered, raised.size());
    EXPECT_EQ(delivered, raised);
  }
}

TEST_F(QuitSignalsTest, IgnoredSignalsStayIgnoredAndOthersGetTheirHandlerBack) {
  std::signal(SIGHUP, SIG_IGN);
  std::signal(SIGINT, OwnHandler);
  g_seen_by_own_handler.clear();
  {
    auto caught = QuitSignals::Install();
    ASSERT_TRUE(caught.ok()) << caught.error();
    std::vector<int> delivered;
    caught.value()->on_signal = [&](int number) { delivered.push_back(number); };
    EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
    ASSERT_EQ(std::raise(SIGHUP), 0);
    ASSERT_EQ(std::raise(SIGINT), 0);
    RunUntil(delivered, 1);
    EXPECT_EQ(delivered, std::vector<int>{SIGINT});
    EXPECT_TRUE(g_seen_by_own_handler.empty());
  }
  EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
  EXPECT_EQ(Disposition(SIGINT), &OwnHandler);
  EXPECT_EQ(Disposition(SIGTERM), SIG_DFL);
  ASSERT_EQ(std::raise(SIGINT), 0);
  EXPECT_EQ(g_seen_by_own_handler, std::vector<int>{SIGINT});
}

// A second SIGTERM or SIGINT soon after the first ends the process from the
// handler, before anything reaches the event loop, with 128 + its number.
TEST_F(QuitSignalsTest, ASecondSignalWithinTheWindowEndsTheProcessAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    int first, second;
  };
  for (const Case& c : {Case{SIGTERM, SIGTERM}, Case{SIGINT, SIGTERM}, Case{SIGTERM, SIGINT}, Case{SIGINT, SIGINT}}) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    EXPECT_EXIT(
        {
          auto caught = QuitSignals::Install();
          if (!caught.ok()) std::_Exit(1);
          caught.value()->on_signal = [](int) { std::_Exit(2); };
          std::raise(c.first);
          std::raise(c.second);
          QCoreApplication::processEvents();
        },
        ::testing::ExitedWithCode(128 + c.second), "");
  }
}

// The first signal, SIGHUP before it and a signal after the window all take
// their ordinary way through the event loop.
TEST_F(QuitSignalsTest, AHangUpOrASignalAfterTheWindowComesFromTheEventLoop) {
  const std::chrono::milliseconds window(200);
  auto caught = QuitSignals::Install(window);
  ASSERT_TRUE(caught.ok()) << caught.error();
  std::vector<int> delivered;
  caught.value()->on_signal = [&](int number) { delivered.push_back(number); };
  ASSERT_EQ(std::raise(SIGHUP), 0);
  ASSERT_EQ(std::raise(SIGTERM), 0);
  const auto forcing_raised = std::chrono::steady_clock::now();
  RunUntil(delivered, 2);
  while (std::chrono::steady_clock::now() - forcing_raised <= window) QCoreApplication::processEvents();
  ASSERT_EQ(std::raise(SIGINT), 0);
  RunUntil(delivered, 3);
  EXPECT_EQ(delivered, (std::vector<int>{SIGHUP, SIGTERM, SIGINT}));
}

TEST_F(QuitSignalsTest, OneInstanceAtATime) {
  auto first = QuitSignals::Install();
  ASSERT_TRUE(first.ok()) << first.error();
  const auto second = QuitSignals::Install();
  EXPECT_FALSE(second.ok());
  EXPECT_FALSE(second.error().empty());
  ASSERT_NE(Disposition(SIGTERM), SIG_DFL) << "the failed second one undid the first";
}

}  // namespace
}  // namespace vorn
