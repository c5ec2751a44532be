// ReportProblem: tells the user of something wrong that the program goes on
// without (a picture or sound file that could not be read), on standard
// error, so that whoever starts it from a terminal learns why something is
// missing. One line each: "Vorn: " and the text. Never fails, never stops the
// program.
#pragma once

#include <string_view>

namespace vorn {

void ReportProblem(std::string_view text);

}  // namespace vorn
