/*
 * Checks how the framebuffer and the mouse arrow are composed into a frame, and how a host learns
 * whether and when to present it. ComposeFrame is the centre: besides returning the pixels it
 * records the picture, the cursor and the time in the presenter, and leaves the box of changed
 * pixels there. FrameStale and PresentDue are then answered against that record, so the order of
 * calls in each test matters. PresenterInvalidate makes the next frame count as wholly new, while
 * PresenterForce lifts the waiting time until the next compose.
 */
#include "platform/frame_presenter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/graphics/graphics.h"

namespace {

class FramePresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    int driver = Detect, mode = VGAHi;
    InitGraph(driver, mode, "");
  }

  // Frames hold one byte per pixel, row after row: with 640 pixels to a row, (100, 50) is byte 50
  // * 640 + 100 = 32100.
  static uint8_t At(const uint8_t* frame, int x, int y) { return frame[y * ScreenWidth + x]; }

  // The test framework builds a new fixture for each test, so each begins with a presenter that
  // has presented nothing.
  FramePresenter presenter;
};

TEST_F(FramePresenterTest, TheFrameIsTheFramebufferWithTheArrowOverItWhenShown) {
  // Colour 5 differs from the arrow's 0 and 15, so the value read back tells whether the arrow or
  // the picture is on top.
  PutPixel(100, 50, 5);    // under the arrow's tip
  PutPixel(101, 52, 5);    // under its white face
  PutPixel(300, 300, 7);   // clear of it
  const uint8_t* frame = ComposeFrame(presenter, true, 100, 50, 0);
  EXPECT_EQ(At(frame, 100, 50), 0) << "black tip at the pointer";
  EXPECT_EQ(At(frame, 101, 52), 15);
  EXPECT_EQ(At(frame, 300, 300), 7);
  EXPECT_EQ(At(FramebufferPixels(), 100, 50), 5) << "the framebuffer keeps its pixels";

  // The position is still passed but plays no part while the cursor is hidden; the arrow of the
  // frame before must be gone as well.
  frame = ComposeFrame(presenter, false, 100, 50, 10);
  EXPECT_EQ(std::memcmp(frame, FramebufferPixels(), ScreenWidth * ScreenHeight), 0);
}

TEST_F(FramePresenterTest, TheScreenIsStaleWhenThePictureOrTheShownCursorChanged) {
  EXPECT_TRUE(FrameStale(presenter, false, 0, 0)) << "nothing presented yet";
  ComposeFrame(presenter, true, 10, 20, 0);
  // Asking changes nothing: these four questions are all answered against the one compose above.
  EXPECT_FALSE(FrameStale(presenter, true, 10, 20));
  EXPECT_TRUE(FrameStale(presenter, true, 11, 20)) << "the shown cursor moved";
  EXPECT_TRUE(FrameStale(presenter, true, 10, 21));
  EXPECT_TRUE(FrameStale(presenter, false, 10, 20)) << "the cursor hidden";

  ComposeFrame(presenter, false, 10, 20, 0);
  EXPECT_FALSE(FrameStale(presenter, false, 200, 100)) << "a hidden cursor's moves show nothing";
  EXPECT_TRUE(FrameStale(presenter, true, 10, 20)) << "the cursor shown";
  PutPixel(1, 1, 3);
  EXPECT_TRUE(FrameStale(presenter, false, 10, 20)) << "the picture changed";
  ComposeFrame(presenter, false, 10, 20, 0);
  EXPECT_FALSE(FrameStale(presenter, false, 10, 20));
  PresenterInvalidate(presenter);
  EXPECT_TRUE(FrameStale(presenter, false, 10, 20)) << "the screen's content lost";
}

TEST_F(FramePresenterTest, PresentsComeNoOftenerThanTheIntervalUnlessForced) {
  EXPECT_TRUE(PresentDue(presenter, 0)) << "the first present waits for nothing";
  ComposeFrame(presenter, false, 0, 0, 1000);
  EXPECT_FALSE(PresentDue(presenter, 1000));
  // The limit itself counts as due: one millisecond short of the interval is too early, the full
  // interval is enough.
  EXPECT_FALSE(PresentDue(presenter, 1000 + PresentIntervalMs - 1));
  EXPECT_TRUE(PresentDue(presenter, 1000 + PresentIntervalMs));

  PresenterForce(presenter);
  EXPECT_TRUE(PresentDue(presenter, 1001));
  EXPECT_TRUE(PresentDue(presenter, 1002)) << "forced until the next present";
  ComposeFrame(presenter, false, 0, 0, 1002);
  EXPECT_FALSE(PresentDue(presenter, 1003)) << "a present ends the force";

  PresenterInvalidate(presenter);
  EXPECT_TRUE(PresentDue(presenter, 1003)) << "a lost screen waits for nothing";
}

// The changed box is what a host may put on its screen instead of the whole
// frame: every pixel outside it is as in the frame composed before, and it
// is no larger than the pixels that differ (each of its edges holds one).
TEST_F(FramePresenterTest, TheChangedBoxHoldsExactlyThePixelsThatDiffer) {
  struct Step {
    const char* what;
    std::function<void(FramePresenter&)> before;   // done before the compose
    bool cursor_shown;
    uint16_t x, y;
    bool expect_whole;
  };
  // The steps share one presenter, so each is measured against the frame of the step before and
  // their order matters. At (635, 475) only five columns and five rows of the screen remain for
  // the arrow, which tests the clipping of the box.
  const Step steps[] = {
      {"the first frame", [](FramePresenter&) {}, true, 100, 100, true},
      {"nothing changed", [](FramePresenter&) {}, true, 100, 100, false},
      {"one pixel drawn", [](FramePresenter&) { PutPixel(300, 200, 4); }, true, 100, 100, false},
      {"the cursor moved", [](FramePresenter&) {}, true, 130, 90, false},
      {"the cursor moved off the right edge", [](FramePresenter&) {}, true, 635, 475, false},
      {"the cursor hidden", [](FramePresenter&) {}, false, 635, 475, false},
      {"the cursor shown again elsewhere", [](FramePresenter&) {}, true, 20, 30, false},
      {"a bar drawn and the cursor shown",
       [](FramePresenter&) {
         // The cursor also goes from (20, 30) to (0, 0) in this step, so a single box must span
         // the top of the screen and the bar at rows 400 to 420, with unchanged pixels between
         // them.
         SetFillStyle(SolidFill, 2);
         Bar(10, 400, 50, 420);
       },
       true, 0, 0, false},
      {"the screen lost", [](FramePresenter& p) { PresenterInvalidate(p); }, true, 0, 0, true},
  };
  // The filler is never compared: the first step expects the whole screen and checks only the box,
  // after which the real frame replaces it.
  std::vector<uint8_t> previous(ScreenWidth * ScreenHeight, 0xFF);
  for (const Step& step : steps) {
    step.before(presenter);
    const uint8_t* frame = ComposeFrame(presenter, step.cursor_shown, step.x, step.y, 0);
    const FrameBox& box = presenter.changed;
    auto differs = [&](int x, int y) { return At(frame, x, y) != previous[y * ScreenWidth + x]; };
    if (step.expect_whole) {
      // x1 and y1 lie one past the last column and row, so the whole screen is 0, 0 to
      // ScreenWidth, ScreenHeight.
      EXPECT_TRUE(box.x0 == 0 && box.y0 == 0 && box.x1 == ScreenWidth && box.y1 == ScreenHeight)
          << step.what;
    } else if (box.x0 >= box.x1) {
      // An empty box claims that nothing changed, so every pixel is checked; a change missed by
      // the box would show here.
      for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) ASSERT_FALSE(differs(x, y)) << step.what;
    } else {
      ASSERT_TRUE(box.x0 >= 0 && box.y0 >= 0 && box.x1 <= ScreenWidth && box.y1 <= ScreenHeight)
          << step.what;
      for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
          const bool inside = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
          ASSERT_TRUE(inside || !differs(x, y)) << step.what << ": (" << x << ", " << y << ")";
        }
      auto any_in_row = [&](int y) {
        for (int x = box.x0; x < box.x1; ++x)
          if (differs(x, y)) return true;
        return false;
      };
      auto any_in_column = [&](int x) {
        for (int y = box.y0; y < box.y1; ++y)
          if (differs(x, y)) return true;
        return false;
      };
      // For the single pixel drawn at (300, 200) the box must be 300, 200 to 301, 201: its first
      // and last row are both 200, its first and last column both 300, and each holds the change.
      EXPECT_TRUE(any_in_row(box.y0) && any_in_row(box.y1 - 1) && any_in_column(box.x0) &&
                  any_in_column(box.x1 - 1))
          << step.what << ": the box is larger than the change";
    }
    // The pixels are copied, so the next comparison does not depend on what the next compose does
    // with the frame's memory.
    previous.assign(frame, frame + ScreenWidth * ScreenHeight);
  }
}

}   // namespace
