// window_figures VGADRAW SCREEN_XWD: measures how the real vgadraw behaves
// in daily use in the X display of $DISPLAY, an otherwise empty Xvfb screen
// whose framebuffer file (Xvfb -fbdir) is SCREEN_XWD: run in the folder that
// holds vgadraw's data files, it starts VGADRAW there again and again and
// watches its window from outside, through the screen's pixels.
//
//   start-up   from the program's start to its first complete frame, the
//              desktop exactly as start-up draws it (the same start-up run on
//              the script host in this process gives the expected picture);
//   scale      the window at the largest whole factor that fits the screen,
//              each framebuffer pixel a crisp block, kept when resized;
//   latency    from an input event to its answer on the screen, with the
//              program at rest: a left press on an icon (the drag outline),
//              a right press on the canvas (the menu), a pointer move in the
//              line tool (the crosshair);
//   close      the window's close request ends the program with status 0;
//   quiet      the program printed nothing.
//
// Prints one line per figure with its target and exits 1 when one misses it.
// Button presses go through the XTest extension, loaded at run time.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "start_up/start_up.h"
#include "tests/e2e/screen_file.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double StartUpTargetMs = 100;
constexpr double LatencyTargetMs = 8;   // one frame
constexpr int StartRuns = 10;
constexpr int LatencyRuns = 40;
constexpr int TimeoutMs = 10000;
// The program is at rest when its main thread has slept this long.
constexpr int RestQuietMs = 200;

// The host's arrow, drawn at the pointer (the middle of the screen until the
// program has seen the pointer).
constexpr int CursorW = 11, CursorH = 17;

constexpr uint8_t Black = 0, Cyan = 3, Brown = 6, DarkGrey = 8;
constexpr uint8_t NoColour = 0xFF;

using FakeButtonEvent = int (*)(Display*, unsigned int, Bool, unsigned long);

struct Figures {
  Display* display = nullptr;
  Window root = 0;
  FakeButtonEvent fake_button = nullptr;
  const char* program = nullptr;
  bool all_met = true;
};

Figures Run;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void Report(const char* figure, const std::string& value, bool met, const std::string& target) {
  std::printf("%-34s %-40s %s (%s)\n", figure, value.c_str(), met ? "ok" : "MISSED",
              target.c_str());
  std::fflush(stdout);
  Run.all_met = Run.all_met && met;
}

std::string Milliseconds(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  char text[96];
  std::snprintf(text, sizeof text, "median %.1f, p95 %.1f, max %.1f ms",
                samples[samples.size() / 2], samples[samples.size() * 95 / 100], samples.back());
  return text;
}

struct Program {
  pid_t pid = 0;
  Window window = 0;
  int x = 0, y = 0, w = 0, h = 0;   // on the screen
  int scale = 1;
  int ox = 0, oy = 0;   // the picture's corner in the window
};

// A colour index of the palette for a screen pixel, or NoColour.
uint8_t PaletteIndex(unsigned long rgb) {
  for (int i = 0; i < 16; ++i)
    if (Palette[i] == (rgb & 0xFFFFFF)) return static_cast<uint8_t>(i);
  return NoColour;
}

ScreenFile XvfbScreen;

uint32_t ScreenRgb(int x, int y) { return ScreenFileRgb(XvfbScreen, x, y); }

// Framebuffer pixel (fx, fy) of the program's picture as the screen shows
// it: its whole scale x scale block, or NoColour when the block is not one
// palette colour.
uint8_t ShownColour(const Program& p, int fx, int fy) {
  const int s = p.scale, x = p.x + p.ox + fx * s, y = p.y + p.oy + fy * s;
  const uint32_t rgb = ScreenRgb(x, y);
  for (int dy = 0; dy < s; ++dy)
    for (int dx = 0; dx < s; ++dx)
      if (ScreenRgb(x + dx, y + dy) != rgb) return NoColour;
  return PaletteIndex(rgb);
}

// Whether the screen shows expected, the cursor's box at (cx, cy) aside.
bool ShowsFrame(const Program& p, const std::vector<uint8_t>& expected, int cx, int cy) {
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const bool cursor = x >= cx && x < cx + CursorW && y >= cy && y < cy + CursorH;
      if (!cursor && ShownColour(p, x, y) != expected[y * ScreenWidth + x]) return false;
    }
  }
  return true;
}

// A viewable top-level window named vgadraw.
Window FindWindow() {
  Window root_return, parent, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(Run.display, Run.root, &root_return, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    char* name = nullptr;
    if (XGetWindowAttributes(Run.display, children[i], &attributes) &&
        attributes.map_state == IsViewable && XFetchName(Run.display, children[i], &name) && name) {
      if (std::strcmp(name, "vgadraw") == 0) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

bool Geometry(Program& p) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(Run.display, p.window, &a)) return false;
  Window child;
  XTranslateCoordinates(Run.display, p.window, Run.root, 0, 0, &p.x, &p.y, &child);
  p.w = a.width;
  p.h = a.height;
  p.scale = std::max(1, std::min(p.w / ScreenWidth, p.h / ScreenHeight));
  p.ox = (p.w - ScreenWidth * p.scale) / 2;
  p.oy = (p.h - ScreenHeight * p.scale) / 2;
  return true;
}

std::string OutputPath(const char* which) {
  return "/tmp/window_figures." + std::to_string(getpid()) + "." + which;
}

pid_t StartProgram() {
  pid_t pid = fork();
  if (pid == 0) {
    int out = open(OutputPath("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(OutputPath("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    execl(Run.program, Run.program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits for the program's window; fills p.
bool WaitForWindow(Program& p) {
  for (auto start = Clock::now(); MsSince(start) < TimeoutMs;) {
    p.window = FindWindow();
    if (p.window && Geometry(p)) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

char ThreadState(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

// Waits until the program's main thread has slept RestQuietMs on end: the
// host is resting in its blocking wait for the next event.
bool WaitForRest(pid_t pid) {
  auto since = Clock::now();
  for (auto start = Clock::now(); MsSince(start) < TimeoutMs;) {
    if (ThreadState(pid) != 'S') since = Clock::now();
    if (MsSince(since) >= RestQuietMs) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// The pointer to framebuffer pixel (fx, fy) of the picture.
void Point(const Program& p, int fx, int fy) {
  XWarpPointer(Run.display, None, Run.root, 0, 0, 0, 0, p.x + p.ox + fx * p.scale + p.scale / 2,
               p.y + p.oy + fy * p.scale + p.scale / 2);
  XFlush(Run.display);
}

void Button(unsigned int button, bool down) {
  Run.fake_button(Run.display, button, down ? True : False, CurrentTime);
  XFlush(Run.display);
}

// Sends the event, then times until framebuffer pixel (fx, fy) shows colour;
// a negative time when it never does.
template <typename Send>
double TimeAnswer(const Program& p, Send send, int fx, int fy, uint8_t colour) {
  auto start = Clock::now();
  send();
  while (MsSince(start) < TimeoutMs) {
    if (ShownColour(p, fx, fy) == colour) return MsSince(start);
    // A short pause between looks: a core of its own for the program.
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
  return -1;
}

void CloseWindow(const Program& p) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = p.window;
  event.xclient.message_type = XInternAtom(Run.display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(Run.display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(Run.display, p.window, False, NoEventMask, &event);
  XFlush(Run.display);
}

// Waits for the program's end: its status (128 + signal), -1 on a timeout,
// after which it is killed.
int WaitForEnd(pid_t pid) {
  for (auto start = Clock::now(); MsSince(start) < TimeoutMs;) {
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) == pid) {
      return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool Quiet() { return ReadFile(OutputPath("out")).empty() && ReadFile(OutputPath("err")).empty(); }

// Starts, measures the first complete frame, closes; false when a run failed.
bool MeasureStartUp(const std::vector<uint8_t>& expected, std::vector<double>& times,
                    bool& all_closed, bool& all_quiet) {
  for (int run = 0; run < StartRuns; ++run) {
    // The pointer off the window: the cursor is drawn in the middle.
    XWarpPointer(Run.display, None, Run.root, 0, 0, 0, 0, 0, 0);
    XSync(Run.display, False);
    Program p;
    auto start = Clock::now();
    p.pid = StartProgram();
    if (!WaitForWindow(p)) return false;
    double shown = -1;
    while (MsSince(start) < TimeoutMs) {
      if (ShowsFrame(p, expected, ScreenWidth / 2, ScreenHeight / 2)) {
        shown = MsSince(start);
        break;
      }
    }
    if (shown < 0) return false;
    times.push_back(shown);
    CloseWindow(p);
    all_closed = all_closed && WaitForEnd(p.pid) == 0;
    all_quiet = all_quiet && Quiet();
  }
  return true;
}

}   // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_figures VGADRAW SCREEN_XWD (run in its data folder)\n");
    return 2;
  }
  if (!MapScreenFile(argv[2], XvfbScreen)) {
    std::fprintf(stderr, "window_figures: %s is no screen file of 32-bit pixels\n", argv[2]);
    return 2;
  }
  Run.program = argv[1];
  Run.display = XOpenDisplay(nullptr);
  if (!Run.display) {
    std::fprintf(stderr, "window_figures: cannot open the display\n");
    return 2;
  }
  Run.root = DefaultRootWindow(Run.display);
  void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
  if (xtest) {
    Run.fake_button = reinterpret_cast<FakeButtonEvent>(dlsym(xtest, "XTestFakeButtonEvent"));
  }
  if (!Run.fake_button) {
    std::fprintf(stderr, "window_figures: no XTest library (libXtst.so.6)\n");
    return 2;
  }

  // Other work on the machine delays the program, the X server and this
  // measurement alike: say how busy it was.
  std::printf("load average at the start: %s", ReadFile("/proc/loadavg").c_str());

  // What the first frame must show: start-up's screen on the script host.
  ScriptReset();
  StartUp();
  const std::vector<uint8_t> expected(FramebufferPixels(),
                                      FramebufferPixels() + ScreenWidth * ScreenHeight);

  std::vector<double> start_times;
  bool closed = true, quiet = true;
  if (!MeasureStartUp(expected, start_times, closed, quiet)) {
    std::fprintf(stderr, "window_figures: no complete first frame\n");
    return 1;
  }
  Report("start-up to first complete frame", Milliseconds(start_times),
         *std::max_element(start_times.begin(), start_times.end()) <= StartUpTargetMs,
         "<= 100 ms, " + std::to_string(StartRuns) + " runs");

  // One more run for the scale and the answers to input.
  Program p;
  p.pid = StartProgram();
  if (!WaitForWindow(p) || !WaitForRest(p.pid)) {
    std::fprintf(stderr, "window_figures: the program did not come to rest\n");
    return 1;
  }
  XWindowAttributes screen;
  XGetWindowAttributes(Run.display, Run.root, &screen);
  const int fits = std::max(1, std::min(screen.width / ScreenWidth, screen.height / ScreenHeight));
  Point(p, 630, 470);
  bool crisp = false;
  for (auto start = Clock::now(); !crisp && MsSince(start) < TimeoutMs;) {
    crisp = ShowsFrame(p, expected, 630, 470);
  }
  char value[96];
  std::snprintf(value, sizeof value, "%dx%d on %dx%d: x%d", p.w, p.h, screen.width, screen.height,
                p.scale);
  Report("window scale", value, crisp && p.w == ScreenWidth * fits && p.h == ScreenHeight * fits,
         "largest whole factor, crisp");
  if (fits > 1) {
    // Resized to just under the next smaller factor's size and back: the
    // picture at that factor, centred, crisp, then at the full one again.
    const int sizes[][2] = {{ScreenWidth * (fits - 1) + 100, ScreenHeight * (fits - 1) + 60},
                            {ScreenWidth * fits, ScreenHeight * fits}};
    bool kept = true;
    for (const auto& size : sizes) {
      XResizeWindow(Run.display, p.window, size[0], size[1]);
      XSync(Run.display, False);
      bool shown = false;
      for (auto start = Clock::now(); !shown && MsSince(start) < TimeoutMs;) {
        shown = Geometry(p) && p.w == size[0] && ShowsFrame(p, expected, 630, 470);
      }
      kept = kept && shown;
    }
    std::snprintf(value, sizeof value, "%dx%d: x%d, %dx%d: x%d", sizes[0][0], sizes[0][1], fits - 1,
                  sizes[1][0], sizes[1][1], fits);
    Report("scale kept when resized", kept ? value : "not kept", kept,
           "largest whole factor of the new size, centred");
  }

  // A left press in the move area of icon 0 shows the drag outline over its
  // black frame at once; the release puts the icon back.
  std::vector<double> presses, releases, menus, moves;
  const int icon_x = 540, icon_y = 40, frame_y = 20;
  for (int i = 0; i < LatencyRuns; ++i) {
    Point(p, icon_x, icon_y);
    if (!WaitForRest(p.pid)) return 1;
    presses.push_back(TimeAnswer(
        p, [] { Button(1, true); }, icon_x, frame_y, DarkGrey));
    if (!WaitForRest(p.pid)) return 1;
    releases.push_back(TimeAnswer(
        p, [] { Button(1, false); }, icon_x, frame_y, Black));
  }
  // A right press on the canvas opens the menu there: its MENU button's
  // ring; a left press outside closes it again.
  for (int i = 0; i < LatencyRuns; ++i) {
    Point(p, 250, 200);
    if (!WaitForRest(p.pid)) return 1;
    menus.push_back(TimeAnswer(
        p, [] { Button(3, true); }, 250 + 68, 200 + 20, Cyan));
    Button(3, false);
    Point(p, 470, 60);
    Button(1, true);
    if (!WaitForRest(p.pid)) return 1;
    Button(1, false);
    if (!WaitForRest(p.pid)) return 1;
  }
  // The line tool: the crosshair follows each move of the pointer.
  Point(p, 540, 47);
  Button(3, true);
  if (!WaitForRest(p.pid)) return 1;
  Button(3, false);
  Point(p, 100, 100);
  if (!WaitForRest(p.pid)) return 1;
  for (int i = 0; i < LatencyRuns; ++i) {
    const int x = 120 + 10 * (i % 30);   // across the canvas, and again
    moves.push_back(TimeAnswer(
        p, [&] { Point(p, x, 100); }, x, 300, Brown));
    if (!WaitForRest(p.pid)) return 1;
  }
  auto met = [](const std::vector<double>& samples) {
    return std::all_of(samples.begin(), samples.end(),
                       [](double ms) { return ms >= 0 && ms <= LatencyTargetMs; });
  };
  const std::string each = "<= 8 ms, " + std::to_string(LatencyRuns) + " times from rest";
  Report("left press to drag outline", Milliseconds(presses), met(presses), each);
  Report("release to icon back", Milliseconds(releases), met(releases), each);
  Report("right press to menu", Milliseconds(menus), met(menus), each);
  Report("pointer move to crosshair", Milliseconds(moves), met(moves), each);

  Point(p, 560, 300);   // out of the canvas: the line tool ends
  if (!WaitForRest(p.pid)) return 1;
  CloseWindow(p);
  closed = closed && WaitForEnd(p.pid) == 0;
  quiet = quiet && Quiet();
  Report("window close ends the program", closed ? "status 0" : "not status 0", closed,
         "status 0, as the exit icon");
  Report("terminal output", quiet ? "none" : ReadFile(OutputPath("err")), quiet, "none");
  std::printf("load average at the end: %s", ReadFile("/proc/loadavg").c_str());
  std::remove(OutputPath("out").c_str());
  std::remove(OutputPath("err").c_str());
  XCloseDisplay(Run.display);
  return Run.all_met ? 0 : 1;
}
