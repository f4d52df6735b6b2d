/*
 * Encodes a picture through libpng one row at a time, reusing a single buffer of one byte per
 * pixel. A callback passes the encoded bytes to the FileWriter. Failures on either side end in
 * WritePalettePng, which marks the writer failed.
 */
#include "platform/files/png_writer.h"

#include <vector>

#include <png.h>

namespace {

// png_error does not return: it jumps to the setjmp point in WriteRows, which frees the libpng
// structures.
void WriteToFile(png_structp png, png_bytep data, png_size_t size) {
  FileWriter* out = static_cast<FileWriter*>(png_get_io_ptr(png));
  if (!out->Write(data, size)) png_error(png, "write failed");
}

// Given a null flush callback, libpng would use its own, which takes the io pointer for a FILE.
void FlushNothing(png_structp) {}

// Writes every row; false when libpng reports a failure, which it does by
// jumping back into this function. The row buffer lives outside it.
bool WriteRows(FileWriter& out, int width, int height, const uint32_t (&palette)[PngPaletteSize],
               const std::function<void(int, uint8_t*)>& fill_row, std::vector<png_byte>& row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, WriteToFile, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color colours[PngPaletteSize];
  for (int i = 0; i < PngPaletteSize; ++i) {
    colours[i].red = static_cast<png_byte>(palette[i] >> 16);
    colours[i].green = static_cast<png_byte>(palette[i] >> 8);
    colours[i].blue = static_cast<png_byte>(palette[i]);
  }
  png_set_PLTE(png, info, colours, PngPaletteSize);
  png_write_info(png, info);
  // Rows arrive as one index per byte; this has libpng pack two into each byte of the 4-bit image.
  png_set_packing(png);
  for (int y = 0; y < height; ++y) {
    fill_row(y, row.data());
    // An index past the palette wraps, 17 becoming 1; the mask needs a power of two as size.
    for (png_byte& index : row) index &= PngPaletteSize - 1;
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}   // namespace

bool WritePalettePng(FileWriter& out, int width, int height,
                     const uint32_t (&palette)[PngPaletteSize],
                     const std::function<void(int y, uint8_t* row)>& fill_row) {
  // A negative width cast to size_t would ask for a huge buffer.
  std::vector<png_byte> row(static_cast<size_t>(width > 0 ? width : 0));
  const bool written = width > 0 && height > 0 && out.IsOpen() &&
                       WriteRows(out, width, height, palette, fill_row, row);
  if (!written) out.Fail();
  return written;
}
