#include "web/core/page_sound_library.h"

#include <string_view>
#include <utility>

#include "sound/sample_set.h"

namespace vorn {

uint32_t PageSoundLibrary::FSOUND_Sample_Load(int, const char* path, unsigned, int) {
  if (path == nullptr) return 0;
  const std::string_view whole(path);
  const size_t slash = whole.find_last_of("\\/");
  const std::string_view file = slash == std::string_view::npos ? whole : whole.substr(slash + 1);
  for (size_t i = 0; i < kSampleFiles.size(); ++i) {
    if (kSampleFiles[i] == file) return page_.SamplePresent(int(i)) ? uint32_t(i + 1) : 0;
  }
  return 0;
}

int PageSoundLibrary::FSOUND_PlaySound(int, uint32_t sample) {
  if (sample == 0 || sample > kSampleFiles.size()) return -1;
  page_.PlaySample(int(sample - 1));
  return 0;
}

bool PageSoundLibrary::FSOUND_StopSound(int) {
  page_.Silence();
  return true;
}

void PageSoundLibrary::SetSampleShaping(SampleShaping shaping) {
  shaping_ = std::move(shaping);
  page_.ShapingChanged(bool(shaping_));
}

void PageSoundLibrary::Shape(std::span<float> samples, int rate) const {
  if (shaping_) shaping_(samples, rate);
}

}  // namespace vorn
