#include "platform/script/script_host.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "devices/keyboard.h"
#include "devices/mouse.h"
#include "devices/speaker.h"
#include "platform/graphics/graphics.h"
#include "platform/host.h"
#include "platform/mouse_driver.h"

namespace {

class ScriptHostTest : public testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScriptReset();
  }
};

TEST_F(ScriptHostTest, MouseStepsHoldForTheirPolls) {
  ScriptMouse(1, 2, 0, 2);
  ScriptMouse(3, 4, 1, 1);
  EXPECT_EQ(ScriptMouseStepsLeft(), 2u);
  EXPECT_EQ(MouseX(), 1);
  EXPECT_EQ(MouseX(), 1);
  EXPECT_EQ(ScriptMouseStepsLeft(), 1u);
  EXPECT_EQ(MouseButtons(), 1);
  EXPECT_EQ(ScriptMouseStepsLeft(), 0u);
  EXPECT_EQ(ScriptMouseReads(), 3u);
}

TEST_F(ScriptHostTest, ScriptedPositionsReachTheProgramUnclamped) {
  // Off the screen and beyond the signed 16-bit range: tests of the program's
  // wide comparisons and 16-bit arithmetic need these as given.
  const uint16_t positions[][2] = {{640, 480}, {32768, 0}, {40000, 65535}, {65535, 32767}};
  for (const auto& p : positions) {
    SCOPED_TRACE(testing::Message() << "scripted (" << p[0] << ", " << p[1] << ")");
    ScriptReset();
    ScriptMouse(p[0], p[1], 0);
    uint16_t buttons = 1, x = 0, y = 0;
    MouseState(buttons, x, y);
    EXPECT_EQ(x, p[0]);
    EXPECT_EQ(y, p[1]);
  }
}

TEST_F(ScriptHostTest, ReadingTheMouseBeyondTheScriptAbortsWithWhereItStood) {
  ScriptMouse(5, 6, 2, 2);
  MouseX();
  MouseY();
  EXPECT_DEATH(MouseButtons(),
               "script is used up: the program reads the mouse.*2 reads.*last \\(5, 6\\) "
               "buttons 2");
}

TEST_F(ScriptHostTest, WaitingForAKeyBeyondTheScriptAborts) {
  ScriptKeys("a");
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_DEATH(ReadKey(), "script is used up: the program waits for a key.*keys: 1 read");
}

TEST_F(ScriptHostTest, PollingTheKeyboardWithNothingLeftAborts) {
  EXPECT_DEATH(KeyPressed(), "script is used up: the program polls the keyboard");
}

TEST_F(ScriptHostTest, PollingTheKeyboardForeverAborts) {
  // A mouse step is left, but the program never reads the mouse again.
  ScriptMouse(0, 0, 0);
  EXPECT_DEATH(
      {
        while (!KeyPressed()) {
        }
      },
      "polls the keyboard .*without end");
}

TEST_F(ScriptHostTest, KeysComeOneCodeAtATime) {
  ScriptKeys("Hi");
  ScriptKey(0);
  ScriptKey(72);   // Up: 0 and its scan code
  ScriptKey(13);
  ScriptMouse(0, 0, 0);
  const uint8_t expected[] = {'H', 'i', 0, 72, 13};
  for (uint8_t code : expected) {
    ASSERT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), code);
  }
  EXPECT_EQ(ScriptKeysLeft(), 0u);
  EXPECT_FALSE(KeyPressed());   // the mouse step still to come keeps it alive
}

TEST_F(ScriptHostTest, TonesAreRecordedWithTheirDelays) {
  Sound(400);
  Delay(2);
  NoSound();
  Delay(5);   // silent: only in the total
  Sound(410);
  Delay(3);
  Sound(410);   // the same pitch sounds on
  Delay(1);
  Sound(420);   // a new pitch is a new tone
  Delay(4);
  Sound(0);   // silence, as NoSound
  Delay(6);
  NoSound();
  const std::vector<ScriptTone>& tones = ScriptTones();
  ASSERT_EQ(tones.size(), 3u);
  EXPECT_EQ(tones[0].hz, 400);
  EXPECT_EQ(tones[0].ms, 2u);
  EXPECT_EQ(tones[1].hz, 410);
  EXPECT_EQ(tones[1].ms, 4u);
  EXPECT_EQ(tones[2].hz, 420);
  EXPECT_EQ(tones[2].ms, 4u);
  EXPECT_EQ(ScriptDelayMs(), 21u);
}

TEST_F(ScriptHostTest, ClosingTheWindowEndsTheProgramWithStatusZero) {
  ScriptMouse(0, 0, 0, 10);
  MouseX();
  ScriptRequestQuit();
  EXPECT_TRUE(HostQuitRequested());
  EXPECT_EXIT(MouseX(), testing::ExitedWithCode(0), "");
}

TEST_F(ScriptHostTest, ACloseRequestCanBeLeftToTheProgram) {
  HostExitOnClose(false);
  ScriptMouse(7, 0, 0, 10);
  ScriptRequestQuit();
  EXPECT_EQ(MouseX(), 7);
  EXPECT_TRUE(HostQuitRequested());
}

TEST_F(ScriptHostTest, ResetForgetsEverything) {
  ScriptMouse(1, 1, 1, 5);
  ScriptKeys("xyz");
  Sound(300);
  Delay(10);
  MouseShow(true);
  HostExitOnClose(false);
  ScriptRequestQuit();
  ScriptReset();
  EXPECT_EQ(ScriptMouseStepsLeft(), 0u);
  EXPECT_EQ(ScriptMouseReads(), 0u);
  EXPECT_EQ(ScriptKeysLeft(), 0u);
  EXPECT_TRUE(ScriptTones().empty());
  EXPECT_EQ(ScriptDelayMs(), 0u);
  EXPECT_FALSE(HostQuitRequested());
  EXPECT_FALSE(MouseCursorShown());
  // Closing ends the program again.
  ScriptMouse(0, 0, 0, 10);
  ScriptRequestQuit();
  EXPECT_EXIT(MouseX(), testing::ExitedWithCode(0), "");
}

TEST_F(ScriptHostTest, CountsDrawingWhileTheCursorIsShown) {
  int driver = Detect, mode = 1;
  InitGraph(driver, mode, "");
  // 's' shows, 'h' hides, 'd' changes a pixel; the count is read at the end.
  struct Case {
    const char* calls;
    uint64_t drawn_while_shown;
  };
  const Case cases[] = {
      {"d", 0},        // the driver starts with the cursor hidden
      {"sd", 1},       // seen by the query itself
      {"shds", 0},     // hidden around the drawing
      {"sdhds", 1},    // drawn before the hide
      {"shdsd", 1},    // drawn after the show
      {"sds", 1},      // a show while shown still sees what came before
      {"hsdh", 0},     // two hides and one show: still hidden
      {"sdhsdh", 2},   // one for each stretch shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "calls " << c.calls);
    ScriptReset();
    for (const char* call = c.calls; *call; ++call) {
      if (*call == 's') MouseShow(true);
      if (*call == 'h') MouseShow(false);
      if (*call == 'd') PutPixel(3, 4, GetPixel(3, 4) ^ 1);
    }
    EXPECT_EQ(MouseDrawnWhileShown(), c.drawn_while_shown);
  }
  // Reset forgets the count.
  ScriptReset();
  MouseShow(true);
  PutPixel(3, 4, 2);
  ASSERT_EQ(MouseDrawnWhileShown(), 1u);
  ScriptReset();
  EXPECT_EQ(MouseDrawnWhileShown(), 0u);
}

// Reads a PNG back as RGB rows; false when libpng cannot read it.
bool ReadPng(const std::string& path, png_uint_32& width, png_uint_32& height,
             std::vector<uint8_t>& rgb) {
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  width = image.width;
  height = image.height;
  return true;
}

TEST_F(ScriptHostTest, PngHoldsTheFramebufferInPaletteColours) {
  int driver = Detect, mode = 1;
  InitGraph(driver, mode, "");
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) PutPixel(x, y, (x / 40 + y / 30) & 15);
  }
  std::string path = testing::TempDir() + "framebuffer_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(ScriptWritePng(path.c_str()));
  png_uint_32 width = 0, height = 0;
  std::vector<uint8_t> rgb;
  ASSERT_TRUE(ReadPng(path, width, height, rgb));
  std::remove(path.c_str());
  ASSERT_EQ(width, 640u);
  ASSERT_EQ(height, 480u);
  int wrong = 0;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      uint32_t colour = Palette[(x / 40 + y / 30) & 15];
      const uint8_t* p = &rgb[(y * ScreenWidth + x) * 3];
      uint32_t read = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      if (read != colour) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(ScriptHostTest, PngToAnUnwritablePathFails) {
  EXPECT_FALSE(ScriptWritePng("/nonexistent-folder/framebuffer.png"));
}

}   // namespace
