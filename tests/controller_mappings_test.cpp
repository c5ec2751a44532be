// The user's mapping lines, kept by controller: each controller gets every
// line SDL could apply to it, once, and nothing else.
#include "desktop/sdl/controller_mappings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn {
namespace {

// 03000000 5e04 0000 8e02 0000 1401 0000: a USB pad, vendor 045e, product
// 028e, version 0114, with the name's checksum (bytes 2 and 3) of 0.
constexpr ControllerMappings::Guid kPad = {0x03, 0x00, 0x00, 0x00, 0x5e, 0x04, 0x00, 0x00,
                                           0x8e, 0x02, 0x00, 0x00, 0x14, 0x01, 0x00, 0x00};

ControllerMappings::Guid With(size_t byte, uint8_t value) {
  ControllerMappings::Guid guid = kPad;
  guid[byte] = value;
  return guid;
}

TEST(ControllerMappings, EachControllerTakesEveryLineSdlCouldApplyToItOnce) {
  const std::string text =
      "# my pads\n"
      "\n"
      "030000005e0400008e02000014010000,Exact,a:b0,platform:Linux,\r\n"
      "03000000aaaa00008e02000014010000,Other vendor,a:b0,platform:Linux,\n"
      "0300abcd5e0400008e02000099990000,Other checksum and version,a:b1,platform:Linux,\n"
      "030000005E0400008E02000014010000,Upper case,a:b2,platform:Windows,\n"
      "030000005e0400008e0200001401000,Short GUID,a:b3,\n"
      "030000005e0400008e02000014010000 no comma\n"
      "xinput,Not a GUID,a:b0,\n"
      "030000005e0400008e0200001401000g,Not hexadecimal,a:b0,\n"
      "030000005e0400008e02000014010000,Last,a:b4,platform:Linux,";
  ControllerMappings mappings(std::vector<uint8_t>(text.begin(), text.end()));
  EXPECT_EQ(mappings.Take(With(2, 0x77)),  // the pad as SDL sees it: its name's checksum set
            "030000005e0400008e02000014010000,Exact,a:b0,platform:Linux,\n"
            "0300abcd5e0400008e02000099990000,Other checksum and version,a:b1,platform:Linux,\n"
            "030000005E0400008E02000014010000,Upper case,a:b2,platform:Windows,\n"
            "030000005e0400008e02000014010000,Last,a:b4,platform:Linux,\n");
  EXPECT_EQ(mappings.Take(kPad), "") << "given once";
  ControllerMappings::Guid other_vendor = With(4, 0xaa);
  other_vendor[5] = 0xaa;
  EXPECT_EQ(mappings.Take(other_vendor), "03000000aaaa00008e02000014010000,Other vendor,a:b0,platform:Linux,\n");
  EXPECT_EQ(mappings.Take(With(8, 0x01)), "") << "another product";
  EXPECT_EQ(ControllerMappings().Take(kPad), "");
}

}  // namespace
}  // namespace vorn
