#include "dialogs/draw_panel.h"

#include <gtest/gtest.h>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "tests/fixture/session.h"

namespace {

class DrawPanelTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A background of colour 5, so that every pixel the panel paints shows.
    MouseShow(false);
    SetFillStyle(SolidFill, 5);
    Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    MouseShow(true);
  }
};

// What the panel at (x, y) of w x h shows at (px, py): the face inside,
// the colour-1 frame on its outline, the colour-1 shadow four pixels wide
// along its right and bottom, and the background (5) elsewhere.
int PanelPixel(int x, int y, int w, int h, int px, int py) {
  bool in_panel = px >= x && px <= x + w && py >= y && py <= y + h;
  if (in_panel) {
    bool frame = px == x || px == x + w || py == y || py == y + h;
    return frame ? 1 : 7;
  }
  bool right_shadow = px >= x + w && px <= x + w + 4 && py >= y + 4 && py <= y + h + 4;
  bool bottom_shadow = px >= x + 4 && px <= x + w + 4 && py >= y + h && py <= y + h + 4;
  return right_shadow || bottom_shadow ? 1 : 5;
}

TEST_F(DrawPanelTest, FaceFrameAndShadow) {
  struct Case {
    int16_t x, y, w, h;
  };
  const Case cases[] = {{16, 16, 484, 374}, {201, 190, 240, 90}, {600, 450, 60, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "panel " << c.x << ", " << c.y << ", " << c.w << " x " << c.h);
    SetUp();
    DrawPanel(c.x, c.y, c.w, c.h);
    int wrong = 0;
    for (int py = 0; py < ScreenHeight; ++py) {
      for (int px = 0; px < ScreenWidth; ++px) {
        int expected = PanelPixel(c.x, c.y, c.w, c.h, px, py);
        if (GetPixel(px, py) != expected && wrong++ < 5) {
          ADD_FAILURE() << "(" << px << ", " << py << ") is " << GetPixel(px, py) << ", expected "
                        << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(DrawPanelTest, LeavesColourOneAndTheSolidColourOneFill) {
  SetColor(14);
  SetFillStyle(HatchFill, 9);
  DrawPanel(100, 100, 50, 40);
  EXPECT_EQ(GetColor(), 1);
  // The fill left set: a bar now is solid colour 1.
  Bar(300, 300, 310, 305);
  for (int y = 300; y <= 305; ++y) {
    for (int x = 300; x <= 310; ++x) EXPECT_EQ(GetPixel(x, y), 1) << x << ", " << y;
  }
}

TEST_F(DrawPanelTest, HidesTheCursorOnlyWhileItDraws) {
  MouseShow(true);
  const uint64_t generation = FramebufferGeneration();
  DrawPanel(10, 10, 20, 20);
  ASSERT_NE(FramebufferGeneration(), generation) << "the panel was drawn";
  EXPECT_EQ(MouseDrawnWhileShown(), 0u) << "hidden before the face, shown after the shadow";
  EXPECT_TRUE(MouseCursorShown());
  MouseShow(false);
  DrawPanel(10, 10, 20, 20);
  EXPECT_FALSE(MouseCursorShown());
}

}   // namespace
