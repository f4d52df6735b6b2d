// vgadraw-file render of 1,000 drawings to PNG: one call per drawing, one
// after the other, against one call for all of them (-d), on every core and
// on one. The three run in turn in every iteration, so that the machine's
// load weighs on each alike; the counters give each one's seconds and the
// speed-ups. The benchmark runs the real program in build/run/, beside the
// data files it reads.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_drawing.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "vgadraw_file/many_files.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int Drawings = 1000;

// Runs the program with these arguments; whether it exited with 0.
bool Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Drawings of 60 to 330 records, each with a line of its own.
std::vector<std::string> SaveDrawings(const fs::path& folder) {
  std::vector<std::string> names;
  for (int i = 0; i < Drawings; ++i) {
    BuildMixedDrawing(60 + (i % 10) * 30);
    RecordObject(KindLine, static_cast<int16_t>(20 + i % 400), 30, 300,
                 static_cast<int16_t>(40 + i / 3));
    const std::string name = (folder / ("drawing" + std::to_string(i) + ".dat")).string();
    if (SaveList(DrawingListNumber, name) != FileDone) return {};
    names.push_back(name);
  }
  return names;
}

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Render1000Drawings(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("many_files_bench_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "one");
  const std::vector<std::string> drawings = SaveDrawings(folder);
  if (drawings.empty()) {
    state.SkipWithError("the drawings cannot be saved");
    return;
  }
  std::vector<std::string> all = {VGADRAW_FILE_TOOL, "render"};
  all.insert(all.end(), drawings.begin(), drawings.end());
  all.insert(all.end(), {"-d", (folder / "all").string(), "--format", "png"});
  std::vector<std::string> serial = all;
  serial.insert(serial.end(), {"--jobs", "1"});
  double single_calls = 0, one_call = 0, one_call_one_core = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < drawings.size(); ++i) {
      if (!Spawn({VGADRAW_FILE_TOOL, "render", drawings[i], "-o",
                  (folder / "one" / "out.png").string()})) {
        state.SkipWithError("a single render failed");
        break;
      }
    }
    single_calls += Seconds(start);
    start = std::chrono::steady_clock::now();
    if (!Spawn(all)) state.SkipWithError("the render of all drawings failed");
    one_call += Seconds(start);
    start = std::chrono::steady_clock::now();
    if (!Spawn(serial)) state.SkipWithError("the render of all drawings on one core failed");
    one_call_one_core += Seconds(start);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cores"] = AvailableCores();
  state.counters["single_calls_s"] = single_calls / n;
  state.counters["one_call_s"] = one_call / n;
  state.counters["one_call_1_core_s"] = one_call_one_core / n;
  state.counters["speedup"] = single_calls / one_call;
  state.counters["speedup_1_core"] = single_calls / one_call_one_core;
  fs::remove_all(folder);
}

BENCHMARK(BM_Render1000Drawings)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}   // namespace
BENCHMARK_MAIN();
