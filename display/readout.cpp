#include "display/readout.h"

#include <algorithm>

namespace vorn {

void ShowNumber(Segments& segments, int number) {
  const int n = std::clamp(number, 0, 999);
  segments.BlankDigit(1);
  if (n < 10) {
    segments.BlankDigit(2);
    segments.BlankDigit(3);
    segments.ShowDigit(4, n);
  } else if (n < 100) {
    segments.BlankDigit(2);
    segments.ShowDigit(3, n / 10);
    segments.ShowDigit(4, n % 10);
  } else {
    segments.ShowDigit(2, n / 100);
    segments.ShowDigit(3, n / 10 % 10);
    segments.ShowDigit(4, n % 10);
  }
}

void ShowTime(Segments& segments, int hour, int minute) {
  int h = hour;
  if (h >= 12) {
    h -= 12;
    segments.Control(Im_TimePM).SetVisible(true);
    segments.Control(Im_TimeAM).SetVisible(false);
  } else {
    segments.Control(Im_TimeAM).SetVisible(true);
    segments.Control(Im_TimePM).SetVisible(false);
  }
  if (h == 0) {
    segments.ShowDigit(1, 1);
    segments.ShowDigit(2, 2);
  } else if (h <= 9) {
    segments.BlankDigit(1);
    segments.ShowDigit(2, h);
  } else {
    segments.ShowDigit(1, 1);
    segments.ShowDigit(2, h - 10);
  }
  segments.ShowDigit(3, minute / 10);
  segments.ShowDigit(4, minute % 10);
}

}  // namespace vorn
