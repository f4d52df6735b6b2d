#include "platform/vga/text/glyph_raster.h"

#include <algorithm>
#include <vector>

#include "devices/graph.h"
#include "platform/vga/text/stroke_scale.h"

// Pixels in order: rows top to bottom, each left to right. Found by the
// standard algorithms through the argument type, so at namespace scope.
static bool operator<(const RasterPixel& a, const RasterPixel& b) {
  return a.dy != b.dy ? a.dy < b.dy : a.dx < b.dx;
}
static bool operator==(const RasterPixel& a, const RasterPixel& b) { return a.dx == b.dx && a.dy == b.dy; }

namespace {

constexpr int MaxPhases = 5;   // the largest denominator of the scales

// Beyond this many pixels kept, the rasters start over, so that a font of
// huge, dense characters cannot make the cache grow without bound.
constexpr size_t MaxKeptPixels = size_t{1} << 20;

struct Entry {
  bool built;
  uint32_t first, count;
  int32_t left, top, right, bottom;
};

struct RasterCache {
  const StrokedFont* font;
  int size;
  Entry entry[256][MaxPhases];
  std::vector<RasterPixel> pixels;
};

RasterCache Cache;

// floor((2 * n + den) / (2 * den)): n / den rounded, halves up.
int32_t RoundUp(int64_t n, int32_t den) {
  int64_t a = 2 * n + den, b = 2 * int64_t{den};
  int64_t q = a / b;
  return static_cast<int32_t>(a % b < 0 ? q - 1 : q);
}

void Reset(const StrokedFont* font, int size) {
  Cache.font = font;
  Cache.size = size;
  for (auto& phases : Cache.entry) {
    for (Entry& e : phases) e.built = false;
  }
  Cache.pixels.clear();
}

// The pixels of a solid line from (x1, y1) to (x2, y2), both ends included,
// stepping along the major axis.
void AddSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int32_t dx = x2 > x1 ? x2 - x1 : x1 - x2;
  int32_t dy = y2 > y1 ? y2 - y1 : y1 - y2;
  int32_t sx = x1 < x2 ? 1 : -1;
  int32_t sy = y1 < y2 ? 1 : -1;
  bool x_major = dx >= dy;
  int32_t major = x_major ? dx : dy;
  int32_t minor = x_major ? dy : dx;
  // Steps in x and y along the major and along the minor axis.
  int32_t mx = x_major ? sx : 0, my = x_major ? 0 : sy;
  int32_t nx = x_major ? 0 : sx, ny = x_major ? sy : 0;
  int32_t err = 2 * minor - major;
  for (int32_t i = 0; i <= major; ++i) {
    Cache.pixels.push_back({static_cast<int16_t>(x1), static_cast<int16_t>(y1), y1 * ScreenWidth + x1});
    if (err > 0) {
      x1 += nx;
      y1 += ny;
      err -= 2 * major;
    }
    err += 2 * minor;
    x1 += mx;
    y1 += my;
  }
}

void Build(const StrokedFont& font, StrokeScale scale, unsigned char c, int phase, Entry& e) {
  if (Cache.pixels.size() > MaxKeptPixels) Reset(Cache.font, Cache.size);
  size_t first = Cache.pixels.size();
  const StrokePoint* p = font.points.data() + font.first_point[c];
  int32_t cx = RoundUp(phase, scale.den);
  int32_t cy = RoundUp(int64_t{font.cap - font.baseline} * scale.num, scale.den);
  for (int i = 0; i < font.point_count[c]; ++i) {
    int32_t px = RoundUp(phase + int64_t{p[i].x} * scale.num, scale.den);
    int32_t py = RoundUp(int64_t{font.cap - p[i].y} * scale.num, scale.den);
    if (p[i].draw) AddSegment(cx, cy, px, py);
    cx = px;
    cy = py;
  }
  // Strokes meet end to end and cross: each pixel once.
  auto begin = Cache.pixels.begin() + static_cast<ptrdiff_t>(first);
  std::sort(begin, Cache.pixels.end());
  Cache.pixels.erase(std::unique(begin, Cache.pixels.end()), Cache.pixels.end());

  e = {true, static_cast<uint32_t>(first), static_cast<uint32_t>(Cache.pixels.size() - first), 0, 0, 0, 0};
  if (e.count) {
    e.top = Cache.pixels[first].dy;
    e.bottom = Cache.pixels.back().dy;
    e.left = e.right = Cache.pixels[first].dx;
    for (size_t i = first; i < Cache.pixels.size(); ++i) {
      e.left = std::min<int32_t>(e.left, Cache.pixels[i].dx);
      e.right = std::max<int32_t>(e.right, Cache.pixels[i].dx);
    }
  }
}

}  // namespace

void GlyphRasterFor(const StrokedFont& font, int size, unsigned char c, int phase, GlyphRaster& raster) {
  if (Cache.font != &font || Cache.size != size) Reset(&font, size);
  StrokeScale scale = StrokeScaleFor(size);
  phase = phase < 0 ? 0 : phase % scale.den;
  Entry& e = Cache.entry[c][phase];
  if (!e.built) Build(font, scale, c, phase, e);
  raster = {Cache.pixels.data() + e.first, e.count, e.left, e.top, e.right, e.bottom};
}

void ForgetGlyphRasters() {
  Reset(nullptr, 0);
  Cache.pixels.shrink_to_fit();
}
