/*
 * Drives EditLine with scripted keys and checks both the string it hands back and the pixels of
 * its field. Keys are queued before the call, because EditLine takes them from the script until
 * Enter. Scripts without an Enter run under CAPTURE_OPEN_SCREEN, which yields the picture while
 * the field is still open and the mark still stands after the text.
 */
#include "dialogs/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop_layout.h"
#include "devices/keyboard.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "tests/fixture/dialog_probe.h"

namespace {

class LineEditorTest : public SessionTest {};

// FX and FY are pixels, FW is a count of 8-pixel character cells, so the text spans 136 pixels.
constexpr int16_t FX = 150, FY = 200, FW = 17;

// A key of two codes: 0 and its scan code.
std::string Scan(uint8_t code) { return std::string(1, '\0') + static_cast<char>(code); }

// Eight more than FW, so the full field shows the last 17 letters, and eight backspaces leave a
// value that exactly fills it.
const std::string Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXY";   // 25 characters

struct EditCase {
  const char* name;
  std::string keys;
  std::string value;
  // The tail of the value that fits in FW cells. In "out again", 25 - 9 + 3 = 19 characters
  // remain, so the first 2 are cut.
  std::string shown;
};

TEST_F(LineEditorTest, TypedKeysMakeTheValueAndTheFieldShowsItsEnd) {
  const EditCase cases[] = {
      {"Enter at once", "\r", "", ""},
      {"letters", "abc\r", "abc", "abc"},
      {"longer than the field", Alphabet + "\r", Alphabet, Alphabet.substr(25 - FW)},
      {"back to the field's width", Alphabet + std::string(8, '\b') + "\r", Alphabet.substr(0, 17),
       Alphabet.substr(0, 17)},
      {"back inside the field", Alphabet + std::string(9, '\b') + "\r", Alphabet.substr(0, 16),
       Alphabet.substr(0, 16)},
      {"out again", Alphabet + std::string(9, '\b') + "xyz\r", Alphabet.substr(0, 16) + "xyz",
       (Alphabet.substr(0, 16) + "xyz").substr(2)},
      {"backspace on empty", "\b\bab\b\r", "a", "a"},
      {"cursor keys add nothing",
       "a" + Scan(ScanUp) + Scan(ScanLeft) + Scan(ScanRight) + Scan(ScanDown) + "b\r", "ab", "ab"},
      {"edit keys add nothing",
       "1" + Scan(ScanDelete) + Scan(ScanHome) + Scan(ScanEnd) + Scan(ScanInsert) +
           Scan(ScanPageUp) + Scan(ScanPageDown) + "\r",
       "1", "1"},
      {"function keys add nothing", Scan(ScanF1) + Scan(ScanF10) + "x\r", "x", "x"},
      {"a scan code equal to Enter or Backspace is neither",
       "ab" + Scan(KeyBackspace) + Scan(KeyEnter) + "c\r", "abc", "abc"},
      {"keys without a printable code", "a\x1b\tb\x7f\x01\xc8" + Scan(15) + Scan(1) + "\r", "ab",
       "ab"},
      {"blank and tilde are printable", " ~\r", " ~", " ~"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest runs SetUp once per test, not per case, so the loop repeats it.
    SetUp();
    ScriptKeys(c.keys);
    // Not empty, so that "Enter at once" proves the caller's old text is dropped.
    std::string value = "old value";
    EditLine(FX, FY, FW, value);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(ScriptKeysLeft(), 0u);
    const Pixels frame = ScreenPixels();
    // The row just below the 8-pixel glyphs, across 17 text cells and one more for the mark: x
    // from 150 to 294.
    EXPECT_TRUE(AllPixels(FX, FY + 8, FX + 8 * FW + 8, FY + 8, DesktopLayout.FaceColour))
        << "the field's last row is cleared";
    EXPECT_TRUE(FieldShows(frame, FX, FY, FW, c.shown)) << "without the mark after Enter";
  }
}

TEST_F(LineEditorTest, ValueStopsAt255Characters) {
  std::string keys;
  for (int i = 0; i < 300; ++i) keys += static_cast<char>('a' + i % 26);
  ScriptKeys(keys + "\r");
  std::string value;
  EditLine(FX, FY, FW, value);
  EXPECT_EQ(value, keys.substr(0, 255));
  EXPECT_TRUE(FieldShows(ScreenPixels(), FX, FY, FW, value.substr(255 - FW)));

  // A backspace at the limit makes room for one more.
  SetUp();
  // The last 5 of the 260 keys are dropped, not stored, so the backspace removes the 255th
  // character and Z takes its place.
  ScriptKeys(keys.substr(0, 260) + "\bZ\r");
  EditLine(FX, FY, FW, value);
  EXPECT_EQ(value, keys.substr(0, 254) + "Z");
}

TEST_F(LineEditorTest, WhileEditingTheMarkFollowsTheText) {
  struct MarkCase {
    std::string keys;
    std::string shown;
  };
  // No Enter here. With 17 letters showing, the mark takes an 18th cell.
  const MarkCase cases[] = {
      {"abc", "abc*"},
      {Alphabet, Alphabet.substr(25 - FW) + "*"},
      {"ab\b", "a*"},
      {"\b", "*"},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.keys);
    ScriptReset();
    ScriptKeys(c.keys);
    std::string value;
    Pixels open;
    CAPTURE_OPEN_SCREEN(EditLine(FX, FY, FW, value), open);
    EXPECT_TRUE(FieldShows(open, FX, FY, FW, c.shown));
  }
}

TEST_F(LineEditorTest, TheFirstMarkIsDrawnOverWhatIsThere) {
  SetFillStyle(SolidFill, 5);
  Bar(FX - 10, FY - 10, FX + 200, FY + 20);
  const Pixels before = ScreenPixels();
  std::string value;
  Pixels open;
  CAPTURE_OPEN_SCREEN(EditLine(FX, FY, FW, value), open);
  int marked = 0;
  for (int y = FY; y < FY + 8; ++y) {
    for (int x = FX; x < FX + 8; ++x) {
      const uint8_t p = FramePixel(open, x, y);
      // Only the backdrop or the mark's ink may appear, so clearing the cell to another colour
      // would fail.
      EXPECT_TRUE(p == 5 || p == DesktopLayout.TextColour) << x << ", " << y;
      marked += p == DesktopLayout.TextColour;
    }
  }
  EXPECT_GT(marked, 0) << "the mark";
  EXPECT_EQ(DifferingOutside(open, before, FX, FY, FX + 7, FY + 7), 0) << "nothing cleared yet";
}

TEST_F(LineEditorTest, CursorHiddenWhileEditing) {
  MouseShow(true);
  ASSERT_TRUE(MouseCursorShown());
  // A running count, so it is compared with its value before the edit, not with zero.
  const uint64_t drawn_shown = MouseDrawnWhileShown();
  ScriptKeys("abc\b\r");
  std::string value;
  EditLine(FX, FY, FW, value);
  EXPECT_EQ(MouseDrawnWhileShown(), drawn_shown);
  EXPECT_TRUE(MouseCursorShown());
}

}   // namespace
