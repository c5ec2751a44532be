// vorn-places: the places of the main window's face, for scripts that click
// on it or look at it (the end-to-end tests): one line each, the name, then
// left, top, width and height in window pixels at 1:1. Every control of the
// catalogue, in painting order, then the PAUSE mark as "PauseMark" and the
// REPLAY mark as "ReplayMark".
#include <cstdio>
#include <string>
#include <utility>

#include "display/catalogue.h"
#include "display/pause_mark.h"

int main() {
  for (const vorn::ControlSpec& control : vorn::kCatalogue) {
    std::printf("%s %d %d %d %d\n", std::string(control.name).c_str(), control.left, control.top, control.width,
                control.height);
  }
  for (const auto& [name, mark] :
       {std::pair{"PauseMark", vorn::kPauseMark}, std::pair{"ReplayMark", vorn::kReplayMark}}) {
    std::printf("%s %d %d %d %d\n", name, mark.left, mark.top, mark.width, mark.height);
  }
  return 0;
}
