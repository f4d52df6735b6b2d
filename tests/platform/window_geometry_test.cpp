/*
 * Checks the arithmetic that places a 640 x 480 picture in a window and turns window points back
 * into picture pixels. WindowScale picks a whole factor, FitFrame centres the picture or shrinks
 * it when the window is too small, and WindowToFramebuffer undoes that placement for the mouse.
 */
#include "platform/sdl/window_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowGeometry, ScaleIsTheLargestWholeFactorThatFits) {
  struct Case {
    int w, h, scale;
  };
  const Case cases[] = {
      {640, 480, 1},   {800, 600, 1},   {1279, 960, 1},  {1280, 959, 1}, {1280, 960, 2},
      {1400, 1100, 2}, {1920, 1080, 2}, {2560, 1440, 3}, {320, 200, 1},   // a display too small
                                                                          // still gets scale 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowScale(c.w, c.h), c.scale) << c.w << " x " << c.h;
  }
}

TEST(WindowGeometry, PictureIsCentredAtAWholeScale) {
  struct Case {
    int w, h;
    FrameRect frame;
  };
  // The margin is half of what is left over, rounded down: a 1279 x 1000 window is one pixel too
  // narrow for scale 2, so x is (1279 - 640) / 2 = 319 and y is (1000 - 480) / 2 = 260. Even an
  // empty window gets a frame of 1 x 1.
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}},
      {1300, 1000, {10, 20, 1280, 960}},
      {800, 600, {80, 60, 640, 480}},
      {1279, 1000, {319, 260, 640, 480}},
      // Smaller than the screen: shrunk, proportions kept.
      {320, 480, {0, 120, 320, 240}},
      {640, 240, {160, 0, 320, 240}},
      {0, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    FrameRect f = FitFrame(c.w, c.h);
    SCOPED_TRACE(testing::Message() << "window " << c.w << " x " << c.h);
    EXPECT_EQ(f.x, c.frame.x);
    EXPECT_EQ(f.y, c.frame.y);
    EXPECT_EQ(f.w, c.frame.w);
    EXPECT_EQ(f.h, c.frame.h);
  }
}

TEST(WindowGeometry, WindowPointsMapToFramebufferPixels) {
  const FrameRect frame = {10, 20, 1280, 960};   // scale 2, letterboxed
  struct Case {
    int wx, wy;
    uint16_t x, y;
  };
  // Take off the frame's corner, then halve: (211 - 10) / 2 = 100 and (121 - 20) / 2 = 50.
  const Case cases[] = {
      {10, 20, 0, 0},
      {11, 21, 0, 0},
      {12, 22, 1, 1},
      {211, 121, 100, 50},
      {1289, 979, 639, 479},
      // Outside the picture: clamped to its edges.
      {9, 19, 0, 0},
      {-50, 500, 0, 240},
      {1290, 980, 639, 479},
      {5000, -7, 639, 0},
  };
  for (const Case& c : cases) {
    uint16_t x = 9999, y = 9999;
    WindowToFramebuffer(frame, c.wx, c.wy, x, y);
    EXPECT_EQ(x, c.x) << "window point (" << c.wx << ", " << c.wy << ")";
    EXPECT_EQ(y, c.y) << "window point (" << c.wx << ", " << c.wy << ")";
  }
}

TEST(WindowGeometry, ShrunkPictureMapsBackAcrossTheWholeScreen) {
  // The picture is at half size, so each window pixel stands for two: 319 * 2 = 638, and pixel 639
  // is not reached.
  const FrameRect frame = FitFrame(320, 240);
  uint16_t x, y;
  WindowToFramebuffer(frame, 0, 0, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  WindowToFramebuffer(frame, 160, 120, x, y);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 240);
  WindowToFramebuffer(frame, 319, 239, x, y);
  EXPECT_EQ(x, 638);
  EXPECT_EQ(y, 478);
}

}   // namespace
