// RedrawDrawing of the benchmarks' mixed drawing of 10,000 records, timed the
// same way on Linux and in the browser. The Linux program builds the drawing
// (BuildMixedDrawing) and saves it as the file given; both programs then
// start afresh, load that file and time the redraws, printing one line:
// "RedrawDrawing: <ms> ms per redraw of <n> records".
#include <chrono>
#include <cstdio>
#include <string>

#include "start_up/start_up.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "store/replay.h"

#ifndef __EMSCRIPTEN__
#include "bench/bench_drawing.h"
#endif

namespace {

#ifndef __EMSCRIPTEN__
constexpr int Records = 10000;
#endif
// Redraws until this much time has gone, after one to warm up.
constexpr double MeasureMs = 2000;

int CountRecords() {
  int count = 1;
  for (const ObjectNode* node = DrawingList.Head; node != DrawingList.Tail; node = node->Next) {
    ++count;
  }
  return count;
}

}   // namespace

int main(int argc, char** argv) {
  const std::string file = argc > 1 ? argv[1] : "bench.dat";
#ifndef __EMSCRIPTEN__
  BuildMixedDrawing(Records);
  if (SaveList(DrawingListNumber, file) != FileDone) {
    std::fprintf(stderr, "cannot save %s\n", file.c_str());
    return 1;
  }
#endif
  StartUp();
  FileResult result = LoadList(DrawingListNumber, file);
  if (result != FileDone) {
    std::fprintf(stderr, "cannot load %s: %s\n", file.c_str(), FileResultText(result));
    return 1;
  }
  RedrawDrawing();
  using Clock = std::chrono::steady_clock;
  int redraws = 0;
  const Clock::time_point start = Clock::now();
  double elapsed_ms = 0;
  while (elapsed_ms < MeasureMs) {
    RedrawDrawing();
    ++redraws;
    elapsed_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  std::printf("RedrawDrawing: %.3f ms per redraw of %d records\n", elapsed_ms / redraws,
              CountRecords());
  std::fflush(stdout);
  return 0;
}
