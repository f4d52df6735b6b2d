#include "canvas/pointer_tracking.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "start_up/start_up.h"

namespace {

// A background of every colour, so that an XOR pass of colour 1 shows as a
// change of bit 0 on every pixel it touches and nowhere else.
uint8_t Background(int x, int y) { return static_cast<uint8_t>((x * 3 + y * 5) & 15); }

std::vector<uint8_t> Screen() {
  return std::vector<uint8_t>(FramebufferPixels(),
                              FramebufferPixels() + ScreenWidth * ScreenHeight);
}

class PointerTest : public testing::Test {
 protected:
  void SetUp() override {
    ScriptReset();
    StartUp();
  }

  void PaintBackground() {
    for (int y = 0; y < ScreenHeight; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) PutPixel(x, y, Background(x, y));
    }
  }

  // The screen is the background with the crosshair XORed on at (cx, cy): row
  // cy from the left to the right frame line and column cx from the top to
  // the bottom frame line, both ends included, in colour 1.
  void ExpectCrosshairAt(int cx, int cy) {
    int wrong = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) {
        int expected = Background(x, y);
        if (y == cy && x >= Canvas.CanvasLeft && x <= Canvas.CanvasRight) expected ^= 1;
        if (x == cx && y >= Canvas.CanvasTop && y <= Canvas.CanvasBottom) expected ^= 1;
        if (GetPixel(x, y) != expected && wrong++ < 5) {
          ADD_FAILURE() << "crosshair at (" << cx << ", " << cy << "): pixel (" << x << ", " << y
                        << ") is " << GetPixel(x, y) << ", expected " << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
};

struct InCanvasCase {
  uint16_t x, y;
  bool inside;
  uint64_t reads;   // the comparisons stop at the first that fails
};

TEST_F(PointerTest, InCanvasIsStrictlyInsideTheFrameLines) {
  const InCanvasCase cases[] = {
      {500, 200, false, 1},   // right frame line
      {499, 200, true, 4},
      {16, 200, false, 2},   // left frame line
      {17, 200, true, 4},
      {200, 16, false, 3},   // top frame line
      {200, 17, true, 4},
      {200, 390, false, 4},   // bottom frame line
      {200, 389, true, 4},
      {0, 0, false, 2},
      {639, 479, false, 1},
      // Beyond the signed 16-bit range: outside, and at the comparison that
      // sees them as the large values they are (as negative ones, x would
      // pass the right frame line and fail at the left one, and y would fail
      // at the top one).
      {40000, 200, false, 1},
      {65535, 200, false, 1},
      {200, 40000, false, 4},
      {200, 65535, false, 4},
  };
  for (const InCanvasCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer (" << c.x << ", " << c.y << ")");
    ScriptReset();
    ScriptMouse(c.x, c.y, 0, 4);
    EXPECT_EQ(InCanvas(), c.inside);
    EXPECT_EQ(ScriptMouseReads(), c.reads);
  }
}

TEST_F(PointerTest, InCanvasComparesSignedEdgesWithoutWrapping) {
  // As 16-bit unsigned values the edge -5 would be 65531, beyond any pointer.
  Canvas = {-5, -5, 500, 390};
  ScriptMouse(0, 0, 0, 4);
  EXPECT_TRUE(InCanvas());
}

TEST_F(PointerTest, InCanvasComparesLargePointerValuesExactly) {
  // A canvas reaching far to the left and top: a pointer word above 32767
  // taken as a negative 16-bit value would land inside it.
  Canvas = {-30000, -30000, 500, 390};
  const uint16_t outside[][2] = {{40000, 200}, {65535, 200}, {200, 40000}, {200, 65535}};
  for (const auto& p : outside) {
    SCOPED_TRACE(testing::Message() << "pointer (" << p[0] << ", " << p[1] << ")");
    ScriptReset();
    ScriptMouse(p[0], p[1], 0, 4);
    EXPECT_FALSE(InCanvas());
  }
}

TEST_F(PointerTest, InCanvasReadsThePointerAfreshForEachComparison) {
  // x is inside at the first read and on the left frame line at the second.
  ScriptMouse(200, 200, 0, 1);
  ScriptMouse(16, 200, 0, 3);
  EXPECT_FALSE(InCanvas());
}

TEST_F(PointerTest, WaitInCanvasReturnsOnceThePointerIsInside) {
  ScriptMouse(500, 200, 0, 1);   // out at the first comparison
  ScriptMouse(200, 16, 0, 3);    // out at the third
  ScriptMouse(200, 200, 0, 4);   // in
  WaitInCanvas();
  EXPECT_EQ(ScriptMouseStepsLeft(), 0u);   // and no read beyond the last step
  EXPECT_EQ(ScriptMouseReads(), 8u);
}

TEST_F(PointerTest, WaitButtonsUpReturnsAtOnceWithBothButtonsDown) {
  ScriptMouse(100, 100, BothButtons, 100);
  WaitButtonsUp();
  EXPECT_EQ(ScriptMouseReads(), 2u);   // one left-only and one right-only test
}

TEST_F(PointerTest, WaitButtonsUpWaitsWhileOneButtonIsHeldAlone) {
  ScriptMouse(100, 100, LeftButton, 5);
  ScriptMouse(100, 100, RightButton, 5);
  ScriptMouse(100, 100, NoButton, 2);
  WaitButtonsUp();
  // Left held: one read a turn; right held: two reads a turn (left first),
  // the last turn ending on the first read of the released buttons.
  EXPECT_EQ(ScriptMouseReads(), 11u);
  EXPECT_EQ(ScriptMouseStepsLeft(), 1u);
}

struct SnapCase {
  bool grid_snap;
  uint16_t grid;
  uint16_t x, y;
  uint16_t snapped_x, snapped_y;
};

TEST_F(PointerTest, TrackPointerSnapsToTheGridPlusSixteen) {
  const SnapCase cases[] = {
      {true, 8, 100, 37, 112, 48},
      {true, 8, 499, 389, 512, 400},   // beyond the canvas near its far frame
      {true, 8, 0, 7, 16, 16},
      {true, 8, 8, 15, 24, 24},
      {true, 10, 57, 50, 66, 66},
      {true, 16, 639, 479, 640, 480},
      {true, 0, 100, 37, 100, 37},    // grid 0: unsnapped
      {false, 8, 100, 37, 100, 37},   // snapping off
      // The snapped word wraps: 65535 + 16 = 65551 is 15, 65520 + 16 is 0.
      {true, 1, 65535, 65535, 15, 15},
      {true, 16, 65535, 40000, 0, 40016},
      {true, 8, 65530, 65527, 8, 0},
      {false, 8, 65535, 40000, 65535, 40000},
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "grid " << c.grid << " snap " << c.grid_snap << " pointer ("
                                    << c.x << ", " << c.y << ")");
    ScriptReset();
    DrawingSettings.GridSnap = c.grid_snap;
    DrawingSettings.GridSize = c.grid;
    ScriptMouse(c.x, c.y, 0, 2);
    uint16_t x = 0, y = 0;
    TrackPointer(x, y);
    EXPECT_EQ(x, c.snapped_x);
    EXPECT_EQ(y, c.snapped_y);
  }
}

TEST_F(PointerTest, TrackPointerReadsXThenY) {
  // Each read is a new moment: x comes from the first, y from the second.
  ScriptMouse(100, 150, 0, 1);
  ScriptMouse(300, 350, 0, 1);
  uint16_t x = 0, y = 0;
  TrackPointer(x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 350);
  EXPECT_EQ(ScriptMouseReads(), 2u);
}

TEST_F(PointerTest, TrackPointerSnapsTheFirstCellToSixteen) {
  DrawingSettings.GridSnap = true;
  for (uint16_t px = 0; px < 8; ++px) {
    ScriptReset();
    ScriptMouse(px, 100, 0, 2);
    uint16_t x = 0, y = 0;
    TrackPointer(x, y);
    EXPECT_EQ(x, 16) << "pointer x " << px;
  }
}

TEST_F(PointerTest, TrackPointerWithoutCrosshairDrawsNothing) {
  PaintBackground();
  const std::vector<uint8_t> before = Screen();
  DrawingSettings.GridSnap = true;
  ScriptMouse(100, 37, 0, 2);
  ScriptMouse(300, 300, 0, 2);
  uint16_t x, y;
  TrackPointer(x, y);
  TrackPointer(x, y);
  EXPECT_EQ(x, 312);
  EXPECT_EQ(y, 312);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(DrawingSettings.CrosshairX, 200);
  EXPECT_EQ(DrawingSettings.CrosshairY, 200);
}

TEST_F(PointerTest, CrosshairFollowsTheSnappedPointer) {
  PaintBackground();
  DrawingSettings.GridSnap = true;
  // As a tool starts: crosshair on, drawn where it was last.
  DrawingSettings.CrosshairOn = true;
  DrawCrosshair(DrawingSettings.CrosshairX, DrawingSettings.CrosshairY);
  ExpectCrosshairAt(200, 200);

  struct Step {
    uint16_t x, y;
    uint16_t crosshair_x, crosshair_y;
    bool moves;
  };
  const Step steps[] = {
      {100, 37, 112, 48, true},   {103, 39, 112, 48, false},   // same grid cell: the crosshair
                                                               // stays
      {100, 50, 112, 64, true},                                // y alone
      {125, 53, 136, 64, true},                                // x alone, y moved within its cell
      {122, 90, 136, 104, true},                               // y alone, x moved within its cell
      {150, 90, 160, 104, true},                               // x alone
      {300, 300, 312, 312, true}, {184, 184, 200, 200, true}, {480, 370, 496, 384, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "pointer (" << s.x << ", " << s.y << ")");
    ScriptMouse(s.x, s.y, 0, 2);
    const std::vector<uint8_t> before = Screen();
    const uint64_t generation = FramebufferGeneration();
    uint16_t x, y;
    TrackPointer(x, y);
    EXPECT_EQ(x, s.crosshair_x);
    EXPECT_EQ(y, s.crosshair_y);
    EXPECT_EQ(DrawingSettings.CrosshairX, s.crosshair_x);
    EXPECT_EQ(DrawingSettings.CrosshairY, s.crosshair_y);
    ExpectCrosshairAt(s.crosshair_x, s.crosshair_y);
    if (!s.moves) {
      EXPECT_EQ(Screen(), before);
      EXPECT_EQ(FramebufferGeneration(), generation) << "nothing may be drawn";
    }
  }

  // As a tool ends: drawn once more, the crosshair is gone.
  DrawCrosshair(DrawingSettings.CrosshairX, DrawingSettings.CrosshairY);
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      ASSERT_EQ(GetPixel(x, y), Background(x, y)) << "at (" << x << ", " << y << ")";
    }
  }
}

TEST_F(PointerTest, CrosshairFollowsAnUnsnappedPointer) {
  PaintBackground();
  DrawingSettings.CrosshairOn = true;
  DrawCrosshair(DrawingSettings.CrosshairX, DrawingSettings.CrosshairY);
  ScriptMouse(17, 389, 0, 2);
  ScriptMouse(499, 17, 0, 2);
  uint16_t x, y;
  TrackPointer(x, y);
  ExpectCrosshairAt(17, 389);
  TrackPointer(x, y);
  ExpectCrosshairAt(499, 17);
}

TEST_F(PointerTest, DrawCrosshairLeavesColourOneSolidThinXorAtTheBottom) {
  PaintBackground();
  SetColor(14);
  SetLineStyle(DottedLn, 0, ThickWidth);
  SetWriteMode(CopyPut);
  DrawCrosshair(100, 200);
  EXPECT_EQ(GetColor(), 1);
  EXPECT_EQ(GetX(), 100);
  EXPECT_EQ(GetY(), Canvas.CanvasBottom);

  // A line drawn now, below the canvas, toggles bit 0 of every pixel of its
  // one row: XOR, colour 1, solid, thin.
  Line(20, 450, 120, 450);
  for (int x = 20; x <= 120; ++x) {
    EXPECT_EQ(GetPixel(x, 450), Background(x, 450) ^ 1) << "x " << x;
    EXPECT_EQ(GetPixel(x, 449), Background(x, 449)) << "x " << x;
    EXPECT_EQ(GetPixel(x, 451), Background(x, 451)) << "x " << x;
  }
}

TEST_F(PointerTest, DrawCrosshairHidesTheCursorWhileItDraws) {
  MouseShow(true);
  const uint64_t generation = FramebufferGeneration();
  DrawCrosshair(100, 100);
  ASSERT_NE(FramebufferGeneration(), generation) << "the crosshair was drawn";
  EXPECT_EQ(MouseDrawnWhileShown(), 0u) << "hidden before the first line, shown after the last";
  EXPECT_TRUE(MouseCursorShown());
  MouseShow(false);   // a tool keeps the cursor hidden while it runs
  DrawCrosshair(100, 100);
  EXPECT_FALSE(MouseCursorShown());
}

}   // namespace
