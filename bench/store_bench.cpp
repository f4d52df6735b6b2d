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
#include "platform/graphics/graphics.h"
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

// Twenty icons each referring three times to the next, nested sixteen deep:
// without a bound, one redraw would replay 3^16 icons.
void BM_RedrawIconChain(benchmark::State& state) {
  BuildMixedDrawing(0);
  for (int16_t k = 1; k <= 20; ++k) {
    AppendRecord(ObjectLists[0], {50, k, 0, 0, 0});
    AppendRecord(ObjectLists[0], {KindLine, 0, 0, 40, 0});
    for (int r = 0; r < 3; ++r) {
      AppendRecord(ObjectLists[0], {KindIconRef0, 300, 200, 50, static_cast<int16_t>(k + 1)});
    }
    AppendRecord(ObjectLists[0], {KindIconEnd, 0, 0, 0, 0});
  }
  AppendRecord(DrawingList, {KindIconRef0, 300, 200, 50, 1});
  for (auto _ : state) RedrawDrawing();
  int32_t records;
  int64_t steps;
  IconReplayWork(records, steps);
  state.counters["icon_records"] = records;
}
BENCHMARK(BM_RedrawIconChain)->Unit(benchmark::kMillisecond);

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
