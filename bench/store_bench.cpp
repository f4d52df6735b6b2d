// The drawing store's costly paths: redrawing a large mixed drawing, and
// saving and loading a list of a million records.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "devices/graph.h"
#include "platform/script/script_host.h"
#include "shell/start_up.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "store/replay.h"

namespace {

int CountNodes(const ObjectList& list) {
  int count = 0;
  for (const ObjectNode* node = list.Head; node != list.Tail; node = node->Next) ++count;
  return count + 1;
}

// After the program's own start-up, a drawing of about `records` nodes on
// the canvas: lines, rectangles, bars
// with patterns, ellipses, filled ellipses, texts and setting changes, the
// same every time.
void BuildMixedDrawing(int records) {
  ScriptReset();
  StartUp();
  RecordObject(KindFont, 0, 0, 0, 0);
  std::mt19937 random(20240601);
  auto between = [&](int low, int high) {
    return static_cast<int16_t>(std::uniform_int_distribution<int>(low, high)(random));
  };
  auto x = [&] { return between(16, 500); };
  auto y = [&] { return between(16, 390); };
  while (CountNodes(DrawingList) < records) {
    switch (between(0, 9)) {
      case 0: RecordObject(KindLine, x(), y(), x(), y()); break;
      case 1: RecordObject(KindRectangle, x(), y(), between(-60, 60), between(-60, 60)); break;
      case 2:
        RecordObject(KindFillPattern, between(0, 11), 0, 0, 0);
        RecordObject(KindBar, x(), y(), between(-40, 40), between(-40, 40));
        break;
      case 3: RecordObject(KindEllipse, x(), y(), between(-80, 80), between(-80, 80)); break;
      case 4: RecordObject(KindFilledEllipse, x(), y(), between(-50, 50), between(-50, 50)); break;
      case 5: {
        const std::string text(between(1, 20), static_cast<char>('a' + between(0, 25)));
        RecordObject(KindText, x(), y(), 0, 0, text);
        break;
      }
      case 6: RecordObject(KindColour, between(1, 15), 0, 0, 0); break;
      case 7: RecordObject(KindLineStyle, between(0, 3), between(0, 1) ? 1 : 3, 0, 0); break;
      case 8: RecordObject(KindCharSize, between(1, 3), 0, 0, 0); break;
      default:
        RecordObject(KindPolylineStart, x(), y(), 0, 0);
        RecordObject(KindPolylineVertex, x(), y(), 0, 0);
        break;
    }
  }
}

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
