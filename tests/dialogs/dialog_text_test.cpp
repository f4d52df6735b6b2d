/*
 * Checks the pen that dialogs borrow and the cutting of text at a column. The pen test sets an
 * unusual pen, takes the dialog's and puts the saved one back. The text test compares whole
 * screens: the cut text against the expected prefix on the same background.
 */
#include "dialogs/dialog_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/graphics.h"
#include "tests/fixture/session.h"

namespace {

class DialogTextTest : public SessionTest {};

TEST_F(DialogTextTest, PenIsCopyAndSolidThinUntilPutBack) {
  SetWriteMode(XORPut);
  SetLineStyle(UserBitLn, 0x1234, ThickWidth);
  const DialogPen pen = TakeDialogPen();
  LineSettingsType line;
  GetLineSettings(line);
  EXPECT_EQ(GetWriteMode(), CopyPut);
  EXPECT_EQ(line.style, SolidLn);
  EXPECT_EQ(line.pattern, 0xFFFF);
  EXPECT_EQ(line.thickness, NormWidth);
  RestoreDialogPen(pen);
  GetLineSettings(line);
  EXPECT_EQ(GetWriteMode(), XORPut);
  EXPECT_EQ(line.style, UserBitLn);
  EXPECT_EQ(line.pattern, 0x1234);
  EXPECT_EQ(line.thickness, ThickWidth);
}

struct CutCase {
  int16_t x;
  int16_t right;
  size_t shown;   // characters of "ABCDEFGHIJ" drawn
};

// The right column is exclusive and only whole 8-pixel characters are drawn: from x = 100, right =
// 148 leaves 48 pixels for six, while 147 leaves 47 for five.
TEST_F(DialogTextTest, TextIsCutAtTheRightColumn) {
  const std::string text = "ABCDEFGHIJ";
  const CutCase cases[] = {
      {100, 180, 10},   // exactly fits: the last column is 179
      {100, 179, 9},  {100, 140, 5}, {100, 147, 5}, {100, 148, 6}, {100, 108, 1},
      {100, 107, 0},  {100, 100, 0}, {100, 50, 0},  {-20, 20, 5},   // starting left of the screen
      {600, 700, 10},   // running past the right edge: the device clips
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << ", right " << c.right);
    SetFillStyle(SolidFill, 7);
    Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    SetColor(4);
    OutTextUpTo(c.x, 50, text, c.right);
    const Pixels cut = ScreenPixels();
    // Painting the background again removes the cut text, so the second frame holds the expected
    // prefix alone.
    Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    OutTextXY(c.x, 50, text.substr(0, c.shown));
    EXPECT_EQ(DifferingPixels(cut, ScreenPixels()), 0) << DescribeDifference(cut, ScreenPixels());
  }
}

}   // namespace
