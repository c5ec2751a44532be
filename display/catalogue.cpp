#include "display/catalogue.h"

namespace vorn {

// clang-format off
const std::array<ControlSpec, kControlCount> kCatalogue = {{
  // name              left top  width height picture  visible transparent cursor hint
  {"Im_Base", 0, 0, 654, 392, PictureFile::Jpeg, true, false, TCursor::Default, ""},
  {"Puls_NW", 58, 247, 37, 36, PictureFile::Jpeg, true, false, TCursor::Help, ""},
  {"Puls_SW", 58, 311, 37, 36, PictureFile::Jpeg, true, false, TCursor::Help, ""},
  {"Puls_NE", 558, 246, 39, 37, PictureFile::Jpeg, true, false, TCursor::Help, ""},
  {"Puls_SE", 558, 310, 39, 37, PictureFile::Jpeg, true, false, TCursor::Help, ""},
  {"Puls_GameA", 553, 45, 31, 17, PictureFile::Jpeg, true, false, TCursor::HandPoint, "Click to start Game A (hold to view hiscore)"},
  {"Puls_GameB", 554, 90, 31, 18, PictureFile::Jpeg, true, false, TCursor::HandPoint, "Click to start Game B (hold to view hiscore)"},
  {"Puls_Time", 554, 135, 32, 17, PictureFile::Jpeg, true, false, TCursor::HandPoint, "Click to view current time (hold to view alarm time)"},
  {"Puls_ACL", 606, 116, 12, 13, PictureFile::Jpeg, true, false, TCursor::HandPoint, "Click to reset game"},
  {"Puls_Alarm", 606, 70, 15, 15, PictureFile::None, true, false, TCursor::Help, "Button disabled"},
  {"Im_Alarm1", 219, 103, 34, 51, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_Alarm2A", 249, 119, 26, 25, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_Alarm3", 244, 142, 41, 36, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_TimeAM", 314, 109, 16, 9, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_TimePM", 313, 124, 17, 9, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_NumPos1", 330, 110, 13, 23, PictureFile::None, true, true, TCursor::Default, ""},
  {"Im_NumPos2", 352, 110, 13, 23, PictureFile::None, true, true, TCursor::Default, ""},
  {"Im_TimePP", 372, 115, 4, 14, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_NumPos3", 383, 110, 13, 23, PictureFile::None, true, true, TCursor::Default, ""},
  {"Im_NumPos4", 405, 110, 13, 23, PictureFile::None, true, true, TCursor::Default, ""},
  {"Im_EnemyNW1", 202, 158, 8, 10, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemyNW2", 211, 165, 10, 8, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemyNW3", 222, 172, 8, 9, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemyNW4", 232, 178, 10, 8, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemyNW5", 241, 187, 8, 8, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_PosNW", 237, 190, 52, 33, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_HitW1", 245, 268, 21, 20, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_HitW2", 233, 271, 45, 11, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_HitE1", 387, 267, 18, 20, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_HitE2", 373, 271, 47, 12, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_PosNE", 372, 191, 47, 33, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemyNE5", 408, 187, 8, 10, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemyNE4", 416, 178, 9, 8, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_EnemyNE3", 427, 172, 9, 9, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_EnemyNE2", 439, 164, 8, 10, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_EnemyNE1", 449, 159, 9, 10, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_Miss1", 355, 138, 49, 33, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_Miss2", 361, 151, 20, 20, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_Miss3", 337, 151, 20, 20, PictureFile::CopyMiss2, false, true, TCursor::Default, ""},
  {"Im_EnemySW1", 200, 203, 8, 10, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemySW2", 210, 210, 8, 9, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemySW3", 221, 216, 9, 8, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemySW4", 232, 222, 7, 10, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemySW5", 241, 231, 10, 7, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_PosSW", 244, 225, 47, 33, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_PosSE", 369, 225, 43, 37, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemySE5", 406, 232, 8, 10, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_EnemySE4", 415, 224, 8, 9, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_EnemySE3", 426, 217, 9, 8, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_EnemySE2", 437, 211, 8, 10, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_EnemySE1", 447, 205, 9, 10, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_HitW3", 225, 241, 21, 23, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_HitW4", 213, 256, 15, 19, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_HitW5", 197, 257, 15, 19, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_HitW6", 177, 257, 18, 20, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_HitE3", 408, 244, 22, 21, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_HitE4", 428, 258, 15, 19, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_HitE5", 444, 258, 14, 19, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_HitE6", 461, 258, 14, 20, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_GameA", 185, 283, 40, 8, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_GameB", 431, 283, 40, 8, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_Num0", 0, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_Num1", 24, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_Num2", 48, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_Num3", 72, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_Num4", 96, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_Num5", 120, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_Num6", 144, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_Num7", 168, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_Num8", 192, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_Num9", 216, 360, 13, 23, PictureFile::Bitmap1, false, false, TCursor::Default, ""},
  {"Im_WolfW", 268, 179, 63, 91, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_WolfE", 328, 178, 54, 91, PictureFile::Bitmap8, false, true, TCursor::Default, ""},
  {"Im_Alarm2B", 277, 123, 20, 17, PictureFile::Bitmap1, false, true, TCursor::Default, ""},
  {"Im_SchermoTop", 168, 96, 321, 201, PictureFile::None, true, false, TCursor::Default, ""},
}};
// clang-format on

size_t CatalogueIndex(std::string_view name) {
  for (size_t i = 0; i < kCatalogue.size(); ++i) {
    if (kCatalogue[i].name == name) return i;
  }
  return kControlCount;
}

}  // namespace vorn
