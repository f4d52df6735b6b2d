// vgadraw-file render as a whole process, from its start to its exit: a
// 10,000-record mixed drawing (the shared one, with flood fills over it and
// a stroked font) to a PNG and to an SVG of its shapes. The benchmark runs
// the real program in build/run/, beside the data files it reads.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_drawing.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/list_files.h"
#include "store/object_list.h"

namespace {

constexpr int DrawingRecords = 10000;
constexpr int FloodFills = 40;

std::string Temporary(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("render_bench_" + std::to_string(getpid()) + name))
      .string();
}

// The drawing, saved as vgadraw saves it; its name.
std::string SaveDrawing() {
  BuildMixedDrawing(DrawingRecords - FloodFills - 2);
  RecordObject(KindFont, 3, 0, 0, 0);
  RecordObject(KindCharSize, 4, 0, 0, 0);
  for (int i = 0; i < FloodFills; ++i) {
    RecordObject(KindFillPattern, static_cast<int16_t>(i % 12), 0, 0, 0);
    RecordObject(KindFloodFill, static_cast<int16_t>(Canvas.CanvasLeft + 10 + (i * 37) % 460),
                 static_cast<int16_t>(Canvas.CanvasTop + 10 + (i * 53) % 350), 15, 0);
  }
  const std::string file = Temporary(".drw");
  if (SaveList(DrawingListNumber, file) != FileDone) return {};
  return file;
}

void Render(benchmark::State& state, const char* extension) {
  const std::string drawing = SaveDrawing();
  if (drawing.empty()) {
    state.SkipWithError("the drawing cannot be saved");
    return;
  }
  const std::string out = Temporary(extension);
  const std::string command = std::string(VGADRAW_FILE_TOOL) + " render " + drawing + " -o " + out;
  for (auto _ : state) {
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("vgadraw-file render failed");
      break;
    }
  }
  state.counters["records"] = CountNodes(DrawingList);
  std::error_code error;
  state.counters["output_kB"] = static_cast<double>(std::filesystem::file_size(out, error)) / 1000;
  std::remove(out.c_str());
  std::remove(drawing.c_str());
}

void BM_RenderPng10000(benchmark::State& state) { Render(state, ".png"); }
void BM_RenderSvg10000(benchmark::State& state) { Render(state, ".svg"); }

BENCHMARK(BM_RenderPng10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderSvg10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}   // namespace
BENCHMARK_MAIN();
