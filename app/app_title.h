// The application title: the task-bar name of the program and the caption of
// its own message boxes; and the program's version, as the start window and
// `vorn --version` show it (the number is the project's VERSION in the top
// CMakeLists.txt, which the command-line test holds it to).
#pragma once

namespace vorn {

inline constexpr const char* kApplicationTitle = "Vorn (Orbanta) Simulator";
inline constexpr const char* kVersion = "S3/1.01";

}  // namespace vorn
