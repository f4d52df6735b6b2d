/*
 * Drives FormDialog with scripted keys and mouse steps and checks the values it returns, what it
 * draws and what it puts back. The dialog runs until it is answered inside the one call, so the
 * labels, keys and presses must be set up before it. FormLines carries the labels in and the typed
 * values out, which is why a finished run overwrites the labels. Tests of the open dialog leave
 * out the answering press, so that the script ends in a child process while the dialog waits and
 * its frame can be read.
 */
#include "dialogs/form_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "tests/fixture/dialog_probe.h"

namespace {

class FormDialogTest : public SessionTest {};

// These 47 characters of 8 pixels take 376 pixels, more than the 260 of the panel, so the title
// has to be cut to stay inside the frame.
const std::string LongTitle = "Current - Font: 65535 Point:65535 and some more";
const std::string Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";   // 30 characters

// Worked out on each call because a test may move the screen centre: a centre of (320, 240) puts
// the corner at (201, 160).
int FormX() { return ScreenCentreX - 119; }
int FormY() { return ScreenCentreY - 80; }

// The buttons' click points.
int OkX() { return FormX() + 50; }
int CancelX() { return FormX() + 130; }
int AbortX() { return FormX() + 210; }
int ButtonsY() { return FormY() + 170; }

// One WaitClick's worth of a press, then the buttons up for two reads.
void Press(int x, int y) {
  ScriptMouse(static_cast<uint16_t>(x), static_cast<uint16_t>(y), 1, 3);
  ScriptMouse(static_cast<uint16_t>(x), static_cast<uint16_t>(y), 0, 2);
}

void SetLabels(const std::vector<std::string>& labels) {
  // FormLines outlives a test, so rows without a new label must be emptied first. The caller
  // passes no more labels than there are rows.
  ClearFormLines();
  for (size_t i = 0; i < labels.size(); ++i) FormLines[i] = labels[i];
}

// Row i's field for a label of l characters.
int16_t FieldX(int l) { return static_cast<int16_t>(FormX() + 8 + 8 * l); }
// Rows are 8 pixels apart with no gap: row 0 covers y + 24 to y + 31 and row 1 starts at y + 32.
int16_t FieldY(int i) { return static_cast<int16_t>(FormY() + 24 + 8 * i); }

TEST_F(FormDialogTest, RowsGetTheTypedValuesAfterOk) {
  SetLabels({"Grid pixels: ", "Snap: "});
  ScriptKeys("24\ryes\r");
  Press(OkX(), ButtonsY());
  bool ok = false;
  FormDialog("Grid", FormLines, FormLines, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(FormLines[0], "24");
  EXPECT_EQ(FormLines[1], "yes");
  for (int i = 2; i < FormRows; ++i) EXPECT_EQ(FormLines[i], "") << "row " << i;
  EXPECT_EQ(ScriptKeysLeft(), 0u);
  EXPECT_EQ(ScriptTones().size(), 20u) << "one beep";
}

// Labels and values share one array, so a row left untouched must come back empty and not as its
// label.
TEST_F(FormDialogTest, EnterAtOnceLeavesEmptyValues) {
  SetLabels({"Grid pixels: ", "Snap: "});
  ScriptKeys("\r\r");
  Press(OkX(), ButtonsY());
  bool ok = false;
  FormDialog("Grid", FormLines, FormLines, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(FormLines[0], "");
  EXPECT_EQ(FormLines[1], "");
}

TEST_F(FormDialogTest, AbortReturnsFalseWithTheTypedValues) {
  SetLabels({"Name: ", "Number: "});
  ScriptKeys("drawing\r12\r");
  Press(AbortX(), ButtonsY());
  // Starts as true so that the check below fails if the dialog leaves ok unwritten.
  bool ok = true;
  FormDialog("Save", FormLines, FormLines, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(FormLines[0], "drawing");
  EXPECT_EQ(FormLines[1], "12");
}

TEST_F(FormDialogTest, PressesOutsideTheButtonsAreIgnored) {
  SetLabels({"Name: "});
  ScriptKeys("x\r");
  const int x0 = FormX(), y0 = FormY();
  // These points lie 30 pixels left or right of a button's click point, or 10 above or below that
  // of ok; the last one is up among the rows.
  const int ignored[][2] = {{x0 + 20, y0 + 170},  {x0 + 80, y0 + 170},  {x0 + 50, y0 + 160},
                            {x0 + 50, y0 + 180},  {x0 + 160, y0 + 170}, {x0 + 240, y0 + 170},
                            {x0 + 100, y0 + 170}, {x0 + 180, y0 + 170}, {x0 + 50, y0 + 100}};
  for (const auto& p : ignored) Press(p[0], p[1]);
  Press(OkX(), ButtonsY());
  bool ok = false;
  FormDialog("Name", FormLines, FormLines, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ScriptMouseStepsLeft(), 1u)
      << "every press read, up to the first read of the release after ok";
}

TEST_F(FormDialogTest, CancelBlanksTheFieldsAndTypesEveryRowAgain) {
  SetLabels({"Grid pixels: ", "Snap: "});
  // The cursor has to be visible here: drawing while it is hidden would leave the count unchanged
  // whatever the dialog did.
  MouseShow(true);
  const uint64_t drawn_shown = MouseDrawnWhileShown();
  ScriptKeys("first value\rsecond\r");
  Press(CancelX(), ButtonsY());
  ScriptKeys("3\r4\r");
  Press(OkX(), ButtonsY());
  bool ok = false;
  FormDialog("Grid", FormLines, FormLines, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(FormLines[0], "3");
  EXPECT_EQ(FormLines[1], "4");
  EXPECT_EQ(ScriptKeysLeft(), 0u);
  EXPECT_EQ(MouseDrawnWhileShown(), drawn_shown) << "the blanking is drawn under the cursor";
  EXPECT_TRUE(MouseCursorShown());
}

TEST_F(FormDialogTest, CancelBlanksTheRectangleRightOfTheLabels) {
  const int x0 = FormX(), y0 = FormY();
  SetLabels({"Grid pixels: ", "Snap: "});
  Pixels typed, retyped;
  bool ok;
  // The screen once the rows are typed, and once "cancel" has blanked them
  // and they are typed again empty.
  ScriptKeys("first value\rsecond\r");
  CAPTURE_OPEN_SCREEN(FormDialog("Grid", FormLines, FormLines, ok), typed);
  // The child used up only its own copy of the script and of FormLines. Here the first keys are
  // still queued and must be dropped, while the labels are still in place for the second run.
  ScriptReset();
  ScriptKeys("first value\rsecond\r");
  Press(CancelX(), ButtonsY());
  ScriptKeys("\r\r");
  CAPTURE_OPEN_SCREEN(FormDialog("Grid", FormLines, FormLines, ok), retyped);
  // Label and text share 30 cells, so the 13-character label leaves 17 for the value and the
  // 6-character one leaves 24.
  EXPECT_TRUE(FieldShows(typed, FieldX(13), FieldY(0), 17, "first value"));
  EXPECT_TRUE(FieldShows(typed, FieldX(6), FieldY(1), 24, "second"));
  for (int y = y0 + 24; y <= y0 + 159; ++y) {
    for (int x = x0 + 120; x <= x0 + 248; ++x) {
      ASSERT_EQ(FramePixel(retyped, x, y), DesktopLayout.FaceColour) << x << ", " << y;
    }
  }
  // The labels stay.
  EXPECT_EQ(DifferingInside(typed, retyped, x0 + 8, y0 + 24, x0 + 8 + 8 * 13 - 1, y0 + 31), 0);
  EXPECT_EQ(DifferingInside(typed, retyped, x0 + 8, y0 + 32, x0 + 8 + 8 * 6 - 1, y0 + 39), 0);
}

TEST_F(FormDialogTest, FieldsShowTheLastCharactersOfLongValues) {
  struct FieldCase {
    std::string label;
    std::string keys;
    std::string shown;
  };
  // "Line : " takes 7 of the 30 cells and leaves 23, so 30 typed characters show from index 7;
  // eight backspaces leave 22, which fit whole. The last case has no Enter, so the script ends
  // during typing and the mark still follows the text: 28 characters remain and show from index 28
  // - 17 = 11.
  const FieldCase cases[] = {
      {"Line : ", Alphabet + "\r", Alphabet.substr(30 - 23)},
      {"Line : ", Alphabet + std::string(8, '\b') + "\r", Alphabet.substr(0, 22)},
      {"Grid pixels: ", Alphabet + "\r", Alphabet.substr(30 - 17)},
      {"Grid pixels: ", Alphabet + "\b\b", Alphabet.substr(30 - 2 - 17, 17) + "*"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.label + " " + c.keys);
    SetLabels({c.label});
    ScriptReset();
    ScriptKeys(c.keys);
    Pixels open;
    bool ok;
    CAPTURE_OPEN_SCREEN(FormDialog("Text", FormLines, FormLines, ok), open);
    const int l = static_cast<int>(c.label.size());
    EXPECT_TRUE(FieldShows(open, FieldX(l), FieldY(0), static_cast<int16_t>(30 - l), c.shown));
  }
}

TEST_F(FormDialogTest, AButtonHeldWhenTheRowsAreTypedCountsAtOnce) {
  SetLabels({"Name: "});
  ScriptKeys("held\r");
  // Nothing but the held press and its release: a dialog that waited for a
  // new press would use the script up.
  ScriptMouse(OkX(), ButtonsY(), 1, 100);
  // One released read is enough, since the dialog returns on the first; asking for another would
  // run past the end of the script.
  ScriptMouse(OkX(), ButtonsY(), 0, 1);
  bool ok = false;
  FormDialog("Name", FormLines, FormLines, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(FormLines[0], "held");
  EXPECT_EQ(ScriptMouseReads(), 101u) << "every read of the press, then the release";
}

// The dialog's corner follows from the centre and may lie off the screen: (110, 70) puts it at
// (-9, -10).
struct CentreCase {
  int16_t cx, cy;
};

TEST_F(FormDialogTest, PutsTheScreenBackExactly) {
  // Centred, and past the right and bottom, the top and left, the bottom.
  const CentreCase centres[] = {{320, 240}, {600, 400}, {110, 70}, {320, 440}};
  for (const CentreCase& c : centres) {
    SCOPED_TRACE(testing::Message() << "centre " << c.cx << ", " << c.cy);
    SetUp();
    // The centre must be moved before Press, which takes the position of ok from it.
    ScreenCentreX = c.cx;
    ScreenCentreY = c.cy;
    // A label that leaves no room for a field, and one that does.
    SetLabels({"A label of thirty-five characters: ", "Grid pixels: "});
    ScriptKeys(Alphabet + "\r" + Alphabet + "\r");
    Press(OkX(), ButtonsY());
    const Pixels before = ScreenPixels();
    const uint64_t drawn_shown = MouseDrawnWhileShown();
    bool ok = false;
    FormDialog(LongTitle, FormLines, FormLines, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(FormLines[0], Alphabet);
    EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0)
        << DescribeDifference(ScreenPixels(), before);
    EXPECT_EQ(MouseDrawnWhileShown(), drawn_shown);
    EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr);
  }
}

TEST_F(FormDialogTest, OpenDialogDrawsOnlyInsideWhatItSaved) {
  const int x0 = FormX(), y0 = FormY();
  // The first label has 35 characters for 30 cells. It is cut to 29, which leaves one cell for the
  // value, so only its last letter shows.
  SetLabels({"A label of thirty-five characters: ", "Grid pixels: "});
  ScriptKeys(Alphabet + "\r" + Alphabet + "\r");
  const Pixels before = ScreenPixels();
  Pixels open;
  bool ok;
  CAPTURE_OPEN_SCREEN(FormDialog(LongTitle, FormLines, FormLines, ok), open);
  // The panel spans 260 by 190 pixels and its shadow reaches 4 further, which gives 264 and 194.
  EXPECT_EQ(DifferingOutside(open, before, x0, y0, x0 + 264, y0 + 194), 0);
  // The right frame line is not written over by the title, the long label
  // or its field.
  for (int y = y0; y <= y0 + 190; ++y) EXPECT_EQ(FramePixel(open, x0 + 260, y), 1) << y;
  // The long label's field is one character wide, at the label's 29th cell.
  EXPECT_TRUE(FieldShows(open, FieldX(29), FieldY(0), 1, "d"));
}

TEST_F(FormDialogTest, DrawsInCopyModeWithSolidLinesAndPutsThePenBack) {
  SetLabels({"Grid pixels: "});
  ScriptKeys("12\r");
  Pixels plain, strange;
  bool ok;
  CAPTURE_OPEN_SCREEN(FormDialog("Grid", FormLines, FormLines, ok), plain);
  SetStrangePen();
  // Only the pen differs between the two runs, so anything drawn with the caller's mode or line
  // style shows up as a differing pixel.
  CAPTURE_OPEN_SCREEN(FormDialog("Grid", FormLines, FormLines, ok), strange);
  EXPECT_EQ(DifferingPixels(plain, strange), 0) << DescribeDifference(plain, strange);

  // The captured runs end while the dialog waits and never reach the point where the pen is put
  // back, so this one is answered with ok.
  ScriptReset();
  ScriptKeys("12\r");
  Press(OkX(), ButtonsY());
  FormDialog("Grid", FormLines, FormLines, ok);
  ExpectStrangePen();
}

TEST_F(FormDialogTest, TitleInColourOneAndBeepOnlyWithSound) {
  const int x0 = FormX(), y0 = FormY();
  SetLabels({"Name: "});
  ScriptKeys("\r");
  Pixels open;
  bool ok;
  // This character fills its whole 8 by 8 cell, so each pixel of the first title cell must have
  // the title's colour.
  CAPTURE_OPEN_SCREEN(FormDialog(std::string(1, '\xDB'), FormLines, FormLines, ok), open);
  for (int y = y0 + 8; y < y0 + 16; ++y)
    for (int x = x0 + 40; x < x0 + 48; ++x) EXPECT_EQ(FramePixel(open, x, y), 1) << x << ", " << y;

  ScriptReset();
  DrawingSettings.SoundOn = false;
  ScriptKeys("\r");
  Press(OkX(), ButtonsY());
  FormDialog("Name", FormLines, FormLines, ok);
  EXPECT_TRUE(ScriptTones().empty());
  EXPECT_EQ(ScriptDelayMs(), 0u);
}

}   // namespace
