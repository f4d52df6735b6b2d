// The fixture of the end-to-end tests: a private Xvfb and one program on it
// in a real window, driven with xdotool and watched through screenshots, its
// output kept in files and its end checked.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

// Generous: the sanitizer build starts and draws several times slower.
constexpr int StartTimeoutMs = 30000;
constexpr int SeeTimeoutMs = 10000;
// How long a check that nothing changes watches: the program answers input
// within a frame or two, and even the sanitizer build on a busy machine
// shows a change well within this.
constexpr int NothingChangesMs = 1000;

// The colour of a pixel for failure messages: 0xRRGGBB.
std::string Rgb(uint32_t colour);

class X11Test : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts Xvfb and the program and waits for its visible window.
  void Start(int screen_w, int screen_h, const std::vector<std::string>& argv,
             const std::string& cwd, const std::vector<std::string>& env = {});

  // Starts the program again on the same Xvfb, once the last one has ended.
  void Restart(const std::vector<std::string>& argv, const std::string& cwd);

  void Xdotool(const std::vector<std::string>& args);

  // The pixel at (x, y) of the window in a screenshot of the screen.
  uint32_t At(const Screenshot& shot, int x, int y) const {
    return shot.At(window_x_ + x, window_y_ + y);
  }

  // The pointer to (x, y) of the window.
  void Move(int x, int y);

  // A button (1 left, 3 right) pressed or let go where the pointer is.
  void Press(int button);
  void Release(int button);

  // Waits until the program has taken all input sent so far and waits for
  // more: the step for presses and releases that change nothing on the
  // screen, so that the next step never overtakes them.
  void WaitUntilAtRest();

  // A press and a release where the pointer is, each taken by the program
  // before the next step: a quick click is seen as held for a moment, and a
  // move in that moment would carry it elsewhere.
  void PressAndRelease(int button);

  // Waits until the window shows the colour at (x, y). Each step of a
  // session waits so for the program to show it has taken the last one, so
  // that a slow build never sees a click after the pointer has moved on.
  testing::AssertionResult WaitForPixel(int x, int y, uint32_t colour);

  // Waits until a screenshot satisfies seen; the last one taken stays in
  // shot either way.
  bool WaitForScreen(const std::function<bool(const Screenshot&)>& seen, Screenshot& shot);

  // What a look at a screenshot answers: empty when it shows the whole of
  // the expected state, else what differs.
  using ScreenLook = std::function<std::string(const Screenshot&)>;

  // Waits until a screenshot shows the whole state look checks for (see
  // WaitFor); the last one taken stays in shot either way.
  testing::AssertionResult WaitForScreen(const ScreenLook& look, Screenshot& shot);

  // Checks that the screen keeps showing what look checks for, for
  // NothingChangesMs (see StaysFor).
  testing::AssertionResult ScreenStays(const ScreenLook& look);

  // Closes the window as a window manager's close button does; the program
  // must end with status 0, and quietly unless told otherwise.
  void CloseAndExpectStatusZero(bool quiet = true);

  // The program must end by itself (the exit icon) with status 0, quietly.
  void ExpectEndWithStatusZero();

  // Waits until the program's log file has the line.
  testing::AssertionResult WaitForLogLine(const std::string& line);

  XSession session_;
  pid_t program_ = 0;
  std::string window_;
  int window_x_ = 0, window_y_ = 0, window_w_ = 0, window_h_ = 0;
  std::string out_path_, err_path_, log_path_, audio_path_;
};
