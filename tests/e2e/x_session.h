// Helpers of the end-to-end tests: a private Xvfb server on a free display,
// programs started on it (and stopped by their pids), X tools run on it,
// screenshots read from the server's framebuffer file, and waits with a
// deadline for what the programs do.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct XSession {
  pid_t xvfb = 0;
  std::string display;   // ":N"
  std::string fbdir;     // where Xvfb keeps its screen as an XWD file
};

// Starts Xvfb with a w x h x 24 screen on a display it picks itself, its
// framebuffer file in a new folder under the test's temporary folder; false
// with a reason when it does not come up.
bool StartXvfb(int w, int h, XSession& session, std::string& error);
void StopXvfb(XSession& session);

// Starts a program on the session's display, with SDL on X11 and the extra
// environment variables ("NAME=value"), its output into the two files; 0
// when it cannot be started.
pid_t StartProgram(const XSession& session, const std::vector<std::string>& argv,
                   const std::string& cwd, const std::string& out_path, const std::string& err_path,
                   const std::vector<std::string>& env = {});

// Runs a tool (xdotool, close_window...) on the display to its end; its exit
// status, with what it printed in output.
int RunTool(const XSession& session, const std::vector<std::string>& argv, std::string& output);

// Waits until a visible window of that name exists; its id in decimal.
bool WaitForVisibleWindow(const XSession& session, const std::string& name, int timeout_ms,
                          std::string& window);

// The window's position on the screen and its size.
bool GetWindowGeometry(const XSession& session, const std::string& window, int& x, int& y, int& w,
                       int& h);

// Waits for the program to end: true with its exit status (128 + signal when
// a signal ended it), false when it still runs after timeout_ms.
bool WaitForExit(pid_t pid, int timeout_ms, int& status);

// Ends a program these helpers started and reaps it.
void StopProgram(pid_t pid);

// Waits until the program's main thread has slept without a break for
// quiet_ms: it has taken every input sent before the call and is waiting
// for more. The host rests in a blocking wait once nothing has happened for
// a moment, so a program that is still busy (drawing, beeping, or not yet
// woken by an event) is never taken for one at rest. False after timeout_ms.
bool WaitForRest(pid_t pid, int quiet_ms, int timeout_ms);

// The screen as 0xRRGGBB pixels.
struct Screenshot {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};
bool TakeScreenshot(const XSession& session, Screenshot& shot);

// Reads a whole text file; empty when it does not exist.
std::string ReadTextFile(const std::string& path);

// A wait for a state that another process brings about: the caller looks
// for it in a loop, for (Poll poll = PollFor(ms); PollAgain(poll);), and
// leaves the loop when it sees the state.
struct Poll {
  std::chrono::steady_clock::time_point deadline;
  bool looked = false;
};
Poll PollFor(int timeout_ms);

// True when the caller is to look (again): at once the first time, later
// after a short rest, and false once the deadline has passed.
bool PollAgain(Poll& poll);

// What a look at another process's state answers: empty when the whole of
// the expected state is there, else what differs from it.
using Look = std::function<std::string()>;

// Waits for the whole of a state: asks look at once, then after each short
// rest, until it answers empty or timeout_ms has passed. A failure says
// what the last look saw and how long the wait lasted.
testing::AssertionResult WaitFor(int timeout_ms, const Look& look);

// Checks that something does not happen: look must answer empty at every
// look for hold_ms. A failure gives the first answer that was not, and when
// it came. The caller picks hold_ms long enough that a slow machine would
// have shown the change by then.
testing::AssertionResult StaysFor(int hold_ms, const Look& look);
