// The dialogs' typeface: Arial at a height in pixels (never scaled with the
// screen's resolution setting), bold or not. Where Arial is missing the
// desktop's closest face stands in for it.
#pragma once

#include <QFont>

namespace vorn {

QFont Arial(int pixel_size, bool bold = false);

}  // namespace vorn
