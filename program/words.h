// Arithmetic on the program's 16-bit words: screen coordinates and record
// operands add and subtract with wrap-around at 16 bits, as the program's
// words always did.
#pragma once

#include <cstdint>

inline int16_t WrapAdd(int32_t a, int32_t b) { return static_cast<int16_t>(a + b); }
inline int16_t WrapSub(int32_t a, int32_t b) { return static_cast<int16_t>(a - b); }

// Round(value / 2), halves away from zero: 51 gives 26, -51 gives -26.
inline int32_t HalfRounded(int32_t value) {
  return value >= 0 ? (value + 1) / 2 : -((1 - value) / 2);
}

// A 16-bit little-endian word of a file as the program's signed word, and
// back: the byte order of every word the program reads and writes.
inline int16_t ReadWord(const unsigned char* bytes) {
  return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | bytes[1] << 8));
}
inline void WriteWord(unsigned char* bytes, int16_t value) {
  const uint16_t word = static_cast<uint16_t>(value);
  bytes[0] = static_cast<unsigned char>(word & 0xFF);
  bytes[1] = static_cast<unsigned char>(word >> 8);
}
