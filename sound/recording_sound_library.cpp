#include "sound/recording_sound_library.h"

#include <cstdio>
#include <filesystem>
#include <utility>

namespace vorn {

namespace {

// The last part of a path, whichever separator it uses.
std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

}  // namespace

bool RecordingSoundLibrary::FSOUND_Init(int mixrate, int maxsoftwarechannels, unsigned flags) {
  calls_.push_back("FSOUND_Init(" + std::to_string(mixrate) + ", " + std::to_string(maxsoftwarechannels) + ", " +
                   std::to_string(flags) + ")");
  return true;
}

bool RecordingSoundLibrary::FSOUND_SetOutput(int outputtype) {
  calls_.push_back("FSOUND_SetOutput(" + std::to_string(outputtype) + ")");
  return true;
}

uint32_t RecordingSoundLibrary::FSOUND_Sample_Load(int index, const char* path, unsigned mode, int offset) {
  const std::string text = path != nullptr ? path : "";
  calls_.push_back("FSOUND_Sample_Load(" + std::to_string(index) + ", " +
                   (path != nullptr ? "\"" + text + "\"" : "NULL") + ", " + Hex(mode) + ", " + std::to_string(offset) +
                   ")");
  if (path == nullptr || !Present(text)) return 0;
  const std::string file = FileName(text);
  const uint32_t handle = next_handle_++;
  names_[handle] = file.substr(0, file.rfind('.'));
  return handle;
}

int RecordingSoundLibrary::FSOUND_PlaySound(int channel, uint32_t sample) {
  calls_.push_back("FSOUND_PlaySound(" + std::to_string(channel) + ", " + std::to_string(sample) + ")");
  return names_.count(sample) != 0 ? 0 : -1;
}

bool RecordingSoundLibrary::FSOUND_StopSound(int channel) {
  calls_.push_back("FSOUND_StopSound(" + std::to_string(channel) + ")");
  return true;
}

void RecordingSoundLibrary::FSOUND_Sample_Free(uint32_t sample) {
  calls_.push_back("FSOUND_Sample_Free(" + std::to_string(sample) + ")");
}

void RecordingSoundLibrary::FSOUND_Close() { calls_.push_back("FSOUND_Close()"); }

void RecordingSoundLibrary::SetGain(double gain) {
  char text[32];
  std::snprintf(text, sizeof text, "%.8g", gain);
  calls_.push_back("SetGain(" + std::string(text) + ")");
}

void RecordingSoundLibrary::SetSampleShaping(SampleShaping shaping) {
  calls_.push_back(std::string("SetSampleShaping(") + (shaping ? "shaped" : "none") + ")");
  shaping_ = std::move(shaping);
}

std::string RecordingSoundLibrary::SampleName(uint32_t sample) const {
  const auto found = names_.find(sample);
  return found != names_.end() ? found->second : std::string();
}

bool RecordingSoundLibrary::Present(const std::string& path) const {
  if (present_files_) return present_files_->count(FileName(path)) != 0;
  std::error_code ignored;
  return std::filesystem::is_regular_file(HostSoundPath(path), ignored);
}

}  // namespace vorn
