// The software graphics device's state, shared by the units of platform/graphics/.
// Nothing outside platform/graphics/ includes this header: the program uses
// platform/graphics/graphics.h and the hosts use the framebuffer calls of platform/host.h.
#pragma once

#include <cstdint>

#include "platform/graphics/graphics.h"

struct VgaState {
  uint8_t pixels[ScreenHeight][ScreenWidth];
  uint64_t generation;     // see FramebufferGeneration
  uint8_t colour;          // 0..15
  uint16_t line_style;     // SolidLn .. UserBitLn
  uint16_t line_pattern;   // the 16-bit pattern the style draws with
  uint16_t thickness;      // NormWidth or ThickWidth
  uint8_t fill_pattern;    // 0..11
  uint8_t fill_colour;     // 0..15
  int16_t write_mode;      // CopyPut or XORPut
  int16_t x, y;            // current position
  TextSettingsType text;
  // The clip window, edges included: on the screen, or empty with
  // clip_left > clip_right and clip_top > clip_bottom.
  int16_t clip_left, clip_top, clip_right, clip_bottom;
};

extern VgaState Vga;

inline bool OnScreen(int32_t x, int32_t y) {
  return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}

// Inside the clip window, and so on the screen.
inline bool InWindow(int32_t x, int32_t y) {
  return x >= Vga.clip_left && x <= Vga.clip_right && y >= Vga.clip_top && y <= Vga.clip_bottom;
}

inline bool WindowEmpty() { return Vga.clip_left > Vga.clip_right; }

// Call once per operation that may change pixels.
inline void MarkChanged() { ++Vga.generation; }

// Bit (7 - x mod 8) of row (y mod 8) of fill pattern p.
bool FillPatternBit(int pattern, int32_t x, int32_t y);
