// The drawing store's costly paths: redrawing a large mixed drawing, and
// saving and loading a list of a million records.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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

// Seventeen icons each referring three times to the next, nested sixteen
// deep: without a bound, one redraw would replay 3^16 icons. Each icon holds one
// record of a kind (the benchmark's argument), from the cheapest to the
// costliest a person can record; the work bound must end every such redraw
// well within a second. The deepest icons come first in the library, where
// their searches are short, so that the work runs out before the searches.
struct ChainRecord {
  const char* name;
  std::vector<ObjectRecord> records;   // before the three references
};

// A text of 255 "W"s at the canvas's corner in a stroked font at size 4.
std::vector<ObjectRecord> LongText() {
  std::vector<ObjectRecord> records = {
      {KindFont, 1, 0, 0, 0}, {KindCharSize, 4, 0, 0, 0}, {KindText, 0, 100, 255, 0}};
  for (int i = 0; i < 64; ++i) records.push_back({KindTextChunk, 'W', 'W', 'W', 'W'});
  records.push_back({KindTextChunk, 0, 0, 0, 0});
  return records;
}
const ChainRecord ChainRecords[] = {
    {"line of 40", {{KindLine, 0, 0, 40, 0}}},
    {"thick long lines", {{KindLineStyle, 0, 3, 0, 0}, {KindLine, 0, 0, 480, 370}}},
    {"polyline corners", {{KindPolylineVertex, 0, 0, 0, 0}, {KindPolylineVertex, 480, 370, 0, 0}}},
    {"thick canvas rectangle", {{KindLineStyle, 1, 3, 0, 0}, {KindRectangle, 0, 0, 480, 370}}},
    {"canvas bar", {{KindFillPattern, 7, 0, 0, 0}, {KindBar, 0, 0, 480, 370}}},
    {"canvas ellipse", {{KindLineStyle, 0, 3, 0, 0}, {KindEllipse, 0, 0, 480, 370}}},
    {"canvas filled ellipse", {{KindFilledEllipse, 0, 0, 480, 370}}},
    {"canvas flood fill",
     {{KindColour, 5, 0, 0, 0},
      {KindFloodFill, 10, 10, 14, 0},
      {KindColour, 14, 0, 0, 0},
      {KindFloodFill, 10, 10, 5, 0}}},
    {"text of 255 characters", LongText()},
};

void BM_RedrawIconChain(benchmark::State& state) {
  const ChainRecord& kind = ChainRecords[state.range(0)];
  state.SetLabel(kind.name);
  BuildMixedDrawing(0);
  for (int16_t k = 17; k >= 1; --k) {
    AppendRecord(ObjectLists[0], {50, k, 0, 0, 0});
    for (const ObjectRecord& r : kind.records) AppendRecord(ObjectLists[0], r);
    for (int r = 0; r < 3; ++r) {
      AppendRecord(ObjectLists[0], {KindIconRef0, 16, 16, 50, static_cast<int16_t>(k + 1)});
    }
    AppendRecord(ObjectLists[0], {KindIconEnd, 0, 0, 0, 0});
  }
  AppendRecord(DrawingList, {KindIconRef0, 16, 16, 50, 1});
  for (auto _ : state) RedrawDrawing();
  int32_t work;
  int64_t steps;
  IconReplayWork(work, steps);
  state.counters["icon_work"] = work;
  state.counters["search_steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_RedrawIconChain)
    ->DenseRange(0, sizeof(ChainRecords) / sizeof(ChainRecords[0]) - 1)
    ->Unit(benchmark::kMillisecond);

// A person's drawing at the size the work bound must draw whole: an icon of
// one freehand polyline of 2,000 short steps, placed 500 times: a million
// records of icons.
void BM_RedrawPlacedFreehandIcons(benchmark::State& state) {
  BuildMixedDrawing(0);
  AppendRecord(ObjectLists[0], {60, 1, 0, 0, 0});
  AppendRecord(ObjectLists[0], {KindPolylineStart, 0, 0, 0, 0});
  for (int i = 1; i < 2000; ++i) {
    AppendRecord(ObjectLists[0], {KindPolylineVertex, static_cast<int16_t>(i % 40),
                                  static_cast<int16_t>((i / 40) % 20 + (i % 3)), 0, 0});
  }
  AppendRecord(ObjectLists[0], {KindIconEnd, 0, 0, 0, 0});
  for (int p = 0; p < 500; ++p) {
    AppendRecord(DrawingList, {KindIconRef0, static_cast<int16_t>(20 + p % 20 * 22),
                               static_cast<int16_t>(20 + p / 20 * 14), 60, 1});
  }
  for (auto _ : state) RedrawDrawing();
  int32_t work;
  int64_t steps;
  IconReplayWork(work, steps);
  state.counters["icon_work"] = work;
}
BENCHMARK(BM_RedrawPlacedFreehandIcons)->Unit(benchmark::kMillisecond);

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

}   // namespace

BENCHMARK_MAIN();
