#include "platform/report.h"

#include <cstdio>

namespace vorn {

void ReportProblem(std::string_view text) { std::fprintf(stderr, "Vorn: %.*s\n", int(text.size()), text.data()); }

}  // namespace vorn
