#include "dialogs/draw_button.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop_layout.h"
#include "platform/graphics/graphics.h"
#include "tests/fixture/session.h"

namespace {

class DrawButtonTest : public SessionTest {};

constexpr int16_t BX = 200, BY = 150;

struct CaptionCase {
  std::string caption;
  int offset;   // the caption's left column from the button's x
};

// The caption sits at x + 6 + d with d = Round(|60 - TextWidth| / 2).
// Compared with the button without a caption and the caption drawn where it
// belongs, every pixel of the screen.
TEST_F(DrawButtonTest, CaptionIsCentredOnSixtyPixels) {
  const CaptionCase cases[] = {
      {"ok", 6 + 22},                            // 16 wide
      {"cancel", 6 + 6},                         // 48 wide
      {"fine!", 6 + 10},                         // 40 wide
      {"MENU", 6 + 14},                          // 32 wide
      {"abort", 6 + 10},   {"1234567", 6 + 2},   // 56 wide: up to the outline, not on it
      {"12345678", 6 + 2},                       // 64 wide, |60 - 64| / 2 = 2
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.caption);
    DrawButton(BX, BY, c.caption);
    const Pixels button = ScreenPixels();
    DrawButton(BX, BY, "");
    SetColor(DesktopLayout.TextColour);
    OutTextXY(BX + c.offset, BY + 8, c.caption.substr(0, (64 - c.offset) / 8));
    EXPECT_EQ(DifferingPixels(button, ScreenPixels()), 0)
        << DescribeDifference(button, ScreenPixels());
  }
}

TEST_F(DrawButtonTest, HalfPixelOffsetsRoundAwayFromZero) {
  // A stroked font gives widths of any parity.
  SetTextStyle(1, HorizDir, 4);
  std::string odd;
  for (const char* candidate : {"o", "ok", "i", "l", "x", "ab", "MENU", "fine!"}) {
    if (TextWidth(candidate) % 2 == 1 && TextWidth(candidate) < 60) {
      odd = candidate;
      break;
    }
  }
  ASSERT_FALSE(odd.empty()) << "no caption of odd width in font 1";
  const int width = TextWidth(odd);
  const int offset = 6 + (60 - width + 1) / 2;   // e.g. 59 wide: 1 / 2 rounds to 1
  DrawButton(BX, BY, odd);
  const Pixels button = ScreenPixels();
  DrawButton(BX, BY, "");
  SetColor(DesktopLayout.TextColour);
  OutTextXY(BX + offset, BY + 8, odd);
  EXPECT_EQ(DifferingPixels(button, ScreenPixels()), 0) << odd << " is " << width << " wide";
  SetTextStyle(DefaultFont, HorizDir, 1);
}

TEST_F(DrawButtonTest, RingFaceOutlineAndBevels) {
  DrawButton(BX, BY, "");
  struct PixelCase {
    int dx, dy;
    uint16_t colour;
  };
  const uint16_t face = DesktopLayout.FaceColour, line = DesktopLayout.OutlineColour;
  const PixelCase cases[] = {
      {0, 0, line},  {64, 0, line},  {0, 24, line}, {64, 24, line},   // outer corners
      {30, 0, line}, {30, 24, line}, {0, 12, line}, {64, 12, line},   // outer sides
      {4, 4, line},  {60, 20, line}, {30, 4, line}, {60, 12, line},   // inner rectangle
      {2, 2, line},  {2, 22, line},  {62, 2, line}, {62, 22, line},   // bevels
      {2, 12, 3},    {30, 2, 3},     {62, 12, 3},   {30, 22, 3},      // the ring
      {3, 1, 3},     {1, 3, 3},      {5, 5, face},  {30, 12, face}, {59, 19, face},   // the face
  };
  for (const PixelCase& c : cases) {
    EXPECT_EQ(GetPixel(BX + c.dx, BY + c.dy), c.colour)
        << "(x + " << c.dx << ", y + " << c.dy << ")";
  }
}

struct ZoneCase {
  int dx, dy;
  bool inside;
};

TEST_F(DrawButtonTest, ClickZoneIsStrictlyInsideTheFace) {
  const ZoneCase cases[] = {
      {1, 1, true},    {59, 19, true},  {30, 10, true},  {1, 19, true},   {59, 1, true},
      {0, 10, false},  {30, 0, false},  {60, 10, false}, {30, 20, false}, {64, 10, false},
      {30, 24, false}, {-1, 10, false}, {30, -5, false}, {61, 21, false},
  };
  for (const ZoneCase& c : cases) {
    EXPECT_EQ(InButtonZone(BX, BY, BX + c.dx, BY + c.dy), c.inside)
        << "(x + " << c.dx << ", y + " << c.dy << ")";
  }
  // Pointer words are unsigned: a button left of the screen edge still
  // takes the presses at column 0 and above it none at a huge row.
  EXPECT_TRUE(InButtonZone(-20, 10, 0, 20));
  EXPECT_FALSE(InButtonZone(-20, 10, 65535, 20));
}

}   // namespace
