#include "devices/mouse.h"

#include <gtest/gtest.h>

#include "canvas/pointer_tracking.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"

namespace {

class MouseTest : public testing::Test {
 protected:
  void SetUp() override { ScriptReset(); }
};

struct ButtonCase {
  uint16_t word;
  bool left_only;
  bool right_only;
  bool right_alone;
};

TEST_F(MouseTest, ButtonWordsAreComparedWhole) {
  const ButtonCase cases[] = {
      {0, false, false, false}, {1, true, false, false},
      {2, false, true, true},   {3, false, false, false},   // both buttons: neither alone
      {4, false, false, false},                             // the middle button
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "button word " << c.word);
    ScriptReset();
    ScriptMouse(10, 20, c.word, 4);
    EXPECT_EQ(MouseButtons(), c.word);
    EXPECT_EQ(LeftButtonOnly(), c.left_only);
    EXPECT_EQ(RightButtonOnly(), c.right_only);
    EXPECT_EQ(RightButtonAlone(), c.right_alone);
  }
}

TEST_F(MouseTest, MouseStateGivesButtonsThenXThenY) {
  ScriptMouse(123, 45, 2);
  uint16_t buttons = 0, x = 0, y = 0;
  MouseState(buttons, x, y);
  EXPECT_EQ(buttons, 2);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 45);
}

TEST_F(MouseTest, EveryQueryIsAFreshDriverCall) {
  ScriptMouse(10, 11, 0);
  ScriptMouse(30, 31, 1);
  ScriptMouse(50, 51, 2);
  ScriptMouse(70, 71, 3);
  EXPECT_EQ(MouseX(), 10);
  EXPECT_EQ(MouseX(), 30);   // the next step: not a cached value
  EXPECT_EQ(MouseY(), 51);
  EXPECT_EQ(MouseButtons(), 3);
  EXPECT_EQ(ScriptMouseReads(), 4u);
}

TEST_F(MouseTest, ShowAndHideNest) {
  // No mouse step: a show or hide that read the mouse would abort.
  EXPECT_FALSE(MouseCursorShown());   // the driver starts with the cursor hidden
  MouseShow(true);
  EXPECT_TRUE(MouseCursorShown());

  MouseShow(false);
  MouseShow(false);
  MouseShow(true);
  EXPECT_FALSE(MouseCursorShown()) << "two hides and one show leave it hidden";
  MouseShow(true);
  EXPECT_TRUE(MouseCursorShown());

  MouseShow(true);   // while shown: no effect, so one hide hides it again
  EXPECT_TRUE(MouseCursorShown());
  MouseShow(false);
  EXPECT_FALSE(MouseCursorShown());
}

}   // namespace
