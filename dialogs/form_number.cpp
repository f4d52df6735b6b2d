#include "dialogs/form_number.h"

#include <cstdint>

namespace {

// The typed value, sign applied, must lie in the range of a signed 32-bit
// integer.
constexpr int64_t LargestValue = INT32_MAX;
constexpr int64_t SmallestValue = INT32_MIN;

// The value of c as a digit in base 10 or 16, or -1.
int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

}   // namespace

uint16_t FormNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return 0;   // no digits
  // The magnitude is capped just beyond the range, so that any number of
  // digits is read without overflow.
  const int64_t limit = -SmallestValue;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return 0;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return 0;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > LargestValue || value < SmallestValue) return 0;
  return static_cast<uint16_t>(value & 0xFFFF);
}
