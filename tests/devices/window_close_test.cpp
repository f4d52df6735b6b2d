/*
 * Scripts a quit request and checks that the next mouse poll ends the process with status 0,
 * unless EndProgramOnClose(false) has left the request pending.
 */
#include "devices/window_close.h"

#include <gtest/gtest.h>

#include "devices/mouse.h"
#include "platform/script/script_host.h"

namespace {

class WindowCloseTest : public testing::Test {
 protected:
  void SetUp() override {
    // The threadsafe style runs the test again from its start in a new child process, so the steps
    // before EXPECT_EXIT are repeated there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScriptReset();
  }
};

TEST_F(WindowCloseTest, ByDefaultTheRequestEndsTheProgramAtTheNextPoll) {
  ScriptMouse(0, 0, 0, 10);
  EXPECT_FALSE(CloseRequested());
  ScriptRequestQuit();
  EXPECT_TRUE(CloseRequested());
  EXPECT_EXIT(MouseX(), testing::ExitedWithCode(0), "");
}

TEST_F(WindowCloseTest, TurnedOffTheRequestIsLeftToTheProgramUntilTurnedOnAgain) {
  EndProgramOnClose(false);
  ScriptMouse(7, 0, 0, 10);
  ScriptRequestQuit();
  EXPECT_EQ(MouseX(), 7);
  EXPECT_EQ(MouseX(), 7);
  EXPECT_TRUE(CloseRequested()) << "the request stays after the polls";
  EndProgramOnClose(true);
  EXPECT_EXIT(MouseX(), testing::ExitedWithCode(0), "");
}

}   // namespace
