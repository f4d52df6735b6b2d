#include "vgadraw_file/canvas_png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/graphics/graphics.h"
#include "vgadraw_file/output_file.h"

namespace {

constexpr int PaletteSize = 16;
constexpr int BitsPerPixel = 4;

// Writes the rows into the open file; false when libpng reports a failure.
bool WriteRows(std::FILE* file, const std::vector<std::vector<png_byte>>& rows, int width) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports a failed write by jumping back here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(rows.size()),
               BitsPerPixel, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[PaletteSize];
  for (int i = 0; i < PaletteSize; ++i) {
    colours[i].red = static_cast<png_byte>(Palette[i] >> 16);
    colours[i].green = static_cast<png_byte>(Palette[i] >> 8);
    colours[i].blue = static_cast<png_byte>(Palette[i]);
  }
  png_set_PLTE(png, info, colours, PaletteSize);
  png_write_info(png, info);
  png_set_packing(png);
  for (const std::vector<png_byte>& row : rows) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteFramebufferPng(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         int scale, std::string& error) {
  if (x1 < 0 || y1 < 0 || x2 >= ScreenWidth || y2 >= ScreenHeight || x1 > x2 || y1 > y2 ||
      scale < 1 || scale > MaxPngScale) {
    error = "nothing to write";
    return false;
  }
  const int width = (x2 - x1 + 1) * scale;
  const uint8_t* pixels = FramebufferPixels();
  std::vector<std::vector<png_byte>> rows;
  rows.reserve(static_cast<size_t>((y2 - y1 + 1) * scale));
  for (int y = y1; y <= y2; ++y) {
    std::vector<png_byte> row(static_cast<size_t>(width));
    png_byte* out = row.data();
    for (int x = x1; x <= x2; ++x) {
      const png_byte colour = pixels[y * ScreenWidth + x];
      for (int copy = 0; copy < scale; ++copy) *out++ = colour;
    }
    for (int copy = 0; copy < scale; ++copy) rows.push_back(row);
  }

  OutputFile out;
  if (!OpenOutputFile(path, out, error)) return false;
  const bool written = WriteRows(out.file, rows, width);
  return FinishOutputFile(out, written, path, error);
}
