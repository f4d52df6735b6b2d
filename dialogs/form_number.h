// Reading a typed field as a number.
#pragma once

#include <cstdint>
#include <string_view>

// Leading blanks, an optional + or -, then decimal digits or $ and hex
// digits in either case, and nothing after; the low 16 bits of the value.
// Anything else, an empty text, or a value (sign applied) outside the signed
// 32-bit range -2147483648..2147483647 gives 0: "-8" gives 65528,
// "70000" 4464, "$1F" 31, "16 " 0, "2147483648" 0.
uint16_t FormNumber(std::string_view text);
