// Controller mapping lines (SDL's gamecontrollerdb.txt format) for made-up
// USB pads, as many as a test or a benchmark wants, each for a pad of its
// own: vendor and product from its number, never SDL's virtual joystick.
#pragma once

#include <cstdio>
#include <string>

namespace vorn::testing {

inline std::string MadeUpPadGuid(int number) {
  char guid[33];
  std::snprintf(guid, sizeof guid, "03000000%02x%02x0000%02x40000001000000", number & 0xFF, (number >> 8) & 0xFF,
                (number >> 16) & 0xFF);
  return guid;
}

// The line of pad `number`, as long as a real one, with its newline.
inline std::string MadeUpMappingLine(int number) {
  return MadeUpPadGuid(number) + ",Pad number " + std::to_string(number) +
         ",a:b0,b:b1,x:b2,y:b3,back:b6,guide:b8,start:b7,leftstick:b9,rightstick:b10,"
         "leftshoulder:b4,rightshoulder:b5,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,platform:Linux,\n";
}

}  // namespace vorn::testing
