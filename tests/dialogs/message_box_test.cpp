#include "dialogs/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop_layout.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "tests/fixture/dialog_probe.h"

namespace {

class MessageBoxTest : public SessionTest {};

// 40 characters: wider than the panel (29 fit).
const std::string LongLine = "This line is far too long for the box!!!";

// The box's corner for the screen centre now.
int BoxX() { return ScreenCentreX - 119; }
int BoxY() { return ScreenCentreY - 50; }

// A press held long enough for WaitClick, then the buttons up for two reads.
void Press(int x, int y, uint16_t buttons = 1) {
  ScriptMouse(static_cast<uint16_t>(x), static_cast<uint16_t>(y), buttons, 30);
  ScriptMouse(static_cast<uint16_t>(x), static_cast<uint16_t>(y), 0, 2);
}

struct CentreCase {
  int16_t cx, cy;
};

// Centred, and pushed past the edges of the screen: past the right and the
// bottom, the top and the left, the right, the bottom. (A script may place
// the pointer beyond the right and bottom edges, never left of or above
// the screen, so the buttons stay where a press can reach them.)
const CentreCase Centres[] = {{320, 240}, {620, 470}, {100, 30}, {640, 100}, {300, 440}};

TEST_F(MessageBoxTest, MessageBoxPutsTheScreenBackExactly) {
  for (const CentreCase& c : Centres) {
    SCOPED_TRACE(testing::Message() << "centre " << c.cx << ", " << c.cy);
    ScreenCentreX = c.cx;
    ScreenCentreY = c.cy;
    const Pixels before = ScreenPixels();
    const uint64_t drawn_shown = MouseDrawnWhileShown();
    Press(BoxX() + 50, BoxY() + 70);
    MessageBox(LongLine, LongLine, LongLine);
    EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0)
        << DescribeDifference(ScreenPixels(), before);
    EXPECT_EQ(MouseDrawnWhileShown(), drawn_shown) << "drawn under the cursor";
    EXPECT_TRUE(MouseCursorShown());
    EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr);
  }
}

TEST_F(MessageBoxTest, ConfirmBoxPutsTheScreenBackExactly) {
  for (const CentreCase& c : Centres) {
    SCOPED_TRACE(testing::Message() << "centre " << c.cx << ", " << c.cy);
    ScreenCentreX = c.cx;
    ScreenCentreY = c.cy;
    const Pixels before = ScreenPixels();
    const uint64_t drawn_shown = MouseDrawnWhileShown();
    Press(BoxX() + 130, BoxY() + 70);
    bool answer = true;
    ConfirmBox(LongLine, LongLine, LongLine, answer);
    EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0)
        << DescribeDifference(ScreenPixels(), before);
    EXPECT_EQ(MouseDrawnWhileShown(), drawn_shown) << "drawn under the cursor";
    EXPECT_TRUE(MouseCursorShown());
    EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr);
  }
}

TEST_F(MessageBoxTest, OpenBoxesDrawOnlyInsideWhatTheySaved) {
  const Pixels before = ScreenPixels();
  const int x0 = BoxX(), y0 = BoxY();
  Pixels open;
  CAPTURE_OPEN_SCREEN(MessageBox(LongLine, LongLine, LongLine), open);
  EXPECT_EQ(DifferingOutside(open, before, x0, y0, x0 + 244, y0 + 94), 0);
  // The long lines are cut inside the panel: its right frame line and the
  // face next to it are untouched by text.
  for (int y = y0 + 1; y < y0 + 90; ++y) {
    EXPECT_EQ(FramePixel(open, x0 + 240, y), 1) << "frame at row " << y;
  }
  int first_cell_ink = 0;
  for (int y = y0 + 16; y < y0 + 24; ++y)
    for (int x = x0 + 8; x < x0 + 16; ++x)
      first_cell_ink += FramePixel(open, x, y) == DesktopLayout.TextColour;
  EXPECT_GT(first_cell_ink, 0) << "the first line is drawn";

  bool answer = true;
  CAPTURE_OPEN_SCREEN(ConfirmBox(LongLine, LongLine, LongLine, answer), open);
  EXPECT_EQ(DifferingOutside(open, before, x0, y0, x0 + 244, y0 + 94), 0);
  for (int y = y0 + 1; y < y0 + 90; ++y) {
    EXPECT_EQ(FramePixel(open, x0 + 240, y), 1) << "frame at row " << y;
  }
}

TEST_F(MessageBoxTest, LinesStandAtTheirRows) {
  // A line of one full block character shows where each line's cell lies.
  const std::string block(1, '\xDB');
  const int x0 = BoxX(), y0 = BoxY();
  struct RowCase {
    bool confirm;
    int line;
    int top;
  };
  const RowCase cases[] = {{false, 0, 16}, {false, 1, 32}, {false, 2, 40},
                           {true, 0, 16},  {true, 1, 28},  {true, 2, 36}};
  for (const RowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.confirm ? "confirm" : "message") << " line " << c.line);
    std::string lines[3];
    lines[c.line] = block;
    Pixels open;
    bool answer;
    if (c.confirm) {
      CAPTURE_OPEN_SCREEN(ConfirmBox(lines[0], lines[1], lines[2], answer), open);
    } else {
      CAPTURE_OPEN_SCREEN(MessageBox(lines[0], lines[1], lines[2]), open);
    }
    // Only that cell holds text; the empty lines draw nothing.
    int ink = 0, ink_in_cell = 0;
    for (int y = y0 + 1; y < y0 + 60; ++y) {
      for (int x = x0 + 1; x < x0 + 240; ++x) {
        if (FramePixel(open, x, y) != DesktopLayout.TextColour) continue;
        ++ink;
        ink_in_cell += x >= x0 + 8 && x < x0 + 16 && y >= y0 + c.top && y < y0 + c.top + 8;
      }
    }
    EXPECT_EQ(ink, 64) << "a full block";
    EXPECT_EQ(ink_in_cell, 64);
  }
}

struct PressCase {
  int dx, dy;   // from the box's corner
  uint16_t buttons;
  bool closes;
};

TEST_F(MessageBoxTest, MessageBoxTakesOnlyPressesInsideItsButton) {
  const PressCase cases[] = {
      {21, 61, 1, true},   {79, 79, 1, true},  {50, 70, 2, true},   {50, 70, 3, true},
      {50, 70, 4, true},                         // any button
      {20, 70, 1, false},  {50, 60, 1, false},   // the button's left and top edges
      {80, 70, 1, false},  {84, 70, 1, false}, {50, 80, 1, false},  {50, 84, 1, false},
      {130, 70, 1, false}, {10, 10, 1, false}, {300, 70, 1, false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "x0 + " << c.dx << ", y0 + " << c.dy << " buttons " << c.buttons);
    SetUp();
    const int x0 = BoxX(), y0 = BoxY();
    Press(x0 + c.dx, y0 + c.dy, c.buttons);
    // A press that does not close the box is followed by one that does.
    if (!c.closes) Press(x0 + 50, y0 + 70);
    MessageBox("one", "two", "three");
    // The box returns at the first read of the closing press's release.
    EXPECT_EQ(ScriptMouseStepsLeft(), 1u);
  }
}

TEST_F(MessageBoxTest, ConfirmBoxAnswersOkOrCancel) {
  struct ConfirmCase {
    int dx, dy;
    uint16_t buttons;
    int answer;   // 1 ok, 0 cancel, -1 ignored
  };
  const ConfirmCase cases[] = {
      {21, 61, 1, 1},   {79, 79, 1, 1},   {50, 70, 2, 1},   {101, 61, 1, 0},
      {159, 79, 1, 0},  {130, 70, 3, 0},  {20, 70, 1, -1},  {80, 70, 1, -1},
      {90, 70, 1, -1},  {100, 70, 1, -1}, {160, 70, 1, -1}, {164, 70, 1, -1},
      {130, 60, 1, -1}, {130, 80, 1, -1}, {50, 84, 1, -1},  {200, 70, 1, -1},
  };
  for (const ConfirmCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "x0 + " << c.dx << ", y0 + " << c.dy);
    SetUp();
    const int x0 = BoxX(), y0 = BoxY();
    Press(x0 + c.dx, y0 + c.dy, c.buttons);
    // After an ignored press, "cancel".
    if (c.answer < 0) Press(x0 + 130, y0 + 70);
    bool answer = true;   // the box sets it false when it is shown
    ConfirmBox("one", "two", "three", answer);
    EXPECT_EQ(answer, c.answer == 1);
    EXPECT_EQ(ScriptMouseStepsLeft(), 1u);
  }
}

TEST_F(MessageBoxTest, AButtonHeldWhenABoxOpensCountsAtOnce) {
  const int x0 = BoxX(), y0 = BoxY();
  // Nothing but the held press and its release: a box that waited for a new
  // press would use the script up. The box returns at the release.
  ScriptMouse(x0 + 50, y0 + 70, 1, 100);
  ScriptMouse(x0 + 50, y0 + 70, 0, 1);
  MessageBox("held", "", "");
  EXPECT_EQ(ScriptMouseReads(), 101u) << "every read of the press, then the release";
  EXPECT_EQ(ScriptMouseStepsLeft(), 0u);

  SetUp();
  ScriptMouse(x0 + 50, y0 + 70, 1, 100);
  ScriptMouse(x0 + 50, y0 + 70, 0, 1);
  bool answer = false;
  ConfirmBox("held", "", "", answer);
  EXPECT_TRUE(answer);
  EXPECT_EQ(ScriptMouseReads(), 101u);
}

TEST_F(MessageBoxTest, BeepsAfterClosingOnlyWithSound) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    SetUp();
    DrawingSettings.SoundOn = sound;
    const int x0 = BoxX(), y0 = BoxY();
    Press(x0 + 10, y0 + 10);   // ignored: no beep for it
    Press(x0 + 50, y0 + 70);
    MessageBox("a", "b", "c");
    EXPECT_EQ(ScriptTones().size(), sound ? 20u : 0u);
    EXPECT_EQ(ScriptDelayMs(), sound ? 40u : 0u);

    SetUp();
    DrawingSettings.SoundOn = sound;
    Press(x0 + 130, y0 + 70);
    bool answer = true;
    ConfirmBox("a", "b", "c", answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(ScriptTones().size(), sound ? 20u : 0u);
  }
}

TEST_F(MessageBoxTest, BoxesDrawInCopyModeWithSolidLinesAndPutThePenBack) {
  const int x0 = BoxX(), y0 = BoxY();
  Pixels plain, strange;
  CAPTURE_OPEN_SCREEN(MessageBox("a", "b", "c"), plain);
  SetStrangePen();
  CAPTURE_OPEN_SCREEN(MessageBox("a", "b", "c"), strange);
  EXPECT_EQ(DifferingPixels(plain, strange), 0) << DescribeDifference(plain, strange);
  EXPECT_EQ(FramePixel(strange, x0, y0 + 45), 1) << "the frame is not XORed over the face";

  bool answer;
  SetUp();
  CAPTURE_OPEN_SCREEN(ConfirmBox("a", "b", "c", answer), plain);
  SetStrangePen();
  CAPTURE_OPEN_SCREEN(ConfirmBox("a", "b", "c", answer), strange);
  EXPECT_EQ(DifferingPixels(plain, strange), 0) << DescribeDifference(plain, strange);

  SetUp();
  SetStrangePen();
  Press(x0 + 50, y0 + 70);
  MessageBox("a", "b", "c");
  ExpectStrangePen();
  Press(x0 + 50, y0 + 70);
  ConfirmBox("a", "b", "c", answer);
  ExpectStrangePen();
  EXPECT_EQ(GetColor(), DesktopLayout.TextColour) << "the confirm box leaves TextColour";
}

}   // namespace
