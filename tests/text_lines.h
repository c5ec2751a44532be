// Texts compared line by line (traces, replays), for the tests.
#pragma once

#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scheduler.h"

namespace vorn::testing {

inline std::vector<std::string> Lines(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  return Lines(in);
}

// The time a script's timed line begins with.
inline Millis TimeOf(const std::string& line) { return std::stoll(line.substr(0, line.find(' '))); }

// "" when both agree, else the first line where they part.
inline std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  for (size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(nothing)";
    const std::string got = i < actual.size() ? actual[i] : "(nothing)";
    if (want != got) return "line " + std::to_string(i + 1) + ": expected \"" + want + "\", got \"" + got + "\"";
  }
  return "";
}

}  // namespace vorn::testing
