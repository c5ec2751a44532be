// WAV codec for the sound samples: 16-bit PCM, mono or stereo.
//
// EncodeWav writes a canonical RIFF/WAVE file (one "fmt " and one "data"
// chunk) of 16-bit mono samples at the given rate. DecodeWav reads PCM
// files of 8 or 16 bits and any channel count, skipping unknown chunks; it
// reports the format and gives the samples of the first channel scaled to
// 16 bits. A damaged, truncated or non-PCM file gives an error; the decoder
// never reads outside the given bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/file_bytes.h"
#include "platform/result.h"

namespace vorn {

struct Sound {
  int rate = 0;               // samples per second
  int channels = 0;           // in the file
  int bits = 0;               // per sample in the file
  std::vector<int16_t> mono;  // the first channel, as 16-bit samples

  double Seconds() const { return rate > 0 ? double(mono.size()) / rate : 0.0; }
};

Bytes EncodeWav(std::span<const int16_t> mono, int rate);
Result<Sound> DecodeWav(std::span<const uint8_t> bytes);

}  // namespace vorn
