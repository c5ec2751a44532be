#include "codecs/wav.h"

#include <cstring>

#include "codecs/little_endian.h"

namespace vorn {
namespace {

void Put(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

bool TagIs(std::span<const uint8_t> b, size_t at, const char* tag) { return std::memcmp(&b[at], tag, 4) == 0; }

}  // namespace

Bytes EncodeWav(std::span<const int16_t> mono, int rate) {
  const uint32_t data_size = uint32_t(mono.size() * 2);
  Bytes out;
  out.reserve(44 + data_size);
  Put(out, "RIFF");
  PutLe32(out, 36 + data_size);
  Put(out, "WAVE");
  Put(out, "fmt ");
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, 1);  // mono
  PutLe32(out, uint32_t(rate));
  PutLe32(out, uint32_t(rate) * 2);
  PutLe16(out, 2);
  PutLe16(out, 16);
  Put(out, "data");
  PutLe32(out, data_size);
  for (int16_t s : mono) PutLe16(out, uint16_t(s));
  return out;
}

Result<Sound> DecodeWav(std::span<const uint8_t> bytes) {
  using R = Result<Sound>;
  if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) return R::Fail("WAV: not a wave file");
  Sound sound;
  bool have_format = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const size_t size = ReadLe32(bytes, at + 4);
    const size_t body = at + 8;
    if (size > bytes.size() - body) return R::Fail("WAV: truncated chunk");
    if (TagIs(bytes, at, "fmt ")) {
      if (size < 16) return R::Fail("WAV: short format chunk");
      if (ReadLe16(bytes, body) != 1) return R::Fail("WAV: not PCM");
      sound.channels = int(ReadLe16(bytes, body + 2));
      sound.rate = int(ReadLe32(bytes, body + 4));
      sound.bits = int(ReadLe16(bytes, body + 14));
      if (sound.channels < 1 || sound.rate < 1 || (sound.bits != 8 && sound.bits != 16)) {
        return R::Fail("WAV: unsupported format");
      }
      have_format = true;
    } else if (TagIs(bytes, at, "data")) {
      if (!have_format) return R::Fail("WAV: data before format");
      const size_t frame = size_t(sound.channels) * size_t(sound.bits / 8);
      for (size_t f = body; f + frame <= body + size; f += frame) {
        sound.mono.push_back(sound.bits == 16 ? int16_t(ReadLe16(bytes, f)) : int16_t((int(bytes[f]) - 128) * 256));
      }
      return R::Ok(std::move(sound));
    }
    at = body + size + (size & 1);
  }
  return R::Fail("WAV: no sample data");
}

}  // namespace vorn
