// Tracing a set of pixels into path data: the path's outlines, filled by the
// nonzero rule, hold exactly the set's pixel centres, for random sets full
// of holes and of pixels that touch only at a corner.
#include "vgadraw_file/pixel_region.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

struct VerticalEdge {
  int x, y1, y2;   // from y1 to y2
};

// The vertical sides of the outlines in d (M, H, V and Z commands only).
std::vector<VerticalEdge> VerticalEdges(const std::string& d) {
  std::vector<VerticalEdge> edges;
  int x = 0, y = 0, start_x = 0, start_y = 0;
  for (size_t i = 0; i < d.size();) {
    const char command = d[i++];
    char* end = nullptr;
    if (command == 'Z') {
      if (x == start_x && y != start_y) edges.push_back({x, y, start_y});
      EXPECT_TRUE(x == start_x || y == start_y) << "Z draws a slanted side in " << d;
      x = start_x;
      y = start_y;
      continue;
    }
    const long a = std::strtol(d.c_str() + i, &end, 10);
    i = static_cast<size_t>(end - d.c_str());
    if (command == 'M') {
      const long b = std::strtol(d.c_str() + i + 1, &end, 10);
      i = static_cast<size_t>(end - d.c_str());
      x = start_x = static_cast<int>(a);
      y = start_y = static_cast<int>(b);
    } else if (command == 'H') {
      x = static_cast<int>(a);
    } else if (command == 'V') {
      edges.push_back({x, y, static_cast<int>(a)});
      y = static_cast<int>(a);
    } else {
      ADD_FAILURE() << "unexpected command " << command << " in " << d;
      return edges;
    }
  }
  return edges;
}

// The winding number of the outlines round the point (px + 1/2, py + 1/2).
int Winding(const std::vector<VerticalEdge>& edges, int px, int py) {
  int winding = 0;
  for (const VerticalEdge& e : edges) {
    if (e.x <= px) continue;   // counts the sides right of the point
    if (e.y1 <= py && py < e.y2) ++winding;
    if (e.y2 <= py && py < e.y1) --winding;
  }
  return winding;
}

TEST(PixelRegionTest, OutlinesFillExactlyTheSetUnderTheNonzeroRule) {
  std::mt19937 random(5);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    PixelRegion r{100 + round, 7, 1 + round % 13, 1 + (round * 7) % 11, {}};
    r.Cells.resize(static_cast<size_t>(r.Width) * r.Height);
    // Sparse, dense and half-full sets: many corners where two pixels meet.
    const unsigned threshold = 20 + (round % 3) * 30;
    for (uint8_t& cell : r.Cells) cell = random() % 100 < threshold;
    std::string d;
    AppendRegionOutline(r, d);
    const std::vector<VerticalEdge> edges = VerticalEdges(d);
    for (int y = -1; y <= r.Height; ++y) {
      for (int x = -1; x <= r.Width; ++x) {
        const bool in = x >= 0 && y >= 0 && x < r.Width && y < r.Height &&
                        r.Cells[static_cast<size_t>(y) * r.Width + x];
        EXPECT_EQ(Winding(edges, r.Left + x, r.Top + y), in ? 1 : 0)
            << "pixel " << x << ", " << y << "\n"
            << d;
      }
    }
  }
  std::string d;
  AppendRegionOutline(PixelRegion{0, 0, 3, 3, std::vector<uint8_t>(9, 0)}, d);
  EXPECT_EQ(d, "");
}

}   // namespace
