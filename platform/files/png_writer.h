// Writing a picture of palette indices as a 16-colour indexed PNG (4 bits a
// pixel) through a FileWriter, one row at a time, so that no copy of the
// whole picture is made.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/files/file_writer.h"

constexpr int PngPaletteSize = 16;

// Calls fill_row(y, row) for y = 0 .. height - 1, each filling width
// indices 0..15, and writes the rows with the palette's colours (0xRRGGBB)
// to out. False when libpng or the writer failed; the writer is then
// marked failed, so that its Commit replaces nothing.
bool WritePalettePng(FileWriter& out, int width, int height,
                     const uint32_t (&palette)[PngPaletteSize],
                     const std::function<void(int y, uint8_t* row)>& fill_row);
