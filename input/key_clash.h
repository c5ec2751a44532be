// The clash rule of the keys dialog (its ControllaTasti): which of the four
// lists show the same letter as another list.
//
// `shown[i]` is what list i (1 upper-left .. 4 lower-right; index 0 unused)
// shows, as a letter index 1..26, or 0 for a list with nothing selected; two
// lists showing nothing are equal, as their empty texts are. Every front end
// that shows the dialog colours label i red exactly when the result's entry
// i is true (white otherwise) and keeps ACCEPT disabled while any is.
#pragma once

#include <array>
#include <cstdint>

namespace vorn {

std::array<bool, 5> ClashingLists(const std::array<int32_t, 5>& shown);

}  // namespace vorn
