// Code page 437, the classic PC character set, as Unicode code points: the
// graphic forms of the control codes 1..31 and 127 included. Some codes have
// a second, equivalent code point that console fonts may list instead.
#pragma once

#include <cstdint>

// The code point of CP437 code 0..255 (0 for code 0, which has no glyph),
// and an alternative code point for the same shape, or 0.
uint32_t Cp437CodePoint(int code);
uint32_t Cp437Alternative(int code);
