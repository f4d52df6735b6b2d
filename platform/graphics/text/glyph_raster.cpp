#include "platform/graphics/text/glyph_raster.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/graphics/text/stroke_scale.h"

namespace {

struct Point {
  int32_t x, y;
};

// A pixel as one number that sorts rows top to bottom, each left to right:
// y in the high half, x in the low, each biased so that signed order is kept.
using PixelKey = uint64_t;
constexpr uint32_t SignBias = 0x80000000u;
PixelKey KeyOf(int32_t x, int32_t y) {
  return PixelKey{static_cast<uint32_t>(y) ^ SignBias} << 32 |
         (static_cast<uint32_t>(x) ^ SignBias);
}
Point PointOf(PixelKey key) {
  return {static_cast<int32_t>(static_cast<uint32_t>(key) ^ SignBias),
          static_cast<int32_t>(static_cast<uint32_t>(key >> 32) ^ SignBias)};
}

constexpr int MaxPhases = 5;   // the largest denominator of the scales

// Beyond this many stores kept, the rasters start over, so that a font of
// huge, dense characters cannot make the cache grow without bound.
constexpr size_t MaxKeptStores = size_t{1} << 20;

struct Entry {
  bool built;
  uint32_t first;
  uint32_t count[StoreClasses];
  uint32_t total;
  int32_t left, top, right, bottom;
};

struct RasterCache {
  const StrokedFont* font;
  int size;
  GlyphAdvance advance[256];
  Entry entry[256][MaxPhases];
  std::vector<int32_t> offsets;      // the stores of every raster kept
  std::vector<RasterPlace> places;   // the same stores
  // The character being built: its pixels, then its stores by class.
  std::vector<PixelKey> points;
  std::vector<Point> stores[StoreClasses];
  std::vector<GlyphSegment> segments;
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
  StrokeScale scale = StrokeScaleFor(size);
  for (int c = 0; c < 256; ++c) {
    int32_t units = font ? font->width[c] * scale.num : 0;
    Cache.advance[c] = {units / scale.den, units % scale.den};
  }
  for (auto& phases : Cache.entry) {
    for (Entry& e : phases) e.built = false;
  }
  Cache.offsets.clear();
  Cache.places.clear();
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
    Cache.points.push_back(KeyOf(x1, y1));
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

// The stores of a run of len >= 1 pixels from start rightwards: of the
// widest class that fits in the run, one every width pixels while a whole
// one fits before the run's end, then the one ending with the run.
void AddRun(Point start, int32_t len) {
  int k = len >= 8 ? 3 : len >= 4 ? 2 : len >= 2 ? 1 : 0;
  int32_t width = int32_t{1} << k;
  for (int32_t i = 0; i + width < len; i += width)
    Cache.stores[k].push_back({start.x + i, start.y});
  Cache.stores[k].push_back({start.x + len - width, start.y});
}

void AddGlyphSegments(const StrokedFont& font, StrokeScale scale, unsigned char c, int phase,
                      std::vector<GlyphSegment>& segments) {
  const StrokePoint* p = font.points.data() + font.first_point[c];
  int32_t cx = RoundUp(phase, scale.den);
  int32_t cy = RoundUp(int64_t{font.cap - font.baseline} * scale.num, scale.den);
  for (int i = 0; i < font.point_count[c]; ++i) {
    int32_t px = RoundUp(phase + int64_t{p[i].x} * scale.num, scale.den);
    int32_t py = RoundUp(int64_t{font.cap - p[i].y} * scale.num, scale.den);
    if (p[i].draw) segments.push_back({cx, cy, px, py});
    cx = px;
    cy = py;
  }
}

void Build(const StrokedFont& font, StrokeScale scale, unsigned char c, int phase, Entry& e) {
  if (Cache.offsets.size() > MaxKeptStores) Reset(Cache.font, Cache.size);
  std::vector<PixelKey>& points = Cache.points;
  points.clear();
  Cache.segments.clear();
  AddGlyphSegments(font, scale, c, phase, Cache.segments);
  for (const GlyphSegment& s : Cache.segments) AddSegment(s.x1, s.y1, s.x2, s.y2);
  // Strokes meet end to end and cross: each pixel once.
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());

  for (std::vector<Point>& stores : Cache.stores) stores.clear();
  for (size_t i = 0; i < points.size();) {
    // The next pixel of the row has the next key; the row's last and the
    // next row's first never do, as x stays far from the bias's wrap.
    size_t end = i + 1;
    while (end < points.size() && points[end] == points[end - 1] + 1) ++end;
    AddRun(PointOf(points[i]), static_cast<int32_t>(end - i));
    i = end;
  }

  e = {true, static_cast<uint32_t>(Cache.offsets.size()), {}, 0, 0, 0, 0, 0};
  for (int k = 0; k < StoreClasses; ++k) {
    e.count[k] = static_cast<uint32_t>(Cache.stores[k].size());
    e.total += e.count[k];
    for (const Point& s : Cache.stores[k]) {
      Cache.offsets.push_back(s.y * ScreenWidth + s.x);
      Cache.places.push_back({static_cast<int16_t>(s.x), static_cast<int16_t>(s.y)});
    }
  }
  if (!points.empty()) {
    e.top = PointOf(points.front()).y;
    e.bottom = PointOf(points.back()).y;
    e.left = e.right = PointOf(points.front()).x;
    for (PixelKey key : points) {
      e.left = std::min(e.left, PointOf(key).x);
      e.right = std::max(e.right, PointOf(key).x);
    }
  }
}

}   // namespace

void AppendGlyphSegments(const StrokedFont& font, int size, unsigned char c, int phase,
                         std::vector<GlyphSegment>& segments) {
  StrokeScale scale = StrokeScaleFor(size);
  if (phase < 0 || phase >= scale.den) phase = phase < 0 ? 0 : phase % scale.den;
  AddGlyphSegments(font, scale, c, phase, segments);
}

const GlyphAdvance* GlyphAdvancesFor(const StrokedFont& font, int size) {
  if (Cache.font != &font || Cache.size != size) Reset(&font, size);
  return Cache.advance;
}

void GlyphRasterFor(const StrokedFont& font, int size, unsigned char c, int phase,
                    GlyphRaster& raster) {
  if (Cache.font != &font || Cache.size != size) Reset(&font, size);
  StrokeScale scale = StrokeScaleFor(size);
  if (phase < 0 || phase >= scale.den) phase = phase < 0 ? 0 : phase % scale.den;
  Entry& e = Cache.entry[c][phase];
  if (!e.built) Build(font, scale, c, phase, e);
  raster = {Cache.offsets.data() + e.first,
            Cache.places.data() + e.first,
            {e.count[0], e.count[1], e.count[2], e.count[3]},
            e.total,
            e.left,
            e.top,
            e.right,
            e.bottom};
}

void ForgetGlyphRasters() {
  Reset(nullptr, 0);
  Cache.offsets.shrink_to_fit();
  Cache.places.shrink_to_fit();
  Cache.points = {};
  Cache.segments = {};
  for (std::vector<Point>& stores : Cache.stores) stores = {};
}
