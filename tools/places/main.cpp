// vorn-places: the places of the main window's face, for scripts that click
// on it or look at it (the end-to-end tests): one line each, the name, then
// left, top, width and height in window pixels at 1:1. Every control of the
// catalogue, in painting order, then the PAUSE mark as "PauseMark".
#include <cstdio>
#include <string>

#include "display/catalogue.h"
#include "display/pause_mark.h"

int main() {
  for (const vorn::ControlSpec& control : vorn::kCatalogue) {
    std::printf("%s %d %d %d %d\n", std::string(control.name).c_str(), control.left, control.top, control.width,
                control.height);
  }
  const vorn::PauseMarkLook& mark = vorn::kPauseMark;
  std::printf("PauseMark %d %d %d %d\n", mark.left, mark.top, mark.width, mark.height);
  return 0;
}
