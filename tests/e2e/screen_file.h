// The screen of an Xvfb server as the server keeps it in its framebuffer
// file (Xvfb -fbdir), mapped read-only: reading it asks the X server for
// nothing, so a measurement that looks at it does not hold up the requests
// of the program it measures.
#pragma once

#include <cstddef>
#include <cstdint>

struct ScreenFile {
  const uint8_t* pixels = nullptr;   // 32-bit B G R x
  size_t bytes_per_line = 0;
  int w = 0, h = 0;
};

// Maps the XWD file at path; false when it is not one of 32-bit pixels.
bool MapScreenFile(const char* path, ScreenFile& screen);

// The pixel at (x, y) as 0xRRGGBB; 0xFFFFFFFF outside the screen.
uint32_t ScreenFileRgb(const ScreenFile& screen, int x, int y);
