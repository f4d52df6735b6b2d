// vgadraw-file as whole processes on the drawings that once made it do
// unbounded work, and its SVG of a large drawing beside fig2dev's (Debian's
// exporter of the same kind of drawing), in the same run, interleaved:
//   - a 10 KB drawing of one dense flood fill and 1,000 fills over it, and a
//     990 KB drawing of 1,500 texts of 255 characters in a large stroked
//     font: time, peak memory, and the SVG's size against its bound
//     (vgadraw_file/drawing_svg.h);
//   - check of a 1 MB icons file of 200 icons with 500 references each to
//     a missing icon;
//   - 100,000 objects (40 % lines, 15 % rectangles, 15 % ellipses, 10 %
//     bars, 10 % filled ellipses, 10 % eight-character texts) as a drawing
//     and as an xfig file, each written as SVG by the two programs in turn:
//     the medians of time and peak memory, and their ratios.
// Runs in build/run/ beside the data files; prints one line per figure.
// Options of Google Benchmark, which the other benchmarks take, are ignored.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "store/object_list.h"
#include "vgadraw_file/drawing_svg.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int Rounds = 5;
constexpr int PatternDefinitionBytes = 12 * 16 * 600;
constexpr int FigUnitsPerPixel = 15;   // xfig's 1200 units an inch at 80 pixels an inch

struct Run {
  bool ok = false;
  double seconds = 0;       // wall clock
  double cpu_seconds = 0;   // user and system
  long peak_kb = 0;
};

// Runs the program with its arguments, standard output and error to
// /dev/null, and measures it.
Run Measure(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  Run run;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpu_seconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                      usage.ru_stime.tv_usec / 1e6;
    run.peak_kb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) <= 1;   // check's findings are 1
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

void PutWord(std::string& out, int value) {
  const auto w = static_cast<uint16_t>(value);
  out += static_cast<char>(w & 0xFF);
  out += static_cast<char>(w >> 8);
}

struct Records {
  std::string bytes;
  size_t count = 0;
  size_t shapes = 0;   // records that draw a shape (all but settings, chunks and the head)
  void Add(int kind, int a = 0, int b = 0, int c = 0, int d = 0) {
    for (int w : {kind, a, b, c, d}) PutWord(bytes, w);
    ++count;
    for (int drawing : {KindLine, KindPolylineVertex, KindRectangle, KindBar, KindEllipse,
                        KindFilledEllipse, KindText, KindFloodFill}) {
      if (kind == drawing) ++shapes;
    }
  }
  void Text(int x, int y, const std::string& text) {
    Add(KindText, x, y, static_cast<int>(text.size()));
    for (size_t i = 0; i <= text.size() + 3; i += 4) {
      int c[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < 4 && i + k < text.size(); ++k)
        c[k] = static_cast<unsigned char>(text[i + k]);
      Add(KindTextChunk, c[0], c[1], c[2], c[3]);
    }
  }
};

Records Start() {
  Records r;
  r.Add(KindHead, 16000, 16000);
  r.Add(KindColour, 15, 1);
  r.Add(KindLineStyle, 0, 1);
  return r;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Median(std::vector<double> values, const char* format) {
  std::sort(values.begin(), values.end());
  char text[32];
  std::snprintf(text, sizeof text, format, values[values.size() / 2]);
  return text;
}

uintmax_t SizeOf(const fs::path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

// A crafted drawing rendered to SVG: its figures and the bound.
void Crafted(const std::string& tool, const fs::path& folder, const char* name,
             const Records& drawing, uintmax_t empty_pixels) {
  const fs::path file = folder / (std::string(name) + ".dat");
  WriteFile(file, drawing.bytes);
  const fs::path svg = folder / (std::string(name) + ".svg");
  const fs::path pixels = folder / (std::string(name) + "-pixels.svg");
  std::vector<Run> runs;
  for (int i = 0; i < Rounds; ++i) runs.push_back(Measure({tool, "render", file, "-o", svg}));
  Measure({tool, "render", file, "-o", pixels, "--pixels"});
  const uintmax_t bound =
      empty_pixels + SizeOf(pixels) + RecordShapesLimit * drawing.shapes + PatternDefinitionBytes;
  std::vector<double> seconds, peak;
  for (const Run& r : runs) {
    seconds.push_back(r.seconds);
    peak.push_back(r.peak_kb / 1024.0);
  }
  std::printf(
      "%s (%zu bytes): SVG in %s s, peak %s MB, %ju bytes (bound %ju; --pixels SVG %ju)%s\n", name,
      drawing.bytes.size(), Median(seconds, "%.3f").c_str(), Median(peak, "%.1f").c_str(),
      SizeOf(svg), bound, SizeOf(pixels), runs.front().ok ? "" : " FAILED");
}

// The 100,000 objects as a drawing and as an xfig file of the same shapes.
void HundredThousand(Records& drawing, std::string& fig) {
  std::mt19937 random(7);
  const auto pick = [&](int below) {
    return static_cast<int>(random() % static_cast<unsigned>(below));
  };
  fig = "#FIG 3.2\nLandscape\nCenter\nInches\nLetter\n100.00\nSingle\n-2\n1200 2\n";
  const auto s = [](int v) { return std::to_string(v * FigUnitsPerPixel); };
  for (int i = 0; i < 100000; ++i) {
    const int c = pick(100), x = pick(590), y = pick(420), w = 1 + pick(49), h = 1 + pick(49);
    const int colour = 1 + pick(15);
    drawing.Add(KindColour, colour);
    const std::string box = s(x) + " " + s(y) + " " + s(x + w) + " " + s(y) + " " + s(x + w) + " " +
                            s(y + h) + " " + s(x) + " " + s(y + h) + " " + s(x) + " " + s(y) + "\n";
    const std::string ellipse = s(x + w / 2) + " " + s(y + h / 2) + " " +
                                std::to_string(w * FigUnitsPerPixel / 2) + " " +
                                std::to_string(h * FigUnitsPerPixel / 2) + " " + s(x) + " " + s(y) +
                                " " + s(x + w) + " " + s(y + h) + "\n";
    const std::string col = std::to_string(colour);
    if (c < 40) {
      const int x2 = pick(620), y2 = pick(450);
      drawing.Add(KindLine, x, y, x2, y2);
      fig += "2 1 0 1 " + col + " 7 50 -1 -1 0.000 0 0 -1 0 0 2\n\t " + s(x) + " " + s(y) + " " +
             s(x2) + " " + s(y2) + "\n";
    } else if (c < 55) {
      drawing.Add(KindRectangle, x, y, w, h);
      fig += "2 2 0 1 " + col + " 7 50 -1 -1 0.000 0 0 -1 0 0 5\n\t " + box;
    } else if (c < 70) {
      drawing.Add(KindEllipse, x, y, w, h);
      fig += "1 2 0 1 " + col + " 7 50 -1 -1 0.000 1 0.0000 " + ellipse;
    } else if (c < 80) {
      drawing.Add(KindBar, x, y, w, h);
      fig += "2 2 0 1 " + col + " " + col + " 50 -1 20 0.000 0 0 -1 0 0 5\n\t " + box;
    } else if (c < 90) {
      drawing.Add(KindFilledEllipse, x, y, w, h);
      fig += "1 2 0 1 " + col + " " + col + " 50 -1 20 0.000 1 0.0000 " + ellipse;
    } else {
      std::string text;
      for (int k = 0; k < 8; ++k) text += static_cast<char>('A' + pick(26));
      drawing.Text(x, y, text);
      fig += "4 0 " + col + " 50 -1 0 12 0.0000 4 135 600 " + s(x) + " " + s(y + 10) + " " + text +
             "\\001\n";
    }
  }
}

}   // namespace

int main() {
  const std::string tool = fs::absolute("vgadraw-file").string();
  const fs::path folder =
      fs::temp_directory_path() / ("vgadraw_file_bench_" + std::to_string(getpid()));
  fs::create_directories(folder);

  Records empty;
  empty.Add(KindHead, 16000, 16000);
  WriteFile(folder / "empty.dat", empty.bytes);
  Measure({tool, "render", (folder / "empty.dat").string(), "-o", (folder / "empty.svg").string(),
           "--pixels"});
  const uintmax_t empty_pixels = SizeOf(folder / "empty.svg");

  Records fills = Start();
  fills.Add(KindFillPattern, 11);
  fills.Add(KindFloodFill, 100, 100, 15);
  for (int i = 0; i < 1000; ++i) fills.Add(KindFloodFill, 101, 101, 15);
  Crafted(tool, folder, "fill drawing", fills, empty_pixels);

  Records texts = Start();
  texts.Add(KindFont, 4);
  texts.Add(KindCharSize, 10);
  std::mt19937 random(1);
  for (int i = 0; i < 1500; ++i) {
    std::string text;
    for (int k = 0; k < 255; ++k) text += static_cast<char>(33 + random() % 94);
    texts.Text(static_cast<int>(random() % 690) - 90, static_cast<int>(random() % 490) - 90, text);
  }
  Crafted(tool, folder, "text drawing", texts, empty_pixels);

  Records library;
  library.Add(KindHead, 16000, 16000);
  for (int icon = 0; icon < 200; ++icon) {
    library.Add(5, icon);
    library.Add(KindHead, 16000, 16000);
    for (int ref = 0; ref < 500; ++ref) library.Add(KindIconRef0, 100, 100, 999, ref);
    library.Add(KindIconEnd);
  }
  const fs::path icons = folder / "icons.dat";
  WriteFile(icons, library.bytes);
  std::vector<double> check_seconds, check_peak;
  for (int i = 0; i < Rounds; ++i) {
    const Run r = Measure({tool, "check", icons.string()});
    check_seconds.push_back(r.seconds);
    check_peak.push_back(r.peak_kb / 1024.0);
  }
  std::printf("check of an icons file (%zu bytes): %s s, peak %s MB\n", library.bytes.size(),
              Median(check_seconds, "%.3f").c_str(), Median(check_peak, "%.1f").c_str());

  Records objects = Start();
  std::string fig;
  HundredThousand(objects, fig);
  const fs::path dat = folder / "objects.dat", xfig = folder / "objects.fig";
  WriteFile(dat, objects.bytes);
  WriteFile(xfig, fig);
  std::vector<double> ours, theirs, ours_cpu, theirs_cpu, ours_peak, theirs_peak;
  bool ok = true;
  for (int i = 0; i < Rounds; ++i) {
    const Run a = Measure({tool, "render", dat.string(), "-o", (folder / "objects.svg").string()});
    const Run b =
        Measure({"fig2dev", "-L", "svg", xfig.string(), (folder / "objects-fig2dev.svg").string()});
    ok = ok && a.ok && b.ok;
    ours.push_back(a.seconds);
    theirs.push_back(b.seconds);
    ours_cpu.push_back(a.cpu_seconds);
    theirs_cpu.push_back(b.cpu_seconds);
    ours_peak.push_back(a.peak_kb / 1024.0);
    theirs_peak.push_back(b.peak_kb / 1024.0);
  }
  std::vector<double> ratio, cpu_ratio;
  for (int i = 0; i < Rounds; ++i) {
    ratio.push_back(theirs[i] / ours[i]);
    cpu_ratio.push_back(theirs_cpu[i] / ours_cpu[i]);
  }
  std::printf(
      "100,000 objects to SVG: vgadraw-file %s s (CPU %s s), peak %s MB, %ju bytes; "
      "fig2dev %s s (CPU %s s), peak %s MB, %ju bytes; fig2dev takes %s times as long "
      "(CPU %s times)%s\n",
      Median(ours, "%.3f").c_str(), Median(ours_cpu, "%.3f").c_str(),
      Median(ours_peak, "%.1f").c_str(), SizeOf(folder / "objects.svg"),
      Median(theirs, "%.3f").c_str(), Median(theirs_cpu, "%.3f").c_str(),
      Median(theirs_peak, "%.1f").c_str(), SizeOf(folder / "objects-fig2dev.svg"),
      Median(ratio, "%.2f").c_str(), Median(cpu_ratio, "%.2f").c_str(),
      ok ? "" : " (a run FAILED: is fig2dev installed?)");
  fs::remove_all(folder);
  return ok ? 0 : 1;
}
