// The peak resident memory of this process so far (maxrss), in megabytes.
#pragma once

namespace vorn::bench {

double PeakMegabytes();

}  // namespace vorn::bench
