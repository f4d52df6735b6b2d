// Benchmarks of the graphics device's drawing operations: full-screen flood
// fills, random lines, ellipses and patterned bars.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "devices/graph.h"
#include "platform/host.h"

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

void BM_Lines10000(benchmark::State& state) { Lines(state, SolidLn, NormWidth, CopyPut); }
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

}  // namespace

BENCHMARK(BM_FloodFillSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodFillHatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lines10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lines10000DashedThickXor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ellipses1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillEllipses1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatternedBars1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
