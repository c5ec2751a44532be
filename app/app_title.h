// The application title: the task-bar name of the program and the caption of
// its own message boxes.
#pragma once

namespace vorn {

inline constexpr const char* kApplicationTitle = "Vorn (Orbanta) Simulator";

}  // namespace vorn
