// Writing a rectangle of the framebuffer as an SVG picture of the same
// pixels: each run of one colour along a row is a rectangle, and runs that
// repeat on the rows below it are merged into one taller rectangle. Every
// pixel is scale x scale units of the picture, in the standard palette. The
// file is streamed as it is made and put in place only when complete
// (platform/files/file_writer.h), so a failure leaves no half-written file.
#pragma once

#include <cstdint>
#include <string>

#include "vgadraw_file/svg_writer.h"

// The rectangle x1..x2, y1..y2 (corners included, on the screen) at scale
// 1..MaxPngScale into path; false, with the reason in error, when it cannot
// be written.
// The same rectangles, written to out: the pixel (x, y) of the framebuffer
// at ((x - x1) * scale + dx, (y - y1) * scale + dy), scale units square.
void WritePixelRects(SvgWriter& out, int x1, int y1, int x2, int y2, int scale, int dx, int dy);

bool WriteFramebufferSvg(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         int scale, std::string& error);
