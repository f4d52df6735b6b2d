/*
 * Drives one program through its window and turns what it draws, prints and logs into gtest
 * results. Start brings up the server, the program and the window details that the pointer and
 * pixel helpers rely on, so it has to come first. Input goes out through xdotool, and the effects
 * are found by polling screenshots, the process state and files. The checks that see the program
 * end set program_ back to 0, which Restart demands and which keeps TearDown from signalling a pid
 * that is already reaped.
 */
#include "tests/e2e/x_program.h"

#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace {

// How long the program's main thread must sleep without a break to count as
// at rest: longer than a beep (20 tones of 2 ms, each a short sleep).
constexpr int RestQuietMs = 80;

}   // namespace

std::string Rgb(uint32_t colour) {
  // The longest result, 0x with eight digits and the ending zero, takes 11 characters.
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", colour);
  return text;
}

void X11Test::SetUp() {
  // The pid keeps test processes that run at the same time from sharing files.
  std::string base = testing::TempDir() + "vgadraw-e2e-" + std::to_string(getpid());
  out_path_ = base + ".out";
  audio_path_ = base + ".raw";
  err_path_ = base + ".err";
  log_path_ = base + ".log";
}

void X11Test::TearDown() {
  // The program goes before its server, so that it does not lose its display while running. A pid
  // of 0 is skipped.
  StopProgram(program_);
  StopXvfb(session_);
  std::remove(out_path_.c_str());
  std::remove(err_path_.c_str());
  std::remove(log_path_.c_str());
  std::remove(audio_path_.c_str());
}

void X11Test::Start(int screen_w, int screen_h, const std::vector<std::string>& argv,
                    const std::string& cwd, const std::vector<std::string>& env) {
  std::string error;
  // A failed ASSERT returns from this method only, so the calling test runs on unless it checks
  // for fatal failures.
  ASSERT_TRUE(StartXvfb(screen_w, screen_h, session_, error)) << error;
  program_ = StartProgram(session_, argv, cwd, out_path_, err_path_, env);
  ASSERT_GT(program_, 0);
  ASSERT_TRUE(WaitForVisibleWindow(session_, "vgadraw", StartTimeoutMs, window_))
      << "no visible window; the program said: " << ReadTextFile(err_path_);
  ASSERT_TRUE(GetWindowGeometry(session_, window_, window_x_, window_y_, window_w_, window_h_));
}

void X11Test::Restart(const std::vector<std::string>& argv, const std::string& cwd) {
  ASSERT_EQ(program_, 0) << "the last program still runs";
  // StartProgram truncates both output files, so later checks see the output of this run alone.
  program_ = StartProgram(session_, argv, cwd, out_path_, err_path_);
  ASSERT_GT(program_, 0);
  ASSERT_TRUE(WaitForVisibleWindow(session_, "vgadraw", StartTimeoutMs, window_))
      << "no visible window; the program said: " << ReadTextFile(err_path_);
  ASSERT_TRUE(GetWindowGeometry(session_, window_, window_x_, window_y_, window_w_, window_h_));
}

void X11Test::Xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::string output;
  ASSERT_EQ(RunTool(session_, argv, output), 0) << output;
}

void X11Test::Move(int x, int y) {
  Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
}

void X11Test::Press(int button) { Xdotool({"mousedown", std::to_string(button)}); }

void X11Test::Release(int button) { Xdotool({"mouseup", std::to_string(button)}); }

void X11Test::WaitUntilAtRest() {
  ASSERT_TRUE(WaitForRest(program_, RestQuietMs, SeeTimeoutMs)) << "the program never rested";
}

void X11Test::PressAndRelease(int button) {
  Press(button);
  WaitUntilAtRest();
  Release(button);
  WaitUntilAtRest();
}

testing::AssertionResult X11Test::WaitForPixel(int x, int y, uint32_t colour) {
  Screenshot shot;
  // The string answer selects the ScreenLook overload, since a std::string does not convert to
  // bool.
  return WaitForScreen(
      [&](const Screenshot& s) {
        const uint32_t shown = At(s, x, y);
        return shown == colour ? std::string()
                               : "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                                     Rgb(shown) + ", not " + Rgb(colour);
      },
      shot);
}

bool X11Test::WaitForScreen(const std::function<bool(const Screenshot&)>& seen, Screenshot& shot) {
  for (Poll poll = PollFor(SeeTimeoutMs); PollAgain(poll);) {
    // A screenshot that cannot be taken counts as not seen yet, and leaves shot as it was.
    if (TakeScreenshot(session_, shot) && seen(shot)) return true;
  }
  return false;
}

testing::AssertionResult X11Test::WaitForScreen(const ScreenLook& look, Screenshot& shot) {
  return WaitFor(SeeTimeoutMs, [&] {
    return TakeScreenshot(session_, shot) ? look(shot) : std::string("no screenshot");
  });
}

testing::AssertionResult X11Test::ScreenStays(const ScreenLook& look) {
  Screenshot shot;
  return StaysFor(NothingChangesMs, [&] {
    // Unlike in the wait above, a missing screenshot fails this check at once, because the first
    // non-empty answer ends StaysFor.
    return TakeScreenshot(session_, shot) ? look(shot) : std::string("no screenshot");
  });
}

void X11Test::CloseAndExpectStatusZero(bool quiet) {
  std::string output;
  ASSERT_EQ(RunTool(session_, {CLOSE_WINDOW_PATH, window_}, output), 0) << output;
  int status = -1;
  ASSERT_TRUE(WaitForExit(program_, SeeTimeoutMs, status)) << "still running after the close";
  program_ = 0;
  EXPECT_EQ(status, 0) << ReadTextFile(err_path_);
  // Without quiet, output is allowed but status 0 is still required.
  if (!quiet) return;
  EXPECT_EQ(ReadTextFile(out_path_), "");
  EXPECT_EQ(ReadTextFile(err_path_), "");
}

void X11Test::ExpectEndWithStatusZero() {
  int status = -1;
  ASSERT_TRUE(WaitForExit(program_, SeeTimeoutMs, status)) << "still running";
  program_ = 0;
  EXPECT_EQ(status, 0) << ReadTextFile(err_path_);
  EXPECT_EQ(ReadTextFile(out_path_), "");
  EXPECT_EQ(ReadTextFile(err_path_), "");
}

testing::AssertionResult X11Test::WaitForLogLine(const std::string& line) {
  // The return type is spelled out because the literal and the built string would deduce different
  // types.
  return WaitFor(SeeTimeoutMs, [&]() -> std::string {
    // The log is read afresh at each look, as the program may still be adding to it. A line must
    // match in full, not in part.
    const std::string log = ReadTextFile(log_path_);
    std::istringstream lines(log);
    for (std::string l; std::getline(lines, l);) {
      if (l == line) return "";
    }
    return "no line \"" + line + "\" in the log of " + std::to_string(log.size()) + " bytes";
  });
}
