/*
 * Checks the rectangle, then has the PNG writer ask for one enlarged row at a time, filled
 * straight from the framebuffer, and commits last.
 */
#include "vgadraw_file/canvas_png.h"

#include <cstring>

#include "platform/files/file_writer.h"
#include "platform/files/png_writer.h"
#include "platform/graphics/graphics.h"

bool PictureFits(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int scale) {
  return x1 >= 0 && y1 >= 0 && x2 < ScreenWidth && y2 < ScreenHeight && x1 <= x2 && y1 <= y2 &&
         scale >= 1 && scale <= MaxPngScale;
}

bool WriteFramebufferPng(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         int scale, std::string& error) {
  if (!PictureFits(x1, y1, x2, y2, scale)) {
    error = "nothing to write";
    return false;
  }
  const int width = (x2 - x1 + 1) * scale;
  const int height = (y2 - y1 + 1) * scale;
  const uint8_t* pixels = FramebufferPixels();
  FileWriter out;
  if (!out.Open(path)) {
    error = WriteFailureText(out);
    return false;
  }
  const bool drawn = WritePalettePng(out, width, height, Palette, [&](int y, uint8_t* row) {
    // Dividing by scale repeats pixels down and across: at scale 3, output rows 0 to 2 read screen
    // row y1, row 3 reads y1 + 1.
    const uint8_t* in = pixels + (y1 + y / scale) * ScreenWidth + x1;
    for (int x = 0; x < width; ++x) row[x] = in[x / scale];
  });
  // A failed drawing skips Commit, so an incomplete picture never replaces path.
  if (!drawn || !out.Commit()) {
    error = WriteFailureText(out);
    return false;
  }
  return true;
}
