#include "platform/frame_presenter.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/graphics.h"

namespace {

class FramePresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    int driver = Detect, mode = VGAHi;
    InitGraph(driver, mode, "");
  }

  static uint8_t At(const uint8_t* frame, int x, int y) { return frame[y * ScreenWidth + x]; }

  FramePresenter presenter;
};

TEST_F(FramePresenterTest, TheFrameIsTheFramebufferWithTheArrowOverItWhenShown) {
  PutPixel(100, 50, 5);   // under the arrow's tip
  PutPixel(101, 52, 5);   // under its white face
  PutPixel(300, 300, 7);  // clear of it
  const uint8_t* frame = ComposeFrame(presenter, true, 100, 50, 0);
  EXPECT_EQ(At(frame, 100, 50), 0) << "black tip at the pointer";
  EXPECT_EQ(At(frame, 101, 52), 15);
  EXPECT_EQ(At(frame, 300, 300), 7);
  EXPECT_EQ(At(FramebufferPixels(), 100, 50), 5) << "the framebuffer keeps its pixels";

  frame = ComposeFrame(presenter, false, 100, 50, 10);
  EXPECT_EQ(std::memcmp(frame, FramebufferPixels(), ScreenWidth * ScreenHeight), 0);
}

TEST_F(FramePresenterTest, TheScreenIsStaleWhenThePictureOrTheShownCursorChanged) {
  EXPECT_TRUE(FrameStale(presenter, false, 0, 0)) << "nothing presented yet";
  ComposeFrame(presenter, true, 10, 20, 0);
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

}  // namespace
