// The drawing store's costly paths: redrawing a large mixed drawing, and
// saving and loading a list of a million records.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "bench/bench_drawing.h"
#include "devices/graph.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "store/replay.h"

namespace {

// A list of `records` nodes of varied words.
void BuildLongDrawing(int records) {
  SetUpStore();
  std::mt19937 random(7);
  for (int i = 1; i < records; ++i) {
    const uint32_t bits = random();
    AppendRecord(DrawingList, {static_cast<int16_t>(-1 - static_cast<int>(bits % 60)),
                               static_cast<int16_t>(bits >> 16), static_cast<int16_t>(bits),
                               static_cast<int16_t>(i), static_cast<int16_t>(-i)});
  }
}

// In the run's temporary folder ($TMPDIR, or the system's).
std::string BenchFile() {
  return (std::filesystem::temp_directory_path() / ("store_bench_" + std::to_string(getpid())))
      .string();
}

void BM_RedrawDrawing(benchmark::State& state) {
  BuildMixedDrawing(10000);
  for (auto _ : state) RedrawDrawing();
  state.counters["records"] = CountNodes(DrawingList);
}
BENCHMARK(BM_RedrawDrawing)->Unit(benchmark::kMillisecond);

void BM_SaveList(benchmark::State& state) {
  BuildLongDrawing(1000000);
  const std::string file = BenchFile();
  for (auto _ : state) {
    if (SaveList(2, file) != FileDone) state.SkipWithError("save failed");
  }
  std::remove(file.c_str());
}
BENCHMARK(BM_SaveList)->Unit(benchmark::kMillisecond);

void BM_LoadList(benchmark::State& state) {
  BuildLongDrawing(1000000);
  const std::string file = BenchFile();
  if (SaveList(2, file) != FileDone) state.SkipWithError("save failed");
  for (auto _ : state) {
    if (LoadList(2, file) != FileDone) state.SkipWithError("load failed");
  }
  std::remove(file.c_str());
  state.counters["records"] = CountNodes(DrawingList);
}
BENCHMARK(BM_LoadList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
