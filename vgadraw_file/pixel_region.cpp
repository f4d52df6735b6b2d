#include "vgadraw_file/pixel_region.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

constexpr uint8_t NoEdge = 0xFF;

// Eight cells of the set in one word.
constexpr uint64_t AllSet = 0x0101010101010101ULL;
bool AllSetAt(const uint8_t* cells) {
  uint64_t word;
  std::memcpy(&word, cells, sizeof word);
  return word == AllSet;
}

// The boundary edges of a region. A boundary edge of a pixel is one unit
// long, from a corner (numbered y * (Width + 1) + x) in a direction: 0
// right, 1 down, 2 left, 3 up. At most two edges leave a corner;
// out[2 * corner] and out[2 * corner + 1] hold their directions, NoEdge
// where there is none or it has been used.
struct BoundaryEdges {
  uint32_t stride;
  std::vector<uint8_t> out;
  std::vector<uint32_t> starts;   // corners that some edge leaves, in order
  std::vector<uint8_t> cells;     // the set with a clear border round it

  void Add(uint32_t corner, uint8_t direction) {
    uint8_t* slot = &out[2 * static_cast<size_t>(corner)];
    if (slot[0] == NoEdge) {
      slot[0] = direction;
      starts.push_back(corner);
    } else {
      slot[1] = direction;
    }
  }

  // Takes an unused edge leaving corner, preferring direction; NoEdge if none.
  uint8_t Take(uint32_t corner, uint8_t direction) {
    uint8_t* slot = &out[2 * static_cast<size_t>(corner)];
    const int pick = slot[1] == direction ? 1 : slot[0] != NoEdge ? 0 : 1;
    const uint8_t taken = slot[pick];
    slot[pick] = NoEdge;
    return taken;
  }

  bool Unused(uint32_t corner) const {
    const uint8_t* slot = &out[2 * static_cast<size_t>(corner)];
    return slot[0] != NoEdge || slot[1] != NoEdge;
  }
};

// The first step: every edge between a pixel of the set and one outside it,
// directed so that the set lies on its right.
void FindBoundaryEdges(const PixelRegion& r, BoundaryEdges& edges) {
  edges.stride = static_cast<uint32_t>(r.Width) + 1;
  const uint32_t stride = edges.stride;
  const size_t corners = static_cast<size_t>(stride) * (static_cast<size_t>(r.Height) + 1);
  edges.out.assign(2 * corners, NoEdge);
  edges.starts.clear();
  // The set with a clear border round it, so that neighbours need no tests.
  const size_t padded = static_cast<size_t>(r.Width) + 2;
  std::vector<uint8_t>& cells = edges.cells;
  cells.assign(padded * (static_cast<size_t>(r.Height) + 2), 0);
  for (int y = 0; y < r.Height; ++y) {
    const uint8_t* from = r.Cells.data() + static_cast<size_t>(y) * r.Width;
    uint8_t* to = cells.data() + (static_cast<size_t>(y) + 1) * padded + 1;
    for (int x = 0; x < r.Width; ++x) to[x] = from[x] != 0;
  }
  for (int y = 0; y < r.Height; ++y) {
    const uint8_t* row = cells.data() + (static_cast<size_t>(y) + 1) * padded + 1;
    const uint8_t* above = row - padded;
    const uint8_t* below = row + padded;
    for (int x = 0; x < r.Width; ++x) {
      // Eight pixels at once where none has an edge: all outside the set,
      // or all inside it with their four neighbours.
      if (x + 8 <= r.Width) {
        uint64_t here;
        std::memcpy(&here, row + x, sizeof here);
        if (here == 0 || (here == AllSet && AllSetAt(above + x) && AllSetAt(below + x) &&
                          AllSetAt(row + x - 1) && AllSetAt(row + x + 1))) {
          x += 7;
          continue;
        }
      }
      if (!row[x]) continue;
      const uint32_t corner = static_cast<uint32_t>(y) * stride + static_cast<uint32_t>(x);
      if (!above[x]) edges.Add(corner, 0);                // top, rightwards
      if (!row[x + 1]) edges.Add(corner + 1, 1);          // right, down
      if (!below[x]) edges.Add(corner + stride + 1, 2);   // bottom, leftwards
      if (!row[x - 1]) edges.Add(corner + stride, 3);     // left, up
    }
  }
}

// The second step: the edges followed into closed outlines, each written as
// path data of straight runs. Every corner has as many edges leaving it as
// arriving, so following unused edges from any corner closes an outline
// where it began; where two outlines touch at a corner, either way on fills
// the same pixels.
void TraceOutlines(const PixelRegion& r, BoundaryEdges& edges, std::string& d) {
  const uint32_t stride = edges.stride;
  const int32_t step[4] = {1, static_cast<int32_t>(stride), -1, -static_cast<int32_t>(stride)};
  struct Run {
    uint8_t direction;
    uint32_t end;   // the corner it ends at
  };
  std::vector<Run> runs;
  const auto put = [&](char command, uint32_t value) {
    char text[16];
    text[0] = command;
    const std::to_chars_result done = std::to_chars(text + 1, text + sizeof text, value);
    d.append(text, done.ptr);
  };
  const auto move = [&](uint32_t corner) {
    put('M', static_cast<uint32_t>(r.Left) + corner % stride);
    put(' ', static_cast<uint32_t>(r.Top) + corner / stride);
  };
  for (uint32_t start : edges.starts) {
    while (edges.Unused(start)) {
      // The outline as straight runs, each one command.
      runs.clear();
      uint32_t corner = start;
      uint8_t direction = edges.Take(corner, 0);
      while (direction != NoEdge) {
        uint8_t next;
        do {
          corner += static_cast<uint32_t>(step[direction]);
          next = edges.Take(corner, direction);
        } while (next == direction);
        runs.push_back({direction, corner});
        direction = next;
      }
      // The last run ends where the outline began, and Z draws it. When the
      // outline began halfway along a side, the last run and the first are
      // that side: it begins at the first run's end instead.
      size_t first = 0;
      if (runs.size() > 2 && runs.front().direction == runs.back().direction) {
        move(runs.front().end);
        first = 1;
      } else {
        move(start);
      }
      for (size_t i = first; i + 1 < runs.size(); ++i) {
        const uint32_t end = runs[i].end;
        if (runs[i].direction % 2 == 0) {
          put('H', static_cast<uint32_t>(r.Left) + end % stride);
        } else {
          put('V', static_cast<uint32_t>(r.Top) + end / stride);
        }
      }
      d += "Z";
    }
  }
}

}   // namespace

void AppendRegionOutline(const PixelRegion& r, std::string& d) {
  // The buffers are kept from call to call: a flood fill of the canvas
  // traces a screenful, and fresh memory for it costs more than the tracing.
  static BoundaryEdges edges;
  FindBoundaryEdges(r, edges);
  TraceOutlines(r, edges, d);
}
