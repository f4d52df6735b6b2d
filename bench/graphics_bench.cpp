// Benchmarks of the graphics device's drawing operations: full-screen flood
// fills, random lines, ellipses and patterned bars. The line and ellipse
// outline benchmarks also report their time per lit pixel, so that the two
// can be compared in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/graphics/graphics.h"

namespace {

void OpenScreen() {
  int driver = Detect, mode = VGAHi;
  InitGraph(driver, mode, "");
}

uint32_t Next(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

// The whole cleared screen is one region (no pixel has the border colour);
// alternating the fill colour makes every pass repaint all of it.
void FloodFillScreen(benchmark::State& state, uint16_t pattern) {
  OpenScreen();
  uint16_t colour = 4;
  for (auto _ : state) {
    SetFillStyle(pattern, colour);
    FloodFill(320, 240, 15);
    colour ^= 1;
    benchmark::DoNotOptimize(FramebufferPixels()[0]);
  }
}

void BM_FloodFillSolid(benchmark::State& state) { FloodFillScreen(state, SolidFill); }
void BM_FloodFillHatch(benchmark::State& state) { FloodFillScreen(state, HatchFill); }

struct Shape {
  int16_t x1, y1, x2, y2;
};

std::vector<Shape> RandomShapes(int count, uint32_t seed, int size) {
  std::vector<Shape> shapes;
  uint32_t state = seed;
  for (int i = 0; i < count; ++i) {
    Shape s;
    s.x1 = static_cast<int16_t>(Next(state) % ScreenWidth);
    s.y1 = static_cast<int16_t>(Next(state) % ScreenHeight);
    if (size == 0) {
      s.x2 = static_cast<int16_t>(Next(state) % ScreenWidth);
      s.y2 = static_cast<int16_t>(Next(state) % ScreenHeight);
    } else {
      s.x2 = static_cast<int16_t>(Next(state) % (size + 1));
      s.y2 = static_cast<int16_t>(Next(state) % (size + 1));
    }
    shapes.push_back(s);
  }
  return shapes;
}

// The pixels of colour 15 in the box l..r, t..b (clamped to the screen).
int64_t CountLit(int32_t l, int32_t t, int32_t r, int32_t b) {
  const uint8_t* pixels = FramebufferPixels();
  int64_t lit = 0;
  for (int32_t y = std::max(t, 0); y <= std::min(b, ScreenHeight - 1); ++y)
    for (int32_t x = std::max(l, 0); x <= std::min(r, ScreenWidth - 1); ++x)
      lit += pixels[y * ScreenWidth + x] == 15;
  return lit;
}

// The pixels the thin solid lines paint, each counted once per line: drawn one
// at a time in colour 15 on the cleared screen, counted, and erased.
int64_t LinePixels(const std::vector<Shape>& lines) {
  OpenScreen();
  int64_t lit = 0;
  for (const Shape& l : lines) {
    SetColor(15);
    Line(l.x1, l.y1, l.x2, l.y2);
    lit += CountLit(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2),
                    std::max(l.y1, l.y2));
    SetColor(0);
    Line(l.x1, l.y1, l.x2, l.y2);
  }
  return lit;
}

// The same for the thin full ellipse outlines (x2, y2 are the radii).
int64_t EllipsePixels(const std::vector<Shape>& ellipses) {
  OpenScreen();
  int64_t lit = 0;
  for (const Shape& e : ellipses) {
    SetColor(15);
    Ellipse(e.x1, e.y1, 0, 360, e.x2, e.y2);
    lit += CountLit(e.x1 - e.x2, e.y1 - e.y2, e.x1 + e.x2, e.y1 + e.y2);
    SetColor(0);
    Ellipse(e.x1, e.y1, 0, 360, e.x2, e.y2);
  }
  return lit;
}

// Reports "time_per_pixel": CPU seconds per iteration over the pixels one
// iteration lights (printed as e.g. 1.5ns).
void ReportTimePerPixel(benchmark::State& state, int64_t pixels) {
  state.counters["time_per_pixel"] = benchmark::Counter(
      static_cast<double>(pixels),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 10,000 lines between random points of the screen, per iteration.
void Lines(benchmark::State& state, uint16_t style, uint16_t thickness, int16_t mode) {
  OpenScreen();
  SetLineStyle(style, 0, thickness);
  SetWriteMode(mode);
  std::vector<Shape> lines = RandomShapes(10000, 7, 0);
  for (auto _ : state) {
    for (const Shape& l : lines) {
      SetColor(l.x1 & 15);
      Line(l.x1, l.y1, l.x2, l.y2);
    }
    benchmark::DoNotOptimize(FramebufferPixels()[0]);
  }
}

void BM_Lines10000(benchmark::State& state) {
  Lines(state, SolidLn, NormWidth, CopyPut);
  ReportTimePerPixel(state, LinePixels(RandomShapes(10000, 7, 0)));
}
void BM_Lines10000DashedThickXor(benchmark::State& state) {
  Lines(state, DashedLn, ThickWidth, XORPut);
}

// 1,000 ellipses with random centres and radii up to 100, per iteration.
void BM_Ellipses1000(benchmark::State& state) {
  OpenScreen();
  std::vector<Shape> ellipses = RandomShapes(1000, 11, 100);
  for (auto _ : state) {
    for (const Shape& e : ellipses) {
      SetColor(e.x1 & 15);
      Ellipse(e.x1, e.y1, 0, 360, e.x2, e.y2);
    }
    benchmark::DoNotOptimize(FramebufferPixels()[0]);
  }
  ReportTimePerPixel(state, EllipsePixels(ellipses));
}

void BM_FillEllipses1000(benchmark::State& state) {
  OpenScreen();
  std::vector<Shape> ellipses = RandomShapes(1000, 13, 100);
  for (auto _ : state) {
    for (const Shape& e : ellipses) {
      SetFillStyle(e.x1 % 12, e.y1 & 15);
      FillEllipse(e.x1, e.y1, e.x2, e.y2);
    }
    benchmark::DoNotOptimize(FramebufferPixels()[0]);
  }
}

// 1,000 bars up to 200 x 200 in the twelve patterns, per iteration.
void BM_PatternedBars1000(benchmark::State& state) {
  OpenScreen();
  std::vector<Shape> bars = RandomShapes(1000, 17, 200);
  for (auto _ : state) {
    for (const Shape& b : bars) {
      SetFillStyle(b.x1 % 12, b.y1 & 15);
      Bar(b.x1, b.y1, b.x1 + b.x2, b.y1 + b.y2);
    }
    benchmark::DoNotOptimize(FramebufferPixels()[0]);
  }
}

}   // namespace

BENCHMARK(BM_FloodFillSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodFillHatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lines10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lines10000DashedThickXor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ellipses1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillEllipses1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatternedBars1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
