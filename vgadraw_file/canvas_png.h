// Writing a rectangle of the framebuffer as a 16-colour indexed PNG (4 bits
// a pixel, the standard palette), each pixel scale x scale. The file is
// written under a temporary name beside it and renamed over the name only
// when complete, so a failure leaves no half-written file.
#pragma once

#include <cstdint>
#include <string>

constexpr int MaxPngScale = 16;

// Whether the rectangle x1..x2, y1..y2 lies on the screen, corners included,
// and scale is 1..MaxPngScale: a picture the writers can make.
bool PictureFits(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int scale);

// The rectangle x1..x2, y1..y2 (corners included, on the screen) at scale
// 1..MaxPngScale into path; false, with the reason in error, when it cannot
// be written.
bool WriteFramebufferPng(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         int scale, std::string& error);
