// The numeric readout: four digit positions, the colon and the AM/PM marks.
//
// ShowNumber draws a whole number 0..999 with blank leading positions (the
// first position is always blank); a number below 0 is drawn as 0 and one
// above 999 as 999, so no glyph outside 0..9 is ever used. ShowTime draws a
// time of day in 12-hour form with its AM or PM mark; it leaves the colon
// alone. Both act on bound Segments.
#pragma once

#include "display/segments.h"

namespace vorn {

void ShowNumber(Segments& segments, int number);
void ShowTime(Segments& segments, int hour, int minute);

}  // namespace vorn
