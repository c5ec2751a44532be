// Little-endian integers in byte blocks, as the BMP and WAV formats store
// them.
//
// ReadLe16 and ReadLe32 read the 2 or 4 bytes at `at`; the caller has made
// sure they lie inside `bytes`. PutLe16 and PutLe32 append the low 16 bits,
// or all 32 bits, of `value`, lowest byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/file_bytes.h"

namespace vorn {

inline uint32_t ReadLe16(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8;
}

inline uint32_t ReadLe32(std::span<const uint8_t> bytes, size_t at) {
  return ReadLe16(bytes, at) | ReadLe16(bytes, at + 2) << 16;
}

inline void PutLe16(Bytes& out, uint32_t value) {
  out.push_back(uint8_t(value & 0xFF));
  out.push_back(uint8_t((value >> 8) & 0xFF));
}

inline void PutLe32(Bytes& out, uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

}  // namespace vorn
