// The real host in a real X window: Xvfb started by the test, the pointer
// moved and clicked with xdotool, the window closed as a window manager
// would, the screen read from Xvfb's framebuffer file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/x_program.h"

namespace {

constexpr uint32_t Cyan = 0x00AAAA;       // colour 3
constexpr uint32_t Yellow = 0xFFFF55;     // colour 14
constexpr uint32_t LightRed = 0xFF5555;   // colour 12
constexpr uint32_t Black = 0x000000;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Blue = 0x0000AA;        // colour 1
constexpr uint32_t LightGrey = 0xAAAAAA;   // colour 7

// Samples of silence after the tones that show them written whole: several
// of the host's audio buffers.
constexpr size_t SilenceAfterTones = 4096;

// The 16-bit mono samples of an audio file written by SDL's disk driver.
std::vector<int16_t> ReadSamples(const std::string& path) {
  std::string raw = ReadTextFile(path);
  std::vector<int16_t> samples(raw.size() / 2);
  // An empty vector's data() may be null, which memcpy must not be given.
  if (!samples.empty()) std::memcpy(samples.data(), raw.data(), samples.size() * 2);
  return samples;
}

// The first and last sounding (non-zero) samples; false when none sounds.
bool SoundingSpan(const std::vector<int16_t>& samples, size_t& first, size_t& last) {
  first = samples.size();
  last = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] != 0) {
      first = std::min(first, i);
      last = i;
    }
  }
  return first < samples.size();
}

struct ScreenCase {
  int w, h;    // of the X screen
  int scale;   // the window's
};

class SdlHostTest : public X11Test, public testing::WithParamInterface<ScreenCase> {};

TEST_P(SdlHostTest, ProgramSeesThePointerInFramebufferPixelsAndEveryClick) {
  const ScreenCase c = GetParam();
  Start(c.w, c.h, {MOUSE_PROBE_PATH, log_path_}, "");
  if (HasFatalFailure()) return;
  const int s = c.scale;
  EXPECT_EQ(window_w_, 640 * s);
  EXPECT_EQ(window_h_, 480 * s);

  struct Point {
    int x, y;
    int colour;   // of the probe's picture there
  };
  const Point points[] = {{100, 50, 12}, {0, 0, 14}, {639, 479, 14}, {320, 1, 3}, {321, 239, 3}};
  for (const Point& p : points) {
    // The middle of the window pixels showing framebuffer pixel p.
    Xdotool({"mousemove", "--window", window_, std::to_string(p.x * s + s / 2),
             std::to_string(p.y * s + s / 2)});
    std::string line =
        std::to_string(p.x) + " " + std::to_string(p.y) + " 0 " + std::to_string(p.colour);
    EXPECT_TRUE(WaitForLogLine(line)) << "never saw " << line << "; log:\n"
                                      << ReadTextFile(log_path_);
  }

  // The picture at scale s, with the host's cursor over it at (321, 239):
  // its tip black, its face white, while the framebuffer under it keeps
  // colour 3 (the log's last column above).
  auto screen = [&](const Screenshot& shot, int fx, int fy, int dx = 0, int dy = 0) {
    return shot.At(window_x_ + fx * s + dx, window_y_ + fy * s + dy);
  };
  auto picture = [&](const Screenshot& frame) -> std::string {
    if (screen(frame, 321, 239) != Black || screen(frame, 322, 241) != White) {
      return "no cursor at the pointer: its tip " + Rgb(screen(frame, 321, 239)) + ", its face " +
             Rgb(screen(frame, 322, 241));
    }
    if (screen(frame, 321, 238) != Cyan) {
      return "just above the cursor's tip " + Rgb(screen(frame, 321, 238));
    }
    struct Block {
      int x, y;
      uint32_t colour;
    };
    const Block blocks[] = {
        {100, 50, LightRed}, {0, 0, Yellow}, {639, 479, Yellow}, {101, 50, Cyan}, {100, 51, Cyan}};
    for (const Block& b : blocks) {
      for (int dy = 0; dy < s; ++dy) {
        for (int dx = 0; dx < s; ++dx) {
          const uint32_t shown = screen(frame, b.x, b.y, dx, dy);
          if (shown != b.colour) {
            return "(" + std::to_string(b.x) + ", " + std::to_string(b.y) + ") + (" +
                   std::to_string(dx) + ", " + std::to_string(dy) + ") is " + Rgb(shown) +
                   ", not " + Rgb(b.colour);
          }
        }
      }
    }
    return "";
  };
  Screenshot shot;
  EXPECT_TRUE(WaitForScreen(picture, shot))
      << "the picture at scale " << s << " with the cursor over it";

  // A click is a press and a release at once; a polling loop sees the press.
  Xdotool({"click", "1"});
  EXPECT_TRUE(WaitForLogLine("321 239 1 3")) << ReadTextFile(log_path_);
  Xdotool({"click", "3"});
  EXPECT_TRUE(WaitForLogLine("321 239 2 3")) << ReadTextFile(log_path_);
  Xdotool({"mousedown", "1"});
  Xdotool({"mousedown", "3"});
  EXPECT_TRUE(WaitForLogLine("321 239 3 3")) << ReadTextFile(log_path_);
  Xdotool({"mouseup", "1"});
  Xdotool({"mouseup", "3"});

  // Keys: typed characters, and keys without one as 0 and a scan code.
  Xdotool({"type", "a1"});
  Xdotool({"key", "Return", "Up", "F1", "BackSpace"});
  const std::string expected_keys = "97 49 13 0 72 0 59 8 ";
  auto keys_logged = [&]() -> std::string {
    std::string keys;
    std::istringstream lines(ReadTextFile(log_path_));
    for (std::string l; std::getline(lines, l);) {
      if (l.rfind("key ", 0) == 0) keys += l.substr(4) + " ";
    }
    return keys == expected_keys ? "" : "keys \"" + keys + "\"";
  };
  EXPECT_TRUE(WaitFor(SeeTimeoutMs, keys_logged)) << "expected keys \"" << expected_keys << "\"";

  CloseAndExpectStatusZero();
}

INSTANTIATE_TEST_SUITE_P(Scales, SdlHostTest,
                         testing::Values(ScreenCase{800, 600, 1}, ScreenCase{1400, 1100, 2}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                           return "Scale" + std::to_string(info.param.scale);
                         });

TEST_F(X11Test, AResizedWindowKeepsTheLargestWholeScaleLetterboxedAndStillMapsThePointer) {
  Start(1400, 1100, {MOUSE_PROBE_PATH, log_path_}, "");
  if (HasFatalFailure()) return;
  ASSERT_EQ(window_w_, 1280);
  struct ResizeCase {
    int w, h;     // the window's new size
    int scale;    // the largest whole factor that fits it
    int ox, oy;   // where the picture lands, centred
    int fx, fy;   // a framebuffer pixel to point at
    int colour;   // of the probe's picture there
  };
  const ResizeCase cases[] = {
      {1000, 700, 1, 180, 110, 100, 50, 12},   // smaller: scale 1
      {1340, 1000, 2, 30, 20, 320, 1, 3},      // larger again: scale 2
  };
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const int s = c.scale;
    Xdotool({"windowsize", window_, std::to_string(c.w), std::to_string(c.h)});
    Xdotool({"mousemove", "--window", window_, std::to_string(c.ox + c.fx * s + s / 2),
             std::to_string(c.oy + c.fy * s + s / 2)});
    const std::string line =
        std::to_string(c.fx) + " " + std::to_string(c.fy) + " 0 " + std::to_string(c.colour);
    EXPECT_TRUE(WaitForLogLine(line)) << ReadTextFile(log_path_);
    // The cursor out of the way, in the border at the bottom left.
    Xdotool({"mousemove", "--window", window_, "5", std::to_string(c.h - 5)});

    // Crisp: every framebuffer pixel a block of s x s window pixels, and
    // black around the picture.
    const int right = c.ox + 640 * s, bottom = c.oy + 480 * s;
    struct Probe {
      int x, y;   // in the window
      uint32_t colour;
    };
    const Probe probes[] = {
        {c.ox + 100 * s, c.oy + 50 * s, LightRed},
        {c.ox + 100 * s + s - 1, c.oy + 50 * s + s - 1, LightRed},
        {c.ox + 100 * s + s, c.oy + 50 * s, Cyan},
        {c.ox, c.oy, Yellow},
        {c.ox - 1, c.oy, Black},
        {c.ox, c.oy - 1, Black},
        {right - 1, bottom - 1, Yellow},
        {right, bottom - 1, Black},
        {right - 1, bottom, Black},
    };
    auto letterboxed = [&](const Screenshot& frame) -> std::string {
      for (const Probe& p : probes) {
        const uint32_t shown = At(frame, p.x, p.y);
        if (shown != p.colour) {
          return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") is " + Rgb(shown) +
                 ", not " + Rgb(p.colour);
        }
      }
      return "";
    };
    Screenshot shot;
    EXPECT_TRUE(WaitForScreen(letterboxed, shot)) << "no picture at scale " << s << " at (" << c.ox
                                                  << ", " << c.oy << ") of the resized window";
  }
  // In the border the pointer is held at the picture's edge: right of it
  // and above it, the top-right pixel.
  Xdotool({"mousemove", "--window", window_, "1335", "5"});
  EXPECT_TRUE(WaitForLogLine("639 0 0 14")) << ReadTextFile(log_path_);
  CloseAndExpectStatusZero();
}

TEST_F(X11Test, SpeakerPlaysShortTonesAsASquareWaveOfTheirLength) {
  // SDL's disk driver plays into a file, in real time: 16-bit mono samples.
  Start(800, 600, {MOUSE_PROBE_PATH, log_path_}, "",
        {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio_path_});
  if (HasFatalFailure()) return;
  // The probe beeps before it polls: its first log line comes after it.
  ASSERT_TRUE(WaitForLogLine("320 240 0 3")) << ReadTextFile(log_path_);
  // The driver goes on writing silence after the tones: once the file holds
  // a good stretch of it after the last sounding sample, the tones are in
  // the file whole.
  std::vector<int16_t> samples;
  size_t first = 0, last = 0;
  bool whole = false;
  for (Poll poll = PollFor(SeeTimeoutMs); !whole && PollAgain(poll);) {
    samples = ReadSamples(audio_path_);
    whole = SoundingSpan(samples, first, last) && samples.size() - last > SilenceAfterTones;
  }
  EXPECT_TRUE(whole) << "no tone followed by silence in " << samples.size() << " samples";
  CloseAndExpectStatusZero(false);   // the disk driver announces itself

  samples = ReadSamples(audio_path_);
  ASSERT_TRUE(SoundingSpan(samples, first, last)) << "no tone in " << samples.size() << " samples";
  // 20 tones of 2 ms follow each other without a gap: 40 ms of sound, at
  // the rate of 44100 a second. On a busy machine the delays run long, and
  // the stream's clock may be set again within the beep, which moves a
  // change by up to one buffer (512 samples, 12 ms); ten times as long
  // would be tones of the wrong length.
  double ms = (last - first + 1) * 1000.0 / 44100;
  EXPECT_GT(ms, 40.0 - 12.0);
  EXPECT_LT(ms, 400.0);
  // A square wave of 400 to 590 Hz: full swings, half periods of 37 to 55
  // samples (the first and last may be cut short by the tone's ends). The
  // moment between one tone's NoSound and the next Sound leaves a sample or
  // two of silence, a little more when the program is kept waiting, never a
  // pause one could hear as one.
  std::vector<size_t> half_periods;
  size_t run = 1, silence = 0, longest_silence = 0;
  bool high = samples[first] > 0;
  for (size_t i = first + 1; i <= last; ++i) {
    if (samples[i] == 0) {
      longest_silence = std::max(longest_silence, ++silence);
      continue;
    }
    silence = 0;
    EXPECT_EQ(std::abs(samples[i]), 3000) << "sample " << i;
    if ((samples[i] > 0) == high) {
      ++run;
    } else {
      half_periods.push_back(run);
      run = 1;
      high = !high;
    }
  }
  EXPECT_LE(longest_silence, 441u);   // 10 ms
  ASSERT_GT(half_periods.size(), 20u);
  int outside = 0;
  for (size_t i = 1; i < half_periods.size(); ++i) {
    outside += half_periods[i] < 36 || half_periods[i] > 56;
  }
  // Each change of pitch may cut one half period short.
  EXPECT_LE(outside, 20) << "of " << half_periods.size() << " half periods";
}

TEST_F(X11Test, VgadrawShowsTheDesktopAndEndsWithStatusZeroWhenClosed) {
  Start(800, 600, {VGADRAW_PATH}, VGADRAW_RUN_DIR);
  if (HasFatalFailure()) return;
  ASSERT_EQ(window_w_, 640);
  ASSERT_EQ(window_h_, 480);
  // The cursor out of the way, at the screen's top right.
  Xdotool({"mousemove", "--window", window_, "630", "5"});

  // The canvas panel: solid face inside the frame lines (once the cursor
  // has left the middle, where it starts), a colour-1 frame and a 4-pixel
  // colour-1 shadow to the right and below; the desktop around it in the
  // interleave pattern, light grey on black.
  auto desktop = [&](const Screenshot& s) -> std::string {
    int face = 0;
    for (int y = 17; y <= 389; ++y) {
      for (int x = 17; x <= 499; ++x) face += At(s, x, y) != LightGrey;
    }
    if (face > 0) return std::to_string(face) + " canvas pixels not light grey";
    for (int i = 16; i <= 390; ++i) {
      if (At(s, 16, i) != Blue) return "left frame at y " + std::to_string(i);
      if (At(s, 500, i) != Blue) return "right frame at y " + std::to_string(i);
    }
    for (int i = 16; i <= 500; ++i) {
      if (At(s, i, 16) != Blue) return "top frame at x " + std::to_string(i);
      if (At(s, i, 390) != Blue) return "bottom frame at x " + std::to_string(i);
    }
    if (At(s, 502, 200) != Blue || At(s, 250, 393) != Blue) return "no shadow";
    int grey = 0, black = 0, other = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        bool panel = x >= 16 && x <= 504 && y >= 16 && y <= 394;
        bool cursor = x >= 620 && y <= 30;
        if (panel || cursor) continue;
        uint32_t p = At(s, x, y);
        grey += p == LightGrey;
        black += p == Black;
        other += p != LightGrey && p != Black;
      }
    }
    if (other > 0 || grey <= 10000 || black <= 10000) {
      return "the desktop has " + std::to_string(grey) + " light grey, " + std::to_string(black) +
             " black and " + std::to_string(other) + " other pixels";
    }
    return "";
  };
  Screenshot shot;
  EXPECT_TRUE(WaitForScreen(desktop, shot));

  CloseAndExpectStatusZero();
}

// Where desktop.inf puts icon i: x, y and size, from its little-endian words.
struct IconPlace {
  int x = 0, y = 0, size = 0;
};
IconPlace LayoutIcon(int i) {
  const std::string layout = ReadTextFile(std::string(VGADRAW_RUN_DIR) + "/desktop.inf");
  auto word = [&](size_t k) {
    if (layout.size() < 2 * k + 2) return 0;
    const auto lo = static_cast<unsigned char>(layout[2 * k]);
    const auto hi = static_cast<unsigned char>(layout[2 * k + 1]);
    return static_cast<int>(static_cast<int16_t>(lo | hi << 8));
  };
  const size_t entry = 5 + 7 * static_cast<size_t>(i);
  return {word(entry + 4), word(entry + 5), word(entry + 6)};
}

TEST_F(X11Test, VgadrawMovesAnIconOpensTheMenuAndEndsByTheExitIcon) {
  Start(800, 600, {VGADRAW_PATH}, VGADRAW_RUN_DIR);
  if (HasFatalFailure()) return;
  const IconPlace line = LayoutIcon(0), exit = LayoutIcon(7);
  ASSERT_GT(line.size, 30);
  ASSERT_GT(exit.size, 30);
  ASSERT_TRUE(WaitForPixel(250, 200, LightGrey)) << "the canvas never appeared";
  ASSERT_TRUE(WaitForPixel(line.x, line.y + line.size / 2, Black)) << "no line icon";

  // Drag the line icon by its middle down to y 330: its frame shows there.
  const int grab_x = line.x + line.size / 2, grab_y = line.y + line.size / 3;
  Move(grab_x, grab_y);
  Xdotool({"mousedown", "1"});
  // The drag has begun when its XOR outline lies over the icon's frame.
  constexpr uint32_t DarkGrey = 0x555555;   // colour 8 over the black frame
  ASSERT_TRUE(WaitForPixel(line.x + line.size / 2, line.y, DarkGrey)) << "no outline";
  for (int y = grab_y; y <= 330; y += 40) Move(grab_x, y);
  Move(grab_x, 330);
  Xdotool({"mouseup", "1"});
  const int new_top = 330 - (grab_y - line.y);
  EXPECT_TRUE(WaitForPixel(line.x, new_top + line.size / 2, Black)) << "the icon did not land";
  EXPECT_TRUE(WaitForPixel(line.x + line.size, new_top + line.size, Black));

  // A right click on the canvas opens the menu: its MENU button's colour-3
  // ring; a left click outside the menu closes it again.
  Move(250, 200);
  PressAndRelease(3);
  EXPECT_TRUE(WaitForPixel(250 + 66 + 2, 200 + 8 + 12, Cyan)) << "no menu";
  Move(470, 60);
  PressAndRelease(1);
  EXPECT_TRUE(WaitForPixel(250 + 66 + 2, 200 + 8 + 12, LightGrey)) << "the menu stayed";

  // The exit icon ends the program with status 0, saying nothing.
  Move(exit.x + exit.size / 2, exit.y + exit.size / 2);
  Xdotool({"click", "3"});
  int status = -1;
  ASSERT_TRUE(WaitForExit(program_, SeeTimeoutMs, status)) << "still running after the exit icon";
  program_ = 0;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadTextFile(out_path_), "");
  EXPECT_EQ(ReadTextFile(err_path_), "");
}

TEST_F(X11Test, VgadrawDrawsALineWithTheLineTool) {
  Start(800, 600, {VGADRAW_PATH}, VGADRAW_RUN_DIR);
  if (HasFatalFailure()) return;
  const IconPlace line = LayoutIcon(0);
  constexpr uint32_t Brown = 0xAA5500;   // colour 6: the canvas face under the XOR crosshair
  constexpr uint32_t Green = 0x00AA00;   // colour 2: under the crosshair and the band
  ASSERT_TRUE(WaitForPixel(250, 200, LightGrey)) << "the canvas never appeared";

  // The line icon, then into the canvas: the crosshair follows the pointer.
  Move(line.x + line.size / 2, line.y + line.size / 2);
  PressAndRelease(3);
  Move(100, 120);
  ASSERT_TRUE(WaitForPixel(100, 300, Brown)) << "no crosshair";
  // A right click at (100, 120) for the start; the band follows to (200, 120).
  PressAndRelease(3);
  Move(200, 120);
  ASSERT_TRUE(WaitForPixel(150, 120, Green)) << "no rubber band";
  // A left click at (300, 120) draws the line in colour 15, under the
  // crosshair's row.
  Move(300, 120);
  PressAndRelease(1);
  ASSERT_TRUE(WaitForPixel(150, 120, Yellow)) << "no line drawn";
  // Out of the canvas: the tool ends, the crosshair goes, the line stays.
  // On its way out the crosshair may follow the pointer once more before the
  // tool sees it outside and removes it, and a frame may show that moment,
  // the line's row put back but a crosshair still across the canvas: the
  // wait is for the whole end state.
  Move(560, 300);
  auto line_and_no_crosshair = [&](const Screenshot& s) -> std::string {
    int wrong = 0, first = 0;
    for (int x = 300; x >= 100; --x) {
      if (At(s, x, 120) != White) ++wrong, first = x;
    }
    if (wrong > 0) {
      return std::to_string(wrong) + " of the line's pixels not white, the first (" +
             std::to_string(first) + ", 120): " + Rgb(At(s, first, 120));
    }
    if (At(s, 300, 300) != LightGrey) {
      return "the crosshair's column stayed: (300, 300) is " + Rgb(At(s, 300, 300));
    }
    return "";
  };
  Screenshot shot;
  EXPECT_TRUE(WaitForScreen(line_and_no_crosshair, shot));
  CloseAndExpectStatusZero();
}

TEST_F(X11Test, VgadrawSavesTheDrawingInIconModeAndComesBack) {
  // The file lands in the folder vgadraw runs in; a name of this process.
  const std::string name = "e" + std::to_string(getpid() % 100000) + ".dat";
  const std::string path = std::string(VGADRAW_RUN_DIR) + "/" + name;
  std::remove(path.c_str());
  Start(800, 600, {VGADRAW_PATH}, VGADRAW_RUN_DIR);
  if (HasFatalFailure()) return;
  const IconPlace mode = LayoutIcon(2), save = LayoutIcon(0), back = LayoutIcon(6),
                  last = LayoutIcon(7);
  // Icon 7's square: the door of the main set has black strokes inside it,
  // icon mode's empty picture none.
  auto strokes_in_icon_7 = [&](const Screenshot& shot) {
    int black = 0;
    for (int y = last.y + 2; y < last.y + last.size - 1; ++y)
      for (int x = last.x + 2; x < last.x + last.size - 1; ++x) black += At(shot, x, y) == Black;
    return black;
  };
  auto wait_for_icon_7 = [&](bool strokes) {
    Screenshot shot;
    return WaitForScreen(
        [&](const Screenshot& s) {
          const int black = strokes_in_icon_7(s);
          return (black > 0) == strokes
                     ? std::string()
                     : "icon 7's square has " + std::to_string(black) + " black pixels";
        },
        shot);
  };
  ASSERT_TRUE(wait_for_icon_7(true)) << "no main desktop";

  Move(mode.x + mode.size / 2, mode.y + mode.size / 2);
  PressAndRelease(3);
  ASSERT_TRUE(wait_for_icon_7(false)) << "icon mode's pictures never appeared";

  // Save the drawing: once the dialog shows (its "ok" button's colour-3
  // ring), the name typed into it, then its "ok".
  Move(save.x + save.size / 2, save.y + save.size / 2);
  PressAndRelease(3);
  ASSERT_TRUE(WaitForPixel(201 + 20 + 2, 160 + 160 + 12, Cyan)) << "no save dialog";
  Xdotool({"type", name});
  Xdotool({"key", "Return"});
  Move(201 + 40, 160 + 170);
  PressAndRelease(1);
  // The start-up drawing: the head, a colour and a line-style record.
  auto saved = [&]() -> std::string {
    const size_t size = ReadTextFile(path).size();
    return size == 30 ? "" : path + " holds " + std::to_string(size) + " bytes, not 30";
  };
  EXPECT_TRUE(WaitFor(SeeTimeoutMs, saved));

  Move(back.x + back.size / 2, back.y + back.size / 2);
  PressAndRelease(3);
  EXPECT_TRUE(wait_for_icon_7(true)) << "the main desktop did not come back";
  std::remove(path.c_str());
  CloseAndExpectStatusZero();
}

TEST(SdlHostWithoutDisplay, SaysSoAndEndsWithStatusOne) {
  XSession nowhere;
  nowhere.display = ":no-such-display";
  std::string base = testing::TempDir() + "vgadraw-nodisplay-" + std::to_string(getpid());
  pid_t program =
      StartProgram(nowhere, {VGADRAW_PATH}, VGADRAW_RUN_DIR, base + ".out", base + ".err");
  ASSERT_GT(program, 0);
  int status = -1;
  bool ended = WaitForExit(program, SeeTimeoutMs, status);
  if (!ended) StopProgram(program);
  ASSERT_TRUE(ended);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ReadTextFile(base + ".out"), "");
  EXPECT_EQ(ReadTextFile(base + ".err").rfind("vgadraw: cannot open a window: ", 0), 0u)
      << ReadTextFile(base + ".err");
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
}

}   // namespace
