// The Qt application object of a test program (QApplication or
// QGuiApplication), made before the first test and destroyed after the
// last, while Qt's own globals still exist. A test file registers it once:
//   const auto* const kQt = ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QApplication>);
#pragma once

#include <gtest/gtest.h>

#include <memory>

namespace vorn::testing {

template <class Application>
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<Application>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<Application> app_;
};

}  // namespace vorn::testing
