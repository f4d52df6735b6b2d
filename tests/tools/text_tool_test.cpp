#include "tools/text_tool.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "desktop/desktop_layout.h"
#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "dialogs/form_lines.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "tests/tools/tools_fixture.h"

namespace {

constexpr uint8_t EmptyCanvas = 7;

// The form dialog's buttons, at their middles: the dialog's corner is
// (ScreenCentreX - 119, ScreenCentreY - 80) = (201, 160).
constexpr uint16_t OkX = 201 + 50;
constexpr uint16_t AbortX = 201 + 210;
constexpr uint16_t ButtonsY = 160 + 170;

// Mouse reads: a press the dialog's click wait takes (buttons, x, y); the
// dialog's wait for the release (the buttons); the tool's wait for the
// buttons up that finds them up (left, right); the pointer (x, y); the
// in-canvas test with the pointer inside (x, x, y, y).
constexpr uint32_t PressReads = 3;
constexpr uint32_t DialogReleaseReads = 1;
constexpr uint32_t ButtonsUpReads = 2;
constexpr uint32_t TrackReads = 2;
constexpr uint32_t InCanvasReads = 4;
// A cycle without a button: track, the right and the left button, in the
// canvas.
constexpr uint32_t CycleReads = TrackReads + 2 + InCanvasReads;
// A cycle that places: track and the buttons until the one that is down,
// then one turn of the release wait with it still down (one read for the
// left button, two for the right: 5 either way).
constexpr uint32_t PlaceReads = 5;

// Types text, closes the dialog at the button (OkX or AbortX), and puts the
// pointer at (x, y) for the first preview.
void Dialog(const std::string& text, uint16_t button, uint16_t x, uint16_t y) {
  ScriptKeys(text + "\r");
  ScriptMouse(button, ButtonsY, LeftButton, PressReads);
  ScriptMouse(x, y, NoButton, DialogReleaseReads + ButtonsUpReads + TrackReads);
}

void Hover(uint16_t x, uint16_t y) { ScriptMouse(x, y, NoButton, CycleReads); }

// A cycle at (x, y) inside the canvas with buttons down, which places the
// text and ends the tool.
void Place(uint16_t x, uint16_t y, uint16_t buttons) {
  ScriptMouse(x, y, buttons, PlaceReads);
  ScriptMouse(x, y, NoButton, ButtonsUpReads + InCanvasReads);
}

// The font and size as "Set font" sets and records them; the font must load.
void ChooseFont(uint16_t font, uint16_t size) {
  DrawingSettings.FontNumber = font;
  DrawingSettings.PointSize = size;
  RecordObject(KindFont, static_cast<int16_t>(font), 0, 0, 0);
  RecordObject(KindCharSize, static_cast<int16_t>(size), 0, 0, 0);
  SetTextStyle(font, HorizDir, size);
  TextSettingsType settings;
  GetTextSettings(settings);
  EXPECT_EQ(settings.font, font) << "font file missing from the working folder";
  SetTextStyle(DefaultFont, HorizDir, 1);
}

// The colour as the colour panel sets and records it.
void ChooseColour(uint16_t colour) {
  DrawingSettings.CurrentColour = colour;
  RecordObject(KindColour, static_cast<int16_t>(colour), 0, 0, 0);
}

std::vector<ObjectRecord> Concat(std::vector<ObjectRecord> a, const std::vector<ObjectRecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Pixels of the colour in the rectangle, corners included, and pixels of
// neither it nor the empty canvas.
void CountInk(int x1, int y1, int x2, int y2, uint16_t colour, int& ink, int& other) {
  ink = other = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const uint16_t c = GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
      ink += c == colour;
      other += c != colour && c != EmptyCanvas;
    }
  }
}

// The screen outside the rectangle (corners included) is as in before.
void ExpectSameOutside(const Pixels& before, int x1, int y1, int x2, int y2) {
  const Pixels was = DropRegion(before, x1, y1, x2, y2);
  const Pixels is = DropRegion(ScreenPixels(), x1, y1, x2, y2);
  EXPECT_EQ(DifferingPixels(was, is), 0) << "changed outside (" << x1 << ", " << y1 << ")-(" << x2
                                         << ", " << y2 << "):" << DescribeDifference(was, is);
}

class TextToolTest : public ToolTest {
 protected:
  // Runs the tool on the script written so far, which it must use up but for
  // steps_left mouse steps, and checks the state every run ends in.
  void RunTool(const std::string& typed, size_t steps_left = 0) {
    const uint64_t drawn_while_shown = MouseDrawnWhileShown();
    TextTool();
    EXPECT_EQ(ScriptMouseStepsLeft(), steps_left) << "mouse steps not used as written";
    EXPECT_EQ(ScriptKeysLeft(), 0u);
    EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr) << "the save-under slot is still held";
    EXPECT_EQ(FormLines[0], typed);
    EXPECT_TRUE(MouseCursorShown());
    ExpectClipIsTheScreen();
    EXPECT_EQ(MouseDrawnWhileShown(), drawn_while_shown) << "drew with the cursor shown";
  }
};

struct PlaceCase {
  const char* name;
  std::string text;
  uint16_t font, size, colour, buttons;
  std::vector<ObjectRecord> chunks;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class TextPlaceTest : public TextToolTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(TextPlaceTest, TheClickPlacesAndRecordsTheText) {
  const PlaceCase& c = GetParam();
  ChooseColour(c.colour);
  ChooseFont(c.font, c.size);
  const std::vector<ObjectRecord> settings = DrawingRecords();
  const Pixels before = ScreenPixels();
  // The preview follows the pointer, once far enough right to run over the
  // canvas's shadow and the desktop, then the text is placed at (200, 250).
  Dialog(c.text, OkX, 100, 100);
  Hover(150, 120);
  Hover(480, 300);
  Place(200, 250, c.buttons);
  RunTool(c.text);
  EXPECT_EQ(DrawingRecords(),
            Concat(settings, Concat({{KindText, 184, 234, static_cast<int16_t>(c.text.size()), 0}},
                                    c.chunks)));
  SetTextStyle(c.font, HorizDir, c.size);
  const int width = TextWidth(c.text), height = TextHeight(c.text);
  SetTextStyle(DefaultFont, HorizDir, 1);
  int ink, other;
  CountInk(200, 250, 200 + width, 250 + height + (height + 2) / 4, c.colour, ink, other);
  EXPECT_EQ(ink > 0, !c.text.empty()) << "the text in colour " << c.colour;
  EXPECT_EQ(other, 0);
  ExpectSameOutside(before, PanelLeft, PanelTop, PanelRight, PanelBottom);
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextPlaceTest,
    testing::Values(PlaceCase{"BitmapFontSize1Left",
                              "Hi there",
                              0,
                              1,
                              15,
                              LeftButton,
                              {{KindTextChunk, 'H', 'i', ' ', 't'},
                               {KindTextChunk, 'h', 'e', 'r', 'e'},
                               {KindTextChunk, 0, 0, 0, 0}}},
                    PlaceCase{"BitmapFontSize2Right",
                              "Dog",
                              0,
                              2,
                              14,
                              RightButton,
                              {{KindTextChunk, 'D', 'o', 'g', 0}, {KindTextChunk, 0, 0, 0, 0}}},
                    PlaceCase{"TriplexSize4Left",
                              "Quick 5",
                              1,
                              4,
                              4,
                              LeftButton,
                              {{KindTextChunk, 'Q', 'u', 'i', 'c'},
                               {KindTextChunk, 'k', ' ', '5', 0},
                               {KindTextChunk, 0, 0, 0, 0}}},
                    PlaceCase{"SansSerifSize2Right",
                              "gjpqy",
                              3,
                              2,
                              12,
                              RightButton,
                              {{KindTextChunk, 'g', 'j', 'p', 'q'},
                               {KindTextChunk, 'y', 0, 0, 0},
                               {KindTextChunk, 0, 0, 0, 0}}},
                    PlaceCase{
                        "EmptyText", "", 0, 1, 15, LeftButton, {{KindTextChunk, 0, 0, 0, 0}}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  uint16_t x, y;
  uint32_t in_canvas_reads;   // until the first comparison that fails
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class TextLeaveTest : public TextToolTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(TextLeaveTest, LeavingWithoutAClickRecordsNothingAndLeavesTheScreenAsItWas) {
  const LeaveCase& c = GetParam();
  ChooseFont(1, 4);
  const std::vector<ObjectRecord> settings = DrawingRecords();
  const Pixels before = ScreenPixels();
  Dialog("Gone", OkX, 300, 200);
  Hover(320, 220);
  // The last cycle moves the preview out there, then finds the pointer out.
  ScriptMouse(c.x, c.y, NoButton, TrackReads + 2 + c.in_canvas_reads);
  RunTool("Gone");
  EXPECT_EQ(DrawingRecords(), settings);
  EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0)
      << DescribeDifference(before, ScreenPixels());
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TextLeaveTest,
    testing::Values(LeaveCase{"Right", 600, 200, 1}, LeaveCase{"Left", 5, 200, 2},
                    LeaveCase{"Below", 200, 450, 4}, LeaveCase{"OnTheRightFrameLine", 500, 100, 1}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(TextToolTest, APreviewWiderThanTheScreenLeavesNothingBehind) {
  // Texts whose preview runs tens of thousands of pixels past the right
  // edge, moved about the canvas, then the canvas left without a click.
  struct WideCase {
    uint16_t font, size;
    size_t characters;
  };
  const WideCase cases[] = {{9, 10, 255}, {9, 9, 230}, {8, 10, 250}, {7, 10, 240}, {1, 10, 255}};
  for (const WideCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "font " << c.font << " size " << c.size << ", "
                                    << c.characters << " characters");
    SetUp();
    ChooseFont(c.font, c.size);
    const std::string text(c.characters, 'm');
    SetTextStyle(c.font, HorizDir, c.size);
    ASSERT_GT(TextWidth(text), 32767 - 16) << "its right edge wraps as a 16-bit word anywhere";
    SetTextStyle(DefaultFont, HorizDir, 1);
    const std::vector<ObjectRecord> settings = DrawingRecords();
    const Pixels before = ScreenPixels();
    Dialog(text, OkX, 100, 100);
    Hover(150, 120);
    Hover(300, 380);
    Hover(30, 30);
    ScriptMouse(600, 200, NoButton, TrackReads + 2 + 1);
    RunTool(text);
    EXPECT_EQ(DrawingRecords(), settings);
    EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0)
        << DescribeDifference(before, ScreenPixels());
  }
}

struct AbortCase {
  const char* name;
  uint16_t buttons;   // during the one cycle
  bool placed;
};

void PrintTo(const AbortCase& c, std::ostream* out) { *out << c.name; }

class TextAbortTest : public TextToolTest, public testing::WithParamInterface<AbortCase> {};

TEST_P(TextAbortTest, AbortRunsExactlyOneCycle) {
  const AbortCase& c = GetParam();
  const Pixels before = ScreenPixels();
  Dialog("abc", AbortX, 100, 100);
  // The one cycle, with the pointer inside the canvas, so that only the
  // dialog's answer ends the loop; a second cycle would read from the step
  // after it.
  if (c.buttons == NoButton) {
    Hover(250, 200);
  } else {
    Place(250, 200, c.buttons);
  }
  ScriptMouse(600, 200, NoButton, 100);
  const uint64_t reads = ScriptMouseReads();
  RunTool("abc", 1);
  const uint64_t cycle = c.placed ? PlaceReads + ButtonsUpReads + InCanvasReads : CycleReads;
  EXPECT_EQ(ScriptMouseReads() - reads,
            PressReads + DialogReleaseReads + ButtonsUpReads + TrackReads + cycle);
  std::vector<ObjectRecord> expected = {StartColour, StartLineStyle};
  if (c.placed) {
    expected = Concat(expected, {{KindText, 234, 184, 3, 0},
                                 {KindTextChunk, 'a', 'b', 'c', 0},
                                 {KindTextChunk, 0, 0, 0, 0}});
  } else {
    EXPECT_EQ(DifferingPixels(before, ScreenPixels()), 0)
        << DescribeDifference(before, ScreenPixels());
  }
  EXPECT_EQ(DrawingRecords(), expected);
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

INSTANTIATE_TEST_SUITE_P(Buttons, TextAbortTest,
                         testing::Values(AbortCase{"NoButton", NoButton, false},
                                         AbortCase{"Left", LeftButton, true},
                                         AbortCase{"Right", RightButton, true}),
                         [](const testing::TestParamInfo<AbortCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TextToolTest, AClickWithoutMovingReplacesTheFirstPreviewByTheChosenFont) {
  ChooseFont(1, 4);
  const std::vector<ObjectRecord> settings = DrawingRecords();
  const Pixels before = ScreenPixels();
  Dialog("Wide text", OkX, 120, 200);
  Place(120, 200, LeftButton);
  RunTool("Wide text");
  EXPECT_EQ(DrawingRecords(), Concat(settings, {{KindText, 104, 184, 9, 0},
                                                {KindTextChunk, 'W', 'i', 'd', 'e'},
                                                {KindTextChunk, ' ', 't', 'e', 'x'},
                                                {KindTextChunk, 't', 0, 0, 0},
                                                {KindTextChunk, 0, 0, 0, 0}}));
  // The first preview, in the 8 x 8 font, covered these rows; the chosen
  // font draws elsewhere in them, and none of the preview may stay.
  const Pixels after = ScreenPixels();
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(15);
  OutTextXY(120, 200, "Wide text");
  EXPECT_NE(DifferingPixels(after, ScreenPixels()), 0) << "the chosen font looks like font 0";
  RepaintCanvas();
  EXPECT_EQ(DifferingPixels(after, ScreenPixels()), 0) << DescribeDifference(after, ScreenPixels());
  ExpectSameOutside(before, PanelLeft, PanelTop, PanelRight, PanelBottom);
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

TEST_F(TextToolTest, TextNearTheRightEdgePaintsNothingOutsideTheCanvasPanel) {
  const std::string text = "a line that runs off the canvas";
  const Pixels before = ScreenPixels();
  Dialog(text, OkX, 300, 300);
  Hover(470, 300);
  Place(470, 300, LeftButton);
  RunTool(text);
  const std::vector<ObjectRecord> expected = {
      StartColour,
      StartLineStyle,
      {KindText, 454, 284, static_cast<int16_t>(text.size()), 0},
      {KindTextChunk, 'a', ' ', 'l', 'i'},
      {KindTextChunk, 'n', 'e', ' ', 't'},
      {KindTextChunk, 'h', 'a', 't', ' '},
      {KindTextChunk, 'r', 'u', 'n', 's'},
      {KindTextChunk, ' ', 'o', 'f', 'f'},
      {KindTextChunk, ' ', 't', 'h', 'e'},
      {KindTextChunk, ' ', 'c', 'a', 'n'},
      {KindTextChunk, 'v', 'a', 's', 0},
      {KindTextChunk, 0, 0, 0, 0}};
  EXPECT_EQ(DrawingRecords(), expected);
  int ink, other;
  CountInk(470, 300, 499, 308, 15, ink, other);
  EXPECT_GT(ink, 0) << "the part inside the canvas is drawn";
  // Text drawn over the right frame line is inside the panel; the shadow and
  // the desktop beyond it are not.
  ExpectSameOutside(before, Canvas.CanvasLeft, Canvas.CanvasTop, Canvas.CanvasRight,
                    Canvas.CanvasBottom);
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}

}   // namespace
