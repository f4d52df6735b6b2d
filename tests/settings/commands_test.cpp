// The menu's other settings commands, driven through their real dialogs:
// the two switches, the grid, undo, clear and font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/desktop_layout.h"
#include "desktop_commands/canvas_repaint.h"
#include "dialogs/form_dialog.h"
#include "dialogs/form_lines.h"
#include "dialogs/message_box.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "settings/colour_fill_command.h"
#include "settings/drawing_commands.h"
#include "settings/font_command.h"
#include "settings/grid_commands.h"
#include "settings/switch_commands.h"
#include "start_up/start_up.h"
#include "store/list_files.h"
#include "store/replay_state.h"
#include "tests/fixture/dialog_probe.h"
#include "tests/settings/settings_fixture.h"

namespace {

// The settings, the drawing and the script are shared by the whole program. A test that needs a
// fresh start for each of its cases therefore calls ScriptReset and StartUp, or runs SetUp again,
// inside its loop.
class CommandsTest : public SettingsTest {};

// One beep is 20 tones.
constexpr size_t BeepTones = 20;

// ---- The questions and titles the commands show.

struct QuestionCase {
  const char* name;
  void (*command)();
  // The lines as ConfirmBox takes them; an unused one is an empty string.
  const char* lines[3];
};

const QuestionCase Questions[] = {
    {"Fill shape", FillShapeCommand, {"Do you want solid", "shapes?", ""}},
    {"Sound", SoundCommand, {"Do you want sound ?", "", ""}},
    {"Show grid", ShowGridCommand, {"Do you want to see", "the gridlock?", ""}},
    {"Undo", UndoCommand, {"Are you sure", "you wish to undo", "the last object?"}},
    {"Clear screen", ClearScreenCommand, {"Are you sure", "you want to", "do this?"}},
};

// The expected picture comes from opening a ConfirmBox with the wanted lines, so text and layout
// are compared pixel by pixel without reading any text back. The comparison with the screen before
// guards against two captures that agree only because neither shows a box.
TEST_F(CommandsTest, EachQuestionShowsItsLines) {
  const Pixels before = ScreenPixels();
  for (const QuestionCase& q : Questions) {
    SCOPED_TRACE(q.name);
    Pixels shown, expected;
    CAPTURE_OPEN_SCREEN(q.command(), shown);
    bool answer;
    CAPTURE_OPEN_SCREEN(ConfirmBox(q.lines[0], q.lines[1], q.lines[2], answer), expected);
    EXPECT_GT(DifferingPixels(shown, before), 0) << "a box is open";
    EXPECT_EQ(DifferingPixels(shown, expected), 0) << DescribeDifference(shown, expected);
  }
}

// The form with its labels as FormDialog shows it while the first row is
// typed.
void OpenForm(const std::string& title, const std::vector<std::string>& labels, Pixels& frame) {
  // FormLines outlives a single form, so rows left by an earlier one are cleared before the labels
  // go in.
  ClearFormLines();
  for (size_t i = 0; i < labels.size(); ++i) FormLines[i] = labels[i];
  bool ok;
  CAPTURE_OPEN_SCREEN(FormDialog(title, FormLines, FormLines, ok), frame);
}

TEST_F(CommandsTest, SetGridShowsTheGridSizeInItsTitle) {
  EXPECT_EQ(GridTitle(), "current grid size 8");
  Pixels shown;
  CAPTURE_OPEN_SCREEN(SetGridCommand(), shown);
  Pixels expected;
  OpenForm("current grid size 8", {"Grid pixels: "}, expected);
  EXPECT_EQ(DifferingPixels(shown, expected), 0) << DescribeDifference(shown, expected);
}

TEST_F(CommandsTest, SetFontShowsFontAndPointInItsTitle) {
  EXPECT_EQ(FontTitle(), "Current - Font: 0 Point:1");
  Pixels shown;
  CAPTURE_OPEN_SCREEN(SetFontCommand(), shown);
  Pixels expected;
  OpenForm("Current - Font: 0 Point:1", {"Font : ", "Point: "}, expected);
  EXPECT_EQ(DifferingPixels(shown, expected), 0) << DescribeDifference(shown, expected);
}

// ---- The two switches.

struct SwitchCase {
  bool before;
  bool ok;
};
// Both earlier states meet both answers. The switch takes the answer itself, so Cancel means off
// and not "leave it": {true, false} ends with the switch off.
const SwitchCase Switches[] = {{false, true}, {true, true}, {true, false}, {false, false}};

TEST_F(CommandsTest, FillShapeTakesTheAnswer) {
  for (const SwitchCase& c : Switches) {
    SCOPED_TRACE(testing::Message() << "before " << c.before << ", ok " << c.ok);
    DrawingSettings.SolidShapes = c.before;
    const std::vector<ObjectRecord> records = DrawingRecords();
    // The click has to be scripted before the command runs, because the command does not return
    // until its box is answered, and a read beyond the script's end aborts the test.
    c.ok ? ClickConfirmOk() : ClickConfirmCancel();
    FillShapeCommand();
    EXPECT_EQ(DrawingSettings.SolidShapes, c.ok);
    EXPECT_EQ(DrawingRecords(), records) << "the switch is not recorded";
  }
}

TEST_F(CommandsTest, SoundTakesTheAnswerAndBeepsOnlyForOk) {
  for (const SwitchCase& c : Switches) {
    SCOPED_TRACE(testing::Message() << "before " << c.before << ", ok " << c.ok);
    // The reset forgets the tones of the case before, so the count below belongs to this command
    // alone.
    ScriptReset();
    StartUp();
    DrawingSettings.SoundOn = c.before;
    c.ok ? ClickConfirmOk() : ClickConfirmCancel();
    SoundCommand();
    EXPECT_EQ(DrawingSettings.SoundOn, c.ok);
    // The beep follows the new setting, not the old one: turning sound on from off gives the 20
    // tones, and turning it off from on gives none.
    EXPECT_EQ(ScriptTones().size(), c.ok ? BeepTones : 0u);
  }
}

// ---- Set grid.

TEST_F(CommandsTest, SetGridAbortKeepsGridAndSnap) {
  for (bool snap : {false, true}) {
    SCOPED_TRACE(testing::Message() << "snap " << snap);
    DrawingSettings.GridSnap = snap;
    // A valid number is typed in full before the abort, so keeping 8 shows that the typed text is
    // thrown away and not merely missing.
    ScriptKeys("16\r");
    ClickFormAbort();
    SetGridCommand();
    EXPECT_EQ(DrawingSettings.GridSize, 8);
    EXPECT_EQ(DrawingSettings.GridSnap, snap);
  }
}

TEST_F(CommandsTest, SetGridOkTakesTheTypedNumberAndSnaps) {
  struct Case {
    const char* keys;
    uint16_t grid;
  };
  // A leading blank is skipped, but a trailing blank or a letter spoils the number and gives 0, as
  // does typing nothing. A dollar sign starts a hexadecimal number, so $1F is 16 + 15 = 31. A
  // negative number wraps to 16 bits: 65536 - 8 = 65528.
  const Case cases[] = {
      {"\r", 0},  {"16\r", 16},    {" 16\r", 16}, {"16 \r", 0},
      {"x\r", 0}, {"-8\r", 65528}, {"$1F\r", 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed " << testing::PrintToString(std::string(c.keys)));
    ScriptReset();
    StartUp();
    ScriptKeys(c.keys);
    ClickFormOk();
    SetGridCommand();
    EXPECT_EQ(DrawingSettings.GridSize, c.grid);
    // OK turns snapping on whatever was typed, even when the grid becomes 0.
    EXPECT_TRUE(DrawingSettings.GridSnap);
    EXPECT_EQ(GridTitle(), "current grid size " + std::to_string(c.grid));
    // A key left over would be read by whatever asks for a key next, so the form must use up its
    // Enter too.
    EXPECT_EQ(ScriptKeysLeft(), 0u);
  }
}

TEST_F(CommandsTest, NegativeGridShowsAsItsWordInTheNextTitle) {
  ScriptKeys("-8\r");
  ClickFormOk();
  SetGridCommand();
  ASSERT_EQ(DrawingSettings.GridSize, 65528);
  Pixels shown;
  CAPTURE_OPEN_SCREEN(SetGridCommand(), shown);
  Pixels expected;
  OpenForm("current grid size 65528", {"Grid pixels: "}, expected);
  EXPECT_EQ(DifferingPixels(shown, expected), 0) << DescribeDifference(shown, expected);
}

// ---- Grid lines.

// The frame before with dotted colour-0 grid lines at the given positions:
// vertical ones over the canvas's height, horizontal ones over its width,
// each dotted from its top or left end (two pixels on, two off).
Pixels WithGridLines(const Pixels& before, const std::vector<int>& xs, const std::vector<int>& ys) {
  Pixels frame = before;
  // The frame is stored row by row, so a pixel's index is y * ScreenWidth + x.
  auto plot = [&frame](int x, int y) { frame[static_cast<size_t>(y) * ScreenWidth + x] = 0; };
  // The dots are counted from the line's own end: y = 16 and 17 are drawn, 18 and 19 are left, 20
  // and 21 are drawn. Where two lines cross, a pixel is drawn if either line draws it.
  for (int x : xs)
    for (int y = 16; y <= 390; ++y)
      if ((y - 16) % 4 < 2) plot(x, y);
  for (int y : ys)
    for (int x = 16; x <= 500; ++x)
      if ((x - 16) % 4 < 2) plot(x, y);
  return frame;
}

// The last value is included when a step lands on it: 16 + 68 * 7 = 492 ends the run for (16, 7,
// 492). The step must be above 0, or the loop would not end.
std::vector<int> Positions(int first, int step, int last) {
  std::vector<int> run;
  for (int v = first; v <= last; v += step) run.push_back(v);
  return run;
}

TEST_F(CommandsTest, ShowGridDrawsDottedLinesInTheConfirmBoxColour) {
  // Taken before the box opens, so the comparison also shows that the closed box leaves nothing
  // behind.
  const Pixels before = ScreenPixels();
  ClickConfirmOk();
  ShowGridCommand();
  // x = 16 ... 488 and y = 16 ... 376: none on the right or bottom frame
  // line, nor at x = 496 or y = 384.
  const Pixels expected = WithGridLines(before, Positions(16, 8, 488), Positions(16, 8, 376));
  EXPECT_EQ(DifferingPixels(ScreenPixels(), expected), 0)
      << DescribeDifference(ScreenPixels(), expected);
  EXPECT_EQ(DesktopLayout.TextColour, 0);
  // The grid is dotted, but the line settings are part of the graphics state that later drawing
  // uses, so the command has to leave them solid and of normal width.
  LineSettingsType line;
  GetLineSettings(line);
  EXPECT_EQ(line.style, SolidLn);
  EXPECT_EQ(line.thickness, NormWidth);
  EXPECT_TRUE(MouseCursorShown());
}

TEST_F(CommandsTest, GridLinesStopBelowTheWholeGridsInTheCanvas) {
  struct Case {
    uint16_t grid;
    std::vector<int> xs, ys;
  };
  // The bounds work out as 500 and 390 divided by the grid in whole numbers and multiplied back.
  // For 7 that is 71 * 7 = 497 and 55 * 7 = 385. Lines start at 16 and stay below the bound, so x
  // ends at 492, as 499 is past 497, and y ends at 380, as 387 is past 385. A grid of 65528 goes
  // into neither, which makes both bounds 0.
  const Case cases[] = {
      {8, Positions(16, 8, 488), Positions(16, 8, 376)},
      // Bounds 497 and 385.
      {7, Positions(16, 7, 492), Positions(16, 7, 380)},
      // Bounds 500 and 300.
      {100, {16, 116, 216, 316, 416}, {16, 116, 216}},
      // Bounds 500 and 250.
      {250, {16, 266}, {16}},
      // "-8": both bounds 0, and the first line of each direction is always
      // drawn.
      {65528, {16}, {16}},
      // No grid.
      {0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "grid " << c.grid);
    // Wipes the lines of the case before; the picture kept for comparison must be taken after this
    // and before the new lines.
    RepaintCanvas();
    const Pixels before = ScreenPixels();
    DrawingSettings.GridSize = c.grid;
    // DrawGridLines draws in the current colour. No confirm box has set it here, so the test does.
    SetColor(0);
    DrawGridLines();
    const Pixels expected = WithGridLines(before, c.xs, c.ys);
    EXPECT_EQ(DifferingPixels(ScreenPixels(), expected), 0)
        << DescribeDifference(ScreenPixels(), expected);
  }
}

// Zero is a value the user can reach, since Set grid gives it for an empty or invalid entry, so
// Show grid has to cope with it.
TEST_F(CommandsTest, ShowGridWithGridZeroDrawsNothing) {
  DrawingSettings.GridSize = 0;
  const Pixels before = ScreenPixels();
  ClickConfirmOk();
  ShowGridCommand();
  EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0)
      << DescribeDifference(ScreenPixels(), before);
  EXPECT_TRUE(MouseCursorShown());
}

TEST_F(CommandsTest, ShowGridCancelRepaintsTheCanvasWithoutTheLines) {
  // A recorded object gives the repaint something to bring back, so a canvas that was merely
  // blanked would not pass.
  RecordObject(KindLine, 40, 40, 300, 200);
  RepaintCanvas();
  const Pixels drawing = ScreenPixels();
  ClickConfirmOk();
  ShowGridCommand();
  ASSERT_GT(DifferingPixels(ScreenPixels(), drawing), 0) << "the grid is shown";
  // The grid lines are not part of the drawing's records, so a repaint from the records is enough
  // to remove them.
  ClickConfirmCancel();
  ShowGridCommand();
  EXPECT_EQ(DifferingPixels(ScreenPixels(), drawing), 0)
      << DescribeDifference(ScreenPixels(), drawing);
}

TEST_F(CommandsTest, SetGridOkRepaintsTheCanvasAbortLeavesIt) {
  ClickConfirmOk();
  ShowGridCommand();
  const Pixels with_grid = ScreenPixels();
  ScriptKeys("16\r");
  ClickFormAbort();
  SetGridCommand();
  EXPECT_EQ(DifferingPixels(ScreenPixels(), with_grid), 0) << "abort leaves the grid shown";

  // The second half starts afresh because the grid is still on the screen, and the empty canvas
  // has to be captured without it.
  ScriptReset();
  StartUp();
  const Pixels empty = ScreenPixels();
  ClickConfirmOk();
  ShowGridCommand();
  ScriptKeys("16\r");
  ClickFormOk();
  SetGridCommand();
  EXPECT_EQ(DifferingPixels(ScreenPixels(), empty), 0) << DescribeDifference(ScreenPixels(), empty);
}

// ---- Undo and clear.

TEST_F(CommandsTest, UndoOkRemovesTheLastObjectAndRepaints) {
  const Pixels empty = ScreenPixels();
  const std::vector<ObjectRecord> records = DrawingRecords();
  RecordObject(KindBar, 100, 100, 60, 40);
  // The bar reaches the screen through the repaint, which replays the drawing's records.
  RepaintCanvas();
  ASSERT_GT(DifferingPixels(ScreenPixels(), empty), 0) << "the bar is drawn";
  ClickConfirmOk();
  UndoCommand();
  EXPECT_EQ(DrawingRecords(), records);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), empty), 0) << DescribeDifference(ScreenPixels(), empty);
  EXPECT_TRUE(MouseCursorShown());
}

TEST_F(CommandsTest, UndoRemovesSettingRecordsToo) {
  // A fresh drawing: the start-up line style, then the colour, then nothing.
  ClickConfirmOk();
  UndoCommand();
  EXPECT_EQ(DrawingRecords(), (std::vector<ObjectRecord>{{KindColour, 15, 1, 0, 0}}));
  ClickConfirmOk();
  UndoCommand();
  EXPECT_TRUE(DrawingRecords().empty());
  // The list is already empty here, so this undo must be accepted and change nothing.
  ClickConfirmOk();
  UndoCommand();
  EXPECT_TRUE(DrawingRecords().empty());
}

TEST_F(CommandsTest, UndoCancelDoesNothing) {
  RecordObject(KindBar, 100, 100, 60, 40);
  RepaintCanvas();
  const Pixels drawing = ScreenPixels();
  const std::vector<ObjectRecord> records = DrawingRecords();
  ClickConfirmCancel();
  UndoCommand();
  EXPECT_EQ(DrawingRecords(), records);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), drawing), 0)
      << DescribeDifference(ScreenPixels(), drawing);
}

TEST_F(CommandsTest, UndoingASettingRecordUndoesTheSetting) {
  // Colour 4 from the panel, then undone: what is drawn next is drawn, and
  // replays, in the colour the drawing is back to.
  NewPress(PanelX() + 130, PanelY() + 30);
  ColourFillCommand();
  // Makes sure that the scripted press really hit colour 4; otherwise the return to 15 below would
  // prove nothing.
  ASSERT_EQ(DrawingSettings.CurrentColour, 4);
  ClickConfirmOk();
  UndoCommand();
  EXPECT_EQ(DrawingRecords(), (std::vector<ObjectRecord>{StartColour, StartLineStyle}));
  // Dropping the record is not enough: the settings in force must go back to what the remaining
  // records give, or the next object would be drawn in 4 and replayed in 15.
  EXPECT_EQ(DrawingSettings.CurrentColour, 15);
  EXPECT_EQ(DrawingSettings.FillPattern, SolidFill);
  EXPECT_EQ(DrawingSettings.LineStyle, SolidLn);
  EXPECT_EQ(DrawingSettings.LineThickness, NormWidth);
}

TEST_F(CommandsTest, ClearOkLeavesOnlyTheSettingsInForceThatAnEmptyDrawingLacks) {
  const Pixels empty = ScreenPixels();
  DrawingSettingsRecord& s = DrawingSettings;
  // The settings are changed directly and only the colour gets a record, so the records expected
  // after the clear must come from the settings in force and not from the old list.
  s.CurrentColour = 4;
  s.FillPattern = 3;
  s.LineStyle = 2;
  s.LineThickness = ThickWidth;
  s.FontNumber = 2;
  s.PointSize = 5;
  RecordObject(KindColour, 4, 0, 0, 0);
  RecordObject(KindBar, 100, 100, 60, 40);
  RecordObject(KindText, 50, 300, 0, 0, "hello");
  RepaintCanvas();
  ClickConfirmOk();
  ClearScreenCommand();
  // One record for each setting that differs from an empty drawing's, in a fixed order: colour,
  // fill pattern, line style, font, size. Line style and thickness share a record, so {2, 3} is
  // style 2 with ThickWidth.
  const std::vector<ObjectRecord> expected = {
      {KindColour, 4, 0, 0, 0}, {KindFillPattern, 3, 0, 0, 0}, {KindLineStyle, 2, 3, 0, 0},
      {KindFont, 2, 0, 0, 0},   {KindCharSize, 5, 0, 0, 0},
  };
  EXPECT_EQ(DrawingRecords(), expected);
  // The tail is checked by itself, because a list can read correctly from its head while its tail
  // still points at a removed record.
  EXPECT_EQ(DrawingList.Tail->Record, expected.back());
  // The records that are left only set things and draw nothing, so the canvas looks empty though
  // the list is not.
  EXPECT_EQ(DifferingPixels(ScreenPixels(), empty), 0) << DescribeDifference(ScreenPixels(), empty);
  EXPECT_EQ(s.CurrentColour, 4);
  EXPECT_EQ(s.FontNumber, 2);
  EXPECT_TRUE(MouseCursorShown());

  // In the settings an empty drawing replays in, nothing but the head is
  // left; in a thick line alone, one line style record.
  for (uint16_t thickness : {NormWidth, ThickWidth}) {
    SCOPED_TRACE(testing::Message() << "thickness " << thickness);
    // Run again by hand, so that neither the settings above nor those of the first round reach
    // this one.
    SetUp();
    DrawingSettings.LineThickness = thickness;
    RecordObject(KindBar, 100, 100, 60, 40);
    ClickConfirmOk();
    ClearScreenCommand();
    std::vector<ObjectRecord> left;
    // Thickness alone is enough to need a record, and that record carries the unchanged style with
    // it. With normal width the list ends up empty, without even the two records a fresh drawing
    // starts with.
    if (thickness == ThickWidth) left.push_back({KindLineStyle, SolidLn, ThickWidth, 0, 0});
    EXPECT_EQ(DrawingRecords(), left);
    ExpectCanvasIsItsReplay();
  }
}

TEST_F(CommandsTest, ClearCancelDoesNothing) {
  RecordObject(KindBar, 100, 100, 60, 40);
  RepaintCanvas();
  const Pixels drawing = ScreenPixels();
  const std::vector<ObjectRecord> records = DrawingRecords();
  ClickConfirmCancel();
  ClearScreenCommand();
  EXPECT_EQ(DrawingRecords(), records);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), drawing), 0)
      << DescribeDifference(ScreenPixels(), drawing);
}

// The bar recorded at screen (100, 100), 60 x 40, replayed over
// (100, 100)-(160, 140).
bool BarShowsIn(uint8_t colour) { return AllPixels(100, 100, 160, 140, colour); }

TEST_F(CommandsTest, ObjectDrawnAfterAClearKeepsTheColourInForce) {
  // Colour 4 from the panel, then a clear.
  NewPress(PanelX() + 130, PanelY() + 30);
  ColourFillCommand();
  ASSERT_EQ(DrawingSettings.CurrentColour, 4);
  ClickConfirmOk();
  ClearScreenCommand();
  RecordObject(KindBar, 100, 100, 60, 40);
  RepaintCanvas();
  EXPECT_TRUE(BarShowsIn(4)) << "after a repaint";

  const std::string path = testing::TempDir() + "settings_clear_drawing.dat";
  ASSERT_EQ(SaveList(DrawingListNumber, path), FileDone) << path;
  // The new session starts in colour 15, so the 4 checked below can come only from a record that
  // the clear left and the file carried.
  ScriptReset();
  StartUp();
  ASSERT_EQ(LoadList(DrawingListNumber, path), FileDone) << path;
  RepaintCanvas();
  EXPECT_TRUE(BarShowsIn(4)) << "after saving and loading in a fresh session";
}

// ---- Set font.

TEST_F(CommandsTest, SetFontOkSetsAndRecordsFontThenSize) {
  struct Case {
    const char* keys;
    uint16_t font, point;
  };
  // Unchanged values are recorded too; nothing typed gives 0.
  const Case cases[] = {{"2\r3\r", 2, 3},
                        {"2\r3\r", 2, 3},
                        {"0\r1\r", 0, 1},
                        {"\r\r", 0, 0},
                        {"-1\r70000\r", 65535, 4464}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed " << testing::PrintToString(std::string(c.keys)));
    // The cases run on in one drawing without a reset, so each expects the records so far plus its
    // own two, even when the values are the same as before.
    std::vector<ObjectRecord> expected = DrawingRecords();
    // A record's fields are signed 16-bit numbers while the setting is unsigned: 65535 is recorded
    // as -1, the same 16 bits. A size of 70000 has already wrapped to 70000 - 65536 = 4464.
    expected.push_back({KindFont, static_cast<int16_t>(c.font), 0, 0, 0});
    expected.push_back({KindCharSize, static_cast<int16_t>(c.point), 0, 0, 0});
    ScriptKeys(c.keys);
    ClickFormOk();
    SetFontCommand();
    EXPECT_EQ(DrawingSettings.FontNumber, c.font);
    EXPECT_EQ(DrawingSettings.PointSize, c.point);
    EXPECT_EQ(DrawingRecords(), expected);
    EXPECT_EQ(FontTitle(),
              "Current - Font: " + std::to_string(c.font) + " Point:" + std::to_string(c.point));
  }
}

TEST_F(CommandsTest, SetFontRecordsWhatTheReplayAppliesAsTheTextToolDraws) {
  struct Case {
    const char* keys;
    uint16_t font, point;
  };
  // Sizes and fonts beyond the replay's range limits (16000 and above, -100
  // and below), and within them.
  const Case cases[] = {{"2\r60000\r", 2, 60000},
                        {"2\r-200\r", 2, 65336},
                        {"20000\r3\r", 20000, 3},
                        {"-5\r-5\r", 65531, 65531},
                        {"3\r5\r", 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed " << testing::PrintToString(std::string(c.keys)));
    ScriptKeys(c.keys);
    ClickFormOk();
    SetFontCommand();
    EXPECT_EQ(DrawingSettings.FontNumber, c.font) << "taken as typed";
    EXPECT_EQ(DrawingSettings.PointSize, c.point) << "taken as typed";
    // The style the text tool draws in now, and the one the replay reaches.
    SetTextStyle(DrawingSettings.FontNumber, HorizDir, DrawingSettings.PointSize);
    TextSettingsType drawn, replayed;
    // Read before the repaint, since the graphics library keeps a single text style and the second
    // SetTextStyle replaces it. Comparing what the library reports, and not the numbers passed in,
    // allows different numbers that end in the same style.
    GetTextSettings(drawn);
    RepaintCanvas();
    SetTextStyle(static_cast<uint16_t>(ReplayState.Font), HorizDir,
                 static_cast<uint16_t>(ReplayState.CharSize));
    GetTextSettings(replayed);
    EXPECT_EQ(replayed.font, drawn.font);
    EXPECT_EQ(replayed.char_size, drawn.char_size);
  }
}

TEST_F(CommandsTest, ATypedFontOrSizeStaysAfterAnUndoThatLeavesItsRecord) {
  struct Case {
    const char* keys;
    bool undo_the_size;     // else a bar drawn after the font is undone
    uint16_t font, point;   // in force after the undo
  };
  const Case cases[] = {
      {"20000\r60000\r", false, 20000, 60000},
      {"20000\r3\r", true, 20000, 1},   // the size's record gone: the size the drawing had
      {"2\r60000\r", true, 2, 1},
      {"-5\r-200\r", false, 65531, 65336},
      {"3\r5\r", false, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "typed " << testing::PrintToString(std::string(c.keys)));
    // Each case needs the starting size of 1, because that is what undoing the size's record has
    // to bring back.
    SetUp();
    ScriptKeys(c.keys);
    ClickFormOk();
    SetFontCommand();
    // Undo takes the last record. Without the bar that is the size, the second of the two that Set
    // font adds; with the bar, both font records stay.
    if (!c.undo_the_size) RecordObject(KindBar, 100, 100, 60, 40);
    ClickConfirmOk();
    UndoCommand();
    // The font's record remains in each case, so the number must stay as typed: 20000 is not cut
    // down to the replay's limit, and -5 still reads as 65531.
    EXPECT_EQ(DrawingSettings.FontNumber, c.font);
    EXPECT_EQ(DrawingSettings.PointSize, c.point);
    EXPECT_EQ(FontTitle(),
              "Current - Font: " + std::to_string(c.font) + " Point:" + std::to_string(c.point));
  }
}

TEST_F(CommandsTest, SetFontAbortChangesAndRecordsNothing) {
  const std::vector<ObjectRecord> records = DrawingRecords();
  // Both rows are filled in before the abort, so the test covers complete input being dropped,
  // with no record added for either value.
  ScriptKeys("3\r4\r");
  ClickFormAbort();
  SetFontCommand();
  EXPECT_EQ(DrawingSettings.FontNumber, 0);
  EXPECT_EQ(DrawingSettings.PointSize, 1);
  EXPECT_EQ(DrawingRecords(), records);
}

}   // namespace
