// A set of pixels traced into the closed outlines of its boundary, for an
// SVG path: each outline runs along pixel edges with the set on its right
// (clockwise on the screen, y down), so holes run the other way round and
// the path fills exactly the set under either fill rule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The set: width x height cells, row by row, non-zero where a pixel belongs
// to it; cell (0, 0) is screen pixel (left, top).
struct PixelRegion {
  int Left;
  int Top;
  int Width;
  int Height;
  std::vector<uint8_t> Cells;
};

// Appends the outlines of the set, in screen coordinates, as SVG path data
// (M, H, V and Z commands) to d. Nothing for an empty set.
void AppendRegionOutline(const PixelRegion& region, std::string& d);
