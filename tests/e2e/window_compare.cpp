// window_compare SCREEN_XWD VGADRAW [OTHER]: how light the real vgadraw
// window is beside another X drawing program, both measured in the same run
// in the X display of $DISPLAY: an otherwise empty Xvfb screen with a black
// root (Xvfb -br) whose framebuffer file (-fbdir) is SCREEN_XWD. Run in the
// folder that holds vgadraw's data files; OTHER runs in a folder of its own,
// with that folder as its home.
//
// Start-up, Rounds times, the programs in turn:
//   mapped     from exec to the first map of the program's top-level window;
//   drawn      from exec to the first drawn pixels: the window's area shows
//              two colours or more (a mapped window shows one at most);
//   settle CPU the CPU time of all its threads from exec to 1 s after the
//              window's pixels settled (unchanged for SettleMs);
//   peak RSS   the largest resident set until then.
// Then one session each, in turn: the CPU of 100 pointer moves over the
// canvas, paced as a hand moves, up to the program's rest; the time from a
// right press on the canvas to the pop-up menu on the screen; and the
// wake-ups a second and the CPU over IdleSeconds while the program waits:
// on its desktop, and for vgadraw also in the line tool with its crosshair,
// with the menu open and with the text dialog waiting for a key.
//
// Prints one line per figure, OTHER's figure and the ratio beside vgadraw's
// when OTHER is given, and exits 1 when vgadraw misses a target: its first
// drawn pixels (median) no later than OTHER's, at most one wake-up a second
// and no measurable CPU in every idle state.
// Before Xlib's macros (None, Bool), which the test library's header would
// meet otherwise.
#include "tests/e2e/x_session.h"

#include <X11/Xlib.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/graphics.h"
#include "tests/e2e/screen_file.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Rounds = 10;
constexpr int SettleMs = 300;         // pixels unchanged this long: settled
constexpr int AfterSettleMs = 1000;   // the start-up CPU is counted to here
constexpr int IdleSeconds = 10;
constexpr int Moves = 100;
constexpr int MovePaceMs = 10;   // a hand's pace: 100 moves a second
constexpr int Presses = 20;
constexpr int TimeoutMs = 10000;
constexpr int RestQuietMs = 200;      // main thread asleep this long: at rest
constexpr int SmallestWindow = 200;   // smaller top-level windows are not it

// Targets for an idle program.
constexpr double IdleWakeUpsTarget = 1;   // a second
constexpr double IdleCpuTargetMs = 10;    // over IdleSeconds: one clock tick

// vgadraw's screen, as desktop.inf lays it out: the line icon's middle, the
// text icon (icon 6) read from the file, the canvas and a place off it.
constexpr int LineIconX = 540, LineIconY = 47;
constexpr int TextIcon = 6;
constexpr int CanvasX = 250, CanvasY = 200;
constexpr int OffCanvasX = 470, OffCanvasY = 60;
// The ring of the menu's MENU button, from the pointer that opened it.
constexpr int MenuRingDx = 60, MenuRingDy = 12;

using FakeButtonEvent = int (*)(Display*, unsigned int, Bool, unsigned long);

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Subject {
  std::string name;
  std::string program;
  std::string folder;               // where it runs
  std::vector<std::string> env;     // NAME=value for it
  int canvas_x = 0, canvas_y = 0;   // a point of its canvas in its window
  int close_x = 0, close_y = 0;     // where a left click closes its menu
  int menu_dx = 0, menu_dy = 0;     // a part of its menu, from the pointer
};

struct StartFigures {
  std::vector<double> mapped, drawn, settle_cpu, rss_mb;
};

struct SessionFigures {
  double move_cpu_ms = -1;
  std::vector<double> presses;
  // Per idle state: its name, wake-ups a second, CPU ms over IdleSeconds.
  std::vector<std::string> idle_names;
  std::vector<double> idle_wakeups, idle_cpu;
};

struct Bench {
  Display* display = nullptr;
  Window root = 0;
  FakeButtonEvent fake_button = nullptr;
  ScreenFile screen;
  bool all_met = true;
};

Bench Run;

// Says which step of a session failed; false.
bool Failed(const char* step) {
  std::fprintf(stderr, "window_compare: %s\n", step);
  return false;
}

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

double Median(std::vector<double> samples) {
  if (samples.empty()) return -1;
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// The window's area on the screen, clipped to it.
Rect Visible(Rect r) {
  const int x1 = std::min(r.x + r.w, Run.screen.w), y1 = std::min(r.y + r.h, Run.screen.h);
  r.x = std::max(r.x, 0);
  r.y = std::max(r.y, 0);
  r.w = std::max(0, x1 - r.x);
  r.h = std::max(0, y1 - r.y);
  return r;
}

bool TwoColours(const Rect& r) {
  if (r.w == 0 || r.h == 0) return false;
  const uint32_t first = ScreenFileRgb(Run.screen, r.x, r.y);
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (ScreenFileRgb(Run.screen, x, y) != first) return true;
  return false;
}

std::vector<uint32_t> Pixels(const Rect& r) {
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(r.w) * r.h);
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) pixels.push_back(ScreenFileRgb(Run.screen, x, y));
  return pixels;
}

// Waits until the area's pixels have not changed for SettleMs.
bool WaitSettled(const Rect& r) {
  std::vector<uint32_t> last = Pixels(r);
  auto since = Clock::now();
  for (auto start = Clock::now(); MsSince(start) < TimeoutMs;) {
    Pause(5);
    std::vector<uint32_t> now = Pixels(r);
    if (now != last) {
      last.swap(now);
      since = Clock::now();
    } else if (MsSince(since) >= SettleMs) {
      return true;
    }
  }
  return false;
}

void PointAt(int x, int y) {
  XWarpPointer(Run.display, None, Run.root, 0, 0, 0, 0, x, y);
  XFlush(Run.display);
}

// The pointer where no window of either program lies.
void PointAway() { PointAt(Run.screen.w - 1, Run.screen.h - 1); }

void Button(unsigned int button, bool down) {
  Run.fake_button(Run.display, button, down ? True : False, CurrentTime);
  XFlush(Run.display);
}

pid_t Start(const Subject& s) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(s.folder.c_str()) != 0) _exit(127);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    for (const std::string& e : s.env) putenv(const_cast<char*>(e.c_str()));
    execl(s.program.c_str(), s.program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Ends the program; its rusage (CPU of all its threads, peak RSS).
struct rusage Stop(pid_t pid) {
  struct rusage usage = {};
  kill(pid, SIGKILL);
  int status = 0;
  wait4(pid, &status, 0, &usage);
  return usage;
}

double CpuMs(const struct rusage& u) {
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Takes the X events waiting; the first map of a top-level window at least
// SmallestWindow on each side, when one comes.
bool TakeMap(Rect& window, Window& id) {
  bool found = false;
  while (XPending(Run.display)) {
    XEvent event;
    XNextEvent(Run.display, &event);
    if (found || event.type != MapNotify || event.xmap.override_redirect) continue;
    XWindowAttributes a;
    if (!XGetWindowAttributes(Run.display, event.xmap.window, &a)) continue;
    if (a.width < SmallestWindow || a.height < SmallestWindow) continue;
    window = {a.x, a.y, a.width, a.height};
    id = event.xmap.window;
    found = true;
  }
  return found;
}

// A program started and its window shown: its pid, its window's area.
struct Started {
  pid_t pid = 0;
  Rect window;
  double mapped = -1, drawn = -1;
};

bool StartAndShow(const Subject& s, Started& started) {
  PointAway();
  XSync(Run.display, True);   // earlier map events dropped
  Window id = 0;
  auto start = Clock::now();
  started.pid = Start(s);
  while (MsSince(start) < TimeoutMs) {
    if (started.mapped < 0 && TakeMap(started.window, id)) started.mapped = MsSince(start);
    if (started.mapped >= 0 && TwoColours(Visible(started.window))) {
      started.drawn = MsSince(start);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return false;
}

bool MeasureStart(const Subject& s, StartFigures& f) {
  Started started;
  bool shown = StartAndShow(s, started) && WaitSettled(Visible(started.window));
  if (shown) Pause(AfterSettleMs);
  struct rusage usage = Stop(started.pid);
  if (!shown) return false;
  f.mapped.push_back(started.mapped);
  f.drawn.push_back(started.drawn);
  f.settle_cpu.push_back(CpuMs(usage));
  f.rss_mb.push_back(usage.ru_maxrss / 1024.0);
  return true;
}

// The CPU time and the count of times scheduled off of every thread now.
struct Totals {
  double cpu_ms = 0;
  long long switches = 0;
};

Totals ThreadTotals(pid_t pid) {
  Totals t;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return t;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const std::string task = tasks + "/" + entry->d_name;
    std::ifstream schedstat(task + "/schedstat");
    unsigned long long run_ns = 0;
    if (schedstat >> run_ns) t.cpu_ms += run_ns / 1e6;
    std::ifstream status(task + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
          line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        t.switches += std::atoll(line.c_str() + line.find(':') + 1);
      }
    }
  }
  closedir(dir);
  return t;
}

bool AtRest(pid_t pid) { return WaitForRest(pid, RestQuietMs, TimeoutMs); }

void MeasureIdle(pid_t pid, const std::string& what, SessionFigures& f) {
  const Totals before = ThreadTotals(pid);
  Pause(IdleSeconds * 1000);
  const Totals after = ThreadTotals(pid);
  f.idle_names.push_back(what);
  f.idle_wakeups.push_back(static_cast<double>(after.switches - before.switches) / IdleSeconds);
  f.idle_cpu.push_back(after.cpu_ms - before.cpu_ms);
}

// Waits until any pixel of the area differs from before; the time it took
// from start, or -1.
double TimeChange(const Rect& r, const std::vector<uint32_t>& before, Clock::time_point start) {
  while (MsSince(start) < TimeoutMs) {
    if (Pixels(r) != before) return MsSince(start);
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
  return -1;
}

// A right press on the canvas opens a pop-up menu at the pointer in both
// programs; a left click off the menu closes it. Timed at a part of the
// menu that differs from the canvas, away from the pointer's own picture.
void MeasurePresses(const Started& p, const Subject& s, SessionFigures& f) {
  const int x = p.window.x + s.canvas_x, y = p.window.y + s.canvas_y;
  const Rect menu = Visible({x + s.menu_dx, y + s.menu_dy, 16, 16});
  for (int i = 0; i < Presses; ++i) {
    PointAt(x, y);
    if (!AtRest(p.pid)) return (void)Failed("no rest before a press");
    const std::vector<uint32_t> before = Pixels(menu);
    auto start = Clock::now();
    Button(3, true);
    const double shown = TimeChange(menu, before, start);
    Button(3, false);
    if (shown < 0) return (void)Failed("no menu after a press");
    f.presses.push_back(shown);
    if (!AtRest(p.pid)) return (void)Failed("no rest with the menu");
    PointAt(p.window.x + s.close_x, p.window.y + s.close_y);
    Button(1, true);
    Button(1, false);
    if (!AtRest(p.pid) || !WaitSettled(Visible(p.window)) || Pixels(menu) != before) {
      return (void)Failed("the menu did not close");
    }
  }
}

void MeasureMoves(const Started& p, const Subject& s, SessionFigures& f) {
  const int x = p.window.x + s.canvas_x, y = p.window.y + s.canvas_y;
  PointAt(x, y);
  if (!AtRest(p.pid)) return (void)Failed("no rest before the moves");
  const Totals before = ThreadTotals(p.pid);
  for (int i = 0; i < Moves; ++i) {
    // Back and forth over 100 pixels, down a pixel each time.
    const int dx = i % 20 < 10 ? (i % 10) * 10 : 100 - (i % 10) * 10;
    PointAt(x + dx, y + i);
    Pause(MovePaceMs);
  }
  if (!AtRest(p.pid)) return (void)Failed("no rest after the moves");
  f.move_cpu_ms = ThreadTotals(p.pid).cpu_ms - before.cpu_ms;
}

// A word of desktop.inf, as the program reads it (little-endian, signed).
int LayoutWord(size_t k) {
  const std::string layout = ReadTextFile("desktop.inf");
  if (layout.size() < 2 * k + 2) return 0;
  const auto lo = static_cast<unsigned char>(layout[2 * k]);
  const auto hi = static_cast<unsigned char>(layout[2 * k + 1]);
  return static_cast<int>(static_cast<int16_t>(lo | hi << 8));
}

// Waits until framebuffer pixel (fx, fy) of vgadraw's window shows colour.
bool WaitColour(const Started& p, int fx, int fy, uint8_t colour) {
  for (auto start = Clock::now(); MsSince(start) < TimeoutMs; Pause(2)) {
    if (ScreenFileRgb(Run.screen, p.window.x + fx, p.window.y + fy) == Palette[colour]) return true;
  }
  return false;
}

// vgadraw's other idle states: the line tool, the menu, the text dialog.
// False when one of them did not show.
bool MeasureVgadrawStates(const Started& p, SessionFigures& f) {
  constexpr uint8_t Cyan = 3, Brown = 6;
  const int wx = p.window.x, wy = p.window.y;
  // The line tool: the crosshair's vertical line through (200, 300).
  PointAt(wx + LineIconX, wy + LineIconY);
  Button(3, true);
  if (!AtRest(p.pid)) return Failed("no rest after the press on the line icon");
  Button(3, false);
  PointAt(wx + 200, wy + 150);
  if (!WaitColour(p, 200, 300, Brown) || !AtRest(p.pid)) return Failed("no crosshair at rest");
  MeasureIdle(p.pid, "in the line tool", f);
  // Off the canvas, the tool ends; the menu at a right press on the canvas
  // (its MENU button's ring).
  PointAt(wx + 560, wy + 300);
  if (!AtRest(p.pid)) return Failed("no rest after the line tool");
  PointAt(wx + CanvasX, wy + CanvasY);
  Button(3, true);
  if (!WaitColour(p, CanvasX + MenuRingDx + 8, CanvasY + MenuRingDy + 8, Cyan)) {
    return Failed("no menu");
  }
  Button(3, false);
  if (!AtRest(p.pid)) return Failed("no rest with the menu open");
  MeasureIdle(p.pid, "with the menu open", f);
  PointAt(wx + OffCanvasX, wy + OffCanvasY);
  Button(1, true);
  Button(1, false);
  if (!AtRest(p.pid) || !WaitSettled(Visible(p.window))) return Failed("the menu did not close");
  // The text icon: its dialog waits for the line to be typed.
  const size_t entry = 5 + 7 * static_cast<size_t>(TextIcon);
  const int side = LayoutWord(entry + 6);
  PointAt(wx + LayoutWord(entry + 4) + side / 2, wy + LayoutWord(entry + 5) + side / 2);
  Button(3, true);
  Button(3, false);
  if (!AtRest(p.pid) || !WaitSettled(Visible(p.window))) return Failed("no text dialog at rest");
  MeasureIdle(p.pid, "in the text dialog", f);
  return true;
}

bool MeasureSession(const Subject& s, bool vgadraw, SessionFigures& f) {
  Started p;
  bool ok = StartAndShow(s, p) && WaitSettled(Visible(p.window));
  if (!ok) Failed("no window settled");
  if (ok) {
    MeasureMoves(p, s, f);
    MeasurePresses(p, s, f);
    PointAt(p.window.x + s.canvas_x, p.window.y + s.canvas_y);
    ok = AtRest(p.pid) || Failed("no rest on the desktop");
  }
  if (ok) MeasureIdle(p.pid, "on the desktop", f);
  if (ok && vgadraw) ok = MeasureVgadrawStates(p, f);
  Stop(p.pid);
  return ok;
}

std::string Format(double value, const char* unit) {
  if (value < 0) return "-";
  char text[48];
  std::snprintf(text, sizeof text, "%.1f %s", value, unit);
  return text;
}

// One line: the figure, vgadraw's value, OTHER's and vgadraw's as a ratio of
// it, and the target's verdict when there is one.
void Line(const std::string& figure, double ours, double theirs, bool compare, const char* unit,
          const std::string& target = "", bool met = true) {
  std::string ratio = "-";
  if (compare && ours >= 0 && theirs > 0) {
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", ours / theirs);
    ratio = text;
  }
  std::printf("%-44s %12s %12s %7s  %s\n", figure.c_str(), Format(ours, unit).c_str(),
              compare ? Format(theirs, unit).c_str() : "", compare ? ratio.c_str() : "",
              target.empty() ? "" : ((met ? "ok (" : "MISSED (") + target + ")").c_str());
  std::fflush(stdout);
  if (!target.empty()) Run.all_met = Run.all_met && met;
}

}   // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "usage: window_compare SCREEN_XWD VGADRAW [OTHER] (in vgadraw's folder)\n");
    return 2;
  }
  if (!MapScreenFile(argv[1], Run.screen)) {
    std::fprintf(stderr, "window_compare: %s is no screen file of 32-bit pixels\n", argv[1]);
    return 2;
  }
  Run.display = XOpenDisplay(nullptr);
  if (!Run.display) {
    std::fprintf(stderr, "window_compare: cannot open the display\n");
    return 2;
  }
  Run.root = DefaultRootWindow(Run.display);
  XSelectInput(Run.display, Run.root, SubstructureNotifyMask);
  void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
  if (xtest) {
    Run.fake_button = reinterpret_cast<FakeButtonEvent>(dlsym(xtest, "XTestFakeButtonEvent"));
  }
  if (!Run.fake_button) {
    std::fprintf(stderr, "window_compare: no XTest library (libXtst.so.6)\n");
    return 2;
  }
  char folder[4096];
  if (!getcwd(folder, sizeof folder)) return 2;

  Subject ours{"vgadraw",  argv[2],   folder,     {"SDL_VIDEODRIVER=x11"},
               CanvasX,    CanvasY,   OffCanvasX, OffCanvasY,
               MenuRingDx, MenuRingDy};
  const bool compare = argc == 4;
  Subject theirs;
  std::string home;
  if (compare) {
    char made[] = "/tmp/window_compare.XXXXXX";
    if (!mkdtemp(made)) return 2;
    home = made;
    // Its canvas: the drawing area below its menus and tool bar, where a
    // click off the menu selects nothing.
    theirs = {argv[3], argv[3], home, {"HOME=" + home}, 300, 300, 200, 360, 20, 24};
    const size_t slash = theirs.name.rfind('/');
    if (slash != std::string::npos) theirs.name = theirs.name.substr(slash + 1);
  }

  std::printf("load average at the start: %s", ReadTextFile("/proc/loadavg").c_str());
  std::printf("%-44s %12s %12s %7s\n", "figure", ours.name.c_str(),
              compare ? theirs.name.c_str() : "", compare ? "ratio" : "");

  StartFigures our_start, their_start;
  for (int round = 0; round < Rounds; ++round) {
    if (!MeasureStart(ours, our_start)) {
      std::fprintf(stderr, "window_compare: vgadraw showed no window\n");
      return 1;
    }
    if (compare && !MeasureStart(theirs, their_start)) {
      std::fprintf(stderr, "window_compare: %s showed no window\n", theirs.name.c_str());
      return 1;
    }
  }
  const std::string rounds = "median of " + std::to_string(Rounds) + " rounds";
  Line("exec to window mapped (" + rounds + ")", Median(our_start.mapped),
       Median(their_start.mapped), compare, "ms");
  const double our_drawn = Median(our_start.drawn), their_drawn = Median(their_start.drawn);
  Line("exec to first drawn pixels", our_drawn, their_drawn, compare, "ms",
       compare ? "no later than " + theirs.name : "", !compare || our_drawn <= their_drawn);
  Line("CPU, exec to 1 s after settled", Median(our_start.settle_cpu),
       Median(their_start.settle_cpu), compare, "ms");
  Line("peak RSS", Median(our_start.rss_mb), Median(their_start.rss_mb), compare, "MB");

  SessionFigures our_session, their_session;
  if (!MeasureSession(ours, true, our_session)) {
    std::fprintf(stderr, "window_compare: the vgadraw session failed\n");
    return 1;
  }
  if (compare && !MeasureSession(theirs, false, their_session)) {
    std::fprintf(stderr, "window_compare: the %s session failed\n", theirs.name.c_str());
  }
  Line("CPU of 100 pointer moves", our_session.move_cpu_ms, their_session.move_cpu_ms, compare,
       "ms");
  Line("right press to menu (median of " + std::to_string(Presses) + ")",
       Median(our_session.presses), Median(their_session.presses), compare, "ms");
  char wake_target[64], cpu_target[64];
  std::snprintf(wake_target, sizeof wake_target, "<= %.0f a second", IdleWakeUpsTarget);
  std::snprintf(cpu_target, sizeof cpu_target, "< %.0f ms", IdleCpuTargetMs);
  for (size_t i = 0; i < our_session.idle_names.size(); ++i) {
    const bool theirs_too = compare && i < their_session.idle_names.size();
    Line("idle wake-ups a second, " + our_session.idle_names[i], our_session.idle_wakeups[i],
         theirs_too ? their_session.idle_wakeups[i] : -1, theirs_too, "/s", wake_target,
         our_session.idle_wakeups[i] <= IdleWakeUpsTarget);
    Line("idle CPU over " + std::to_string(IdleSeconds) + " s, " + our_session.idle_names[i],
         our_session.idle_cpu[i], theirs_too ? their_session.idle_cpu[i] : -1, theirs_too, "ms",
         cpu_target, our_session.idle_cpu[i] < IdleCpuTargetMs);
  }
  std::printf("load average at the end: %s", ReadTextFile("/proc/loadavg").c_str());
  XCloseDisplay(Run.display);
  if (!home.empty()) std::filesystem::remove_all(home);
  return Run.all_met ? 0 : 1;
}
