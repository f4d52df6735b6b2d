// Creating and inserting icons through their real dialog: the keys as typed,
// the messages, and the drawing an insert leaves on the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_commands/canvas_repaint.h"
#include "dialogs/form_dialog.h"
#include "dialogs/form_lines.h"
#include "icon_mode/icon_commands.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "store/icon_library.h"
#include "store/object_list.h"
#include "tests/fixture/dialog_probe.h"
#include "tests/icon_mode/icon_mode_fixture.h"

namespace {

class IconCommandsTest : public IconModeTest {};

// The library holding one icon after another, each made from the drawing
// given: header, the drawing from its head on, end marker.
Records Library(const std::vector<std::pair<ObjectRecord, Records>>& icons) {
  // The head record comes first even when no icons are given, so the result can be compared
  // directly with ListRecords of the library list.
  Records records = {HeadRecord};
  for (const auto& [header, drawing] : icons) {
    records.push_back(header);
    records.insert(records.end(), drawing.begin(), drawing.end());
    records.push_back({KindIconEnd, 0, 0, 0, 0});
  }
  return records;
}

// Each line ends in a return, so the identity goes to the first field and the number to the
// second. The input is queued, which is why it is scripted before the command that reads it runs.
void TypeKeys(const char* identity, const char* number) {
  TypeLine(identity);
  TypeLine(number);
}

TEST_F(IconCommandsTest, BothAskForTheKeysUnderOneTitle) {
  Pixels expected;
  ClearFormLines();
  FormLines[0] = "Identity :";
  FormLines[1] = "Number   :";
  bool ok;
  CAPTURE_OPEN_SCREEN(FormDialog("Set icon Type and Number", FormLines, FormLines, ok), expected);
  // No keys or clicks are scripted, so each command is captured with its form freshly opened, and
  // a single differing letter in the title or a label would fail.
  for (void (*command)() : {CreateIconCommand, InsertIconCommand}) {
    Pixels shown;
    CAPTURE_OPEN_SCREEN(command(), shown);
    EXPECT_EQ(DifferingPixels(shown, expected), 0) << DescribeDifference(shown, expected);
  }
}

TEST_F(IconCommandsTest, CreatingAnIconTwiceAnnouncesItOnce) {
  RecordObject(KindLine, 40, 40, 100, 100);
  const Records first = ListRecords(DrawingListNumber);
  Pixels shown;
  CAPTURE_OPEN_SCREEN(
      {
        TypeKeys("-5", "1");
        ClickFormOk();
        CreateIconCommand();
      },
      shown);
  ExpectMessage(shown, "A new icon has been", "created in the group", "");

  const Pixels before = ScreenPixels();
  // The same keys again, now with a click for the message box, so that the command returns and the
  // library can be read.
  TypeKeys("-5", "1");
  ClickFormOk();
  ClickFine();
  CreateIconCommand();
  EXPECT_EQ(ListRecords(IconLibraryList), Library({{{-5, 1, 0, 0, 0}, first}}));

  RecordObject(KindBar, 100, 100, 20, 20);
  const Records second = ListRecords(DrawingListNumber);
  TypeKeys("-5", "1");
  ClickFormOk();
  // No box: one would wait for a press the script does not hold.
  CreateIconCommand();
  // There is still one header for -5, 1, now followed by the second drawing: creating under
  // existing keys replaces the icon and adds no other.
  EXPECT_EQ(ListRecords(IconLibraryList), Library({{{-5, 1, 0, 0, 0}, second}}));
  EXPECT_EQ(ListRecords(DrawingListNumber), second) << "the drawing is not changed";
  // The bar was recorded without a RepaintCanvas, so a replay by the command would bring it onto
  // the screen and show up here.
  EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0) << "nothing is redrawn";
}

TEST_F(IconCommandsTest, TheKeysAreTheTypedNumbersAsSignedWords) {
  struct Case {
    const char* identity;
    const char* number;
    int16_t key_identity, key_number;
  };
  // Values wrap to 16 bits: 70000 - 65536 = 4464, and 65535 becomes -1. A dollar sign starts a
  // hexadecimal number, so $1F is 31. Text that is no number gives 0, and so do an empty line and
  // "5 " with its trailing space.
  const Case cases[] = {
      {"70000", "1", 4464, 1}, {"-5", "65535", -5, -1}, {"abc", "", 0, 0},
      {"5 ", "2", 0, 2},       {"$1F", "-8", 31, -8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.identity << "\", \"" << c.number << "\"");
    // With the library emptied each icon is new, so the message box that ClickFine answers does
    // open, and the icon's header is record 1, right after the head.
    ClearList(IconLibraryList);
    TypeKeys(c.identity, c.number);
    ClickFormOk();
    ClickFine();
    CreateIconCommand();
    const Records library = ListRecords(IconLibraryList);
    ASSERT_GE(library.size(), 2u);
    EXPECT_EQ(library[1].Kind, c.key_identity);
    EXPECT_EQ(library[1].Operand1, c.key_number);
  }
}

TEST_F(IconCommandsTest, WithoutOkNothingIsCreatedOrInserted) {
  // The icon 1, 1 is made before the line is recorded. An insert that ignored the abort would
  // therefore lose the line from the drawing, and a create would add it to the library.
  ASSERT_FALSE(CreateIcon(IconLibraryList, 1, 1));
  RecordObject(KindLine, 40, 40, 100, 100);
  const Records drawing = ListRecords(DrawingListNumber);
  const Records library = ListRecords(IconLibraryList);
  const Pixels before = ScreenPixels();
  for (void (*command)() : {CreateIconCommand, InsertIconCommand}) {
    TypeKeys("1", "1");
    ClickFormAbort();
    command();
    EXPECT_EQ(ListRecords(DrawingListNumber), drawing);
    EXPECT_EQ(ListRecords(IconLibraryList), library);
    EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0);
  }
}

TEST_F(IconCommandsTest, InsertingAMissingIconSaysSoAndKeepsTheDrawing) {
  RecordObject(KindLine, 40, 40, 100, 100);
  // The icon stored is -5, 1 and the one asked for below is -5, 2, so a search that matched the
  // identity alone would wrongly find it.
  ASSERT_FALSE(CreateIcon(IconLibraryList, -5, 1));
  RecordObject(KindBar, 100, 100, 20, 20);
  RepaintCanvas();
  const Records drawing = ListRecords(DrawingListNumber);
  const Records library = ListRecords(IconLibraryList);
  const Pixels before = ScreenPixels();
  Pixels shown;
  CAPTURE_OPEN_SCREEN(
      {
        TypeKeys("-5", "2");
        ClickFormOk();
        InsertIconCommand();
      },
      shown);
  ExpectMessage(shown, "Icon not found", "oops!", "");
  TypeKeys("-5", "2");
  ClickFormOk();
  ClickFine();
  InsertIconCommand();
  EXPECT_EQ(ListRecords(DrawingListNumber), drawing);
  EXPECT_EQ(ListRecords(IconLibraryList), library);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0)
      << DescribeDifference(ScreenPixels(), before);
}

TEST_F(IconCommandsTest, InsertReplacesTheDrawingShowsItAndRecordsTheSettingsItDoesNotEndIn) {
  // The icon: a line in colour 2.
  RecordObject(KindColour, 2, 0, 0, 0);
  RecordObject(KindLine, 40, 40, 200, 40);
  const Records icon = ListRecords(DrawingListNumber);
  ASSERT_FALSE(CreateIcon(IconLibraryList, -5, 1));
  // A different drawing on the canvas, and colour 4 chosen.
  ClearList(DrawingListNumber);
  RecordObject(KindBar, 100, 100, 60, 40);
  RepaintCanvas();
  // The colour is set directly and no colour record is added to the drawing, so the one expected
  // at the end can only come from the insert.
  DrawingSettings.CurrentColour = 4;
  const Records library = ListRecords(IconLibraryList);

  TypeKeys("-5", "1");
  ClickFormOk();
  // No click for a message box is scripted, because an icon that is found is inserted without one.
  InsertIconCommand();
  EXPECT_EQ(ListRecords(DrawingListNumber)[0], HeadRecord);
  // The icon ends in colour 2: only the colour chosen is recorded after it.
  Records expected = icon;
  expected.push_back({KindColour, 4, 0, 0, 0});
  EXPECT_EQ(DrawingRecords(), expected);
  EXPECT_EQ(ListRecords(IconLibraryList), library);

  // The canvas shows the line and not the bar, and is the drawing's replay.
  EXPECT_TRUE(AllPixels(40, 40, 200, 40, 2)) << "the icon's line";
  // A bar's operands are a corner and a size, so 100, 100, 60, 40 reaches to 160, 140. A line's
  // are its two end points.
  EXPECT_FALSE(AllPixels(100, 100, 160, 140, 15)) << "the old bar is gone";
  ExpectCanvasIsItsReplay();

  // What is drawn next replays in the colour the user sees.
  RecordObject(KindBar, 300, 250, 40, 40);
  RepaintCanvas();
  // The bar record holds no colour and takes the last one recorded before it. Without the colour 4
  // record after the icon it would replay in the icon's colour 2.
  EXPECT_TRUE(AllPixels(300, 250, 340, 290, 4));
}

}   // namespace
