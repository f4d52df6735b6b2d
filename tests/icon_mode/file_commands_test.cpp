// The file commands of icon mode through their real dialogs: the names they
// take and refuse, the drawing and the library saved and loaded byte for
// byte, and every failing load and save, which shows why, changes nothing
// and lets the next command run.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/desktop_layout.h"
#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "icon_mode/file_commands.h"
#include "icon_mode/icon_mode.h"
#include "platform/files/files_in_use.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "start_up/start_up.h"
#include "store/icon_library.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "tests/fixture/dialog_probe.h"
#include "tests/icon_mode/icon_mode_fixture.h"

namespace fs = std::filesystem;

namespace {

class FileCommandsTest : public IconModeTest {
 protected:
  // A line, a bar and a text on the canvas, and one icon in the library.
  void DrawAndStore() {
    RecordObject(KindLine, 40, 40, 300, 200);
    RecordObject(KindBar, 100, 250, 60, 40);
    RecordObject(KindText, 50, 300, 0, 0, "hello");
    ASSERT_FALSE(CreateIcon(IconLibraryList, -5, 1));
    RepaintCanvas();
  }
};

const char* ListName(bool library) { return library ? "library" : "drawing"; }
int ListOf(bool library) { return library ? IconLibraryList : DrawingListNumber; }

// ---- Names.

TEST_F(FileCommandsTest, ANameOfElevenCharactersIsSaved) {
  DrawAndStore();
  for (bool library : {false, true}) {
    SCOPED_TRACE(ListName(library));
    const std::string name = library ? "librery.dat" : "drawing.dat";
    TypeLine(name);
    ClickFormOk();
    SaveFileCommand(library);
    EXPECT_EQ(FileBytes(name), RecordBytes(ListRecords(ListOf(library))));
  }
}

TEST_F(FileCommandsTest, ANameOfTwelveCharactersIsRefusedAlsoAfterAbort) {
  DrawAndStore();
  const std::vector<std::string> files = FolderContents(".");
  for (bool library : {false, true}) {
    for (bool abort : {false, true}) {
      SCOPED_TRACE(testing::Message() << ListName(library) << (abort ? ", abort" : ", ok"));
      Pixels shown;
      CAPTURE_OPEN_SCREEN(
          {
            TypeLine("abcdefgh.dat");
            abort ? ClickFormAbort() : ClickFormOk();
            SaveFileCommand(library);
          },
          shown);
      ExpectMessage(shown, "Invalid filename", "asshole", "");

      const Pixels before = ScreenPixels();
      TypeLine("abcdefgh.dat");
      abort ? ClickFormAbort() : ClickFormOk();
      ClickFine();
      SaveFileCommand(library);
      EXPECT_EQ(FolderContents("."), files) << "nothing is written";
      EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0) << "the box is gone";
    }
  }
}

TEST_F(FileCommandsTest, AbortOnSaveWithAGoodNameSavesNothingAndShowsNothing) {
  const std::vector<std::string> files = FolderContents(".");
  const Pixels before = ScreenPixels();
  for (bool library : {false, true}) {
    SCOPED_TRACE(ListName(library));
    TypeLine("abc.dat");
    ClickFormAbort();
    // A box shown now would wait for a press the script does not hold.
    SaveFileCommand(library);
    EXPECT_EQ(FolderContents("."), files);
    EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0);
  }
}

TEST_F(FileCommandsTest, ATwelveCharacterNameIsRefusedOnLoad) {
  DrawAndStore();
  // A file of that name exists: it is not read.
  WriteFile("abcdefgh.dat", RecordBytes({HeadRecord, {KindLine, 1, 2, 3, 4}}));
  const Records drawing = ListRecords(DrawingListNumber);
  const Records library_records = ListRecords(IconLibraryList);
  for (bool library : {false, true}) {
    SCOPED_TRACE(ListName(library));
    Pixels shown;
    CAPTURE_OPEN_SCREEN(
        {
          TypeLine("abcdefgh.dat");
          ClickFormOk();
          LoadFileCommand(library);
        },
        shown);
    ExpectMessage(shown, "Invalid filename", "asshole", "");
    TypeLine("abcdefgh.dat");
    ClickFormOk();
    ClickFine();
    LoadFileCommand(library);
    EXPECT_EQ(ListRecords(DrawingListNumber), drawing);
    EXPECT_EQ(ListRecords(IconLibraryList), library_records);
  }
}

TEST_F(FileCommandsTest, AbortOnLoadEndsTheCommandWithNothingShown) {
  DrawAndStore();
  WriteFile("other.dat", RecordBytes({HeadRecord, {KindLine, 1, 2, 3, 4}}));
  const Records drawing = ListRecords(DrawingListNumber);
  const Records library_records = ListRecords(IconLibraryList);
  const Pixels before = ScreenPixels();
  for (bool library : {false, true}) {
    for (const char* name : {"other.dat", "abcdefgh.dat"}) {
      SCOPED_TRACE(testing::Message() << ListName(library) << ", " << name);
      TypeLine(name);
      ClickFormAbort();
      // A box shown now would wait for a press the script does not hold.
      LoadFileCommand(library);
      EXPECT_EQ(ListRecords(DrawingListNumber), drawing);
      EXPECT_EQ(ListRecords(IconLibraryList), library_records);
      EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0);
    }
  }
}

// ---- Round trips.

TEST_F(FileCommandsTest, AFreshDrawingSavesAsItsThreeRecords) {
  TypeLine("fresh.dat");
  ClickFormOk();
  SaveFileCommand(false);
  EXPECT_EQ(FileBytes("fresh.dat"), RecordBytes({HeadRecord, StartColour, StartLineStyle}));
  EXPECT_EQ(FileBytes("fresh.dat").size(), 30u);
}

TEST_F(FileCommandsTest, SavingTheDrawingWritesEveryRecordFromItsHead) {
  DrawAndStore();
  const Records records = ListRecords(DrawingListNumber);
  // Head, two start-up settings, line, bar, text and its three chunks.
  ASSERT_EQ(records.size(), 9u);
  TypeLine("d.dat");
  ClickFormOk();
  SaveFileCommand(false);
  EXPECT_EQ(FileBytes("d.dat"), RecordBytes(records));
  EXPECT_EQ(ListRecords(DrawingListNumber), records) << "saving changes nothing";
}

TEST_F(FileCommandsTest, EveryFailureMessageFitsItsBoxWhole) {
  // Each line of the box as a failed load or save shows it, with the longest
  // name a file may have: its last character is on the screen, which it is
  // not when the box cuts the line at its edge.
  const FileResult failures[] = {FileNoSuchList,   FileNotFound,    FileCannotOpen,
                                 FileEmpty,        FileBadLength,   FileReadFailed,
                                 FileCannotCreate, FileWriteFailed, FileInUseByProgram,
                                 FileNotRegular,   FileNoRoom};
  const std::string name = "abcdefghijk";
  for (const char* title : {"Cannot load file", "Cannot save file"}) {
    for (FileResult failure : failures) {
      const std::string lines[3] = {title, name, FileResultText(failure)};
      SCOPED_TRACE(lines[2]);
      Pixels whole;
      OpenMessageBox(lines[0], lines[1], lines[2], whole);
      for (int i = 0; i < 3; ++i) {
        std::string shorter[3] = {lines[0], lines[1], lines[2]};
        shorter[i].pop_back();
        Pixels cut;
        OpenMessageBox(shorter[0], shorter[1], shorter[2], cut);
        EXPECT_NE(DifferingPixels(whole, cut), 0)
            << "line " << i + 1 << " \"" << lines[i] << "\" loses its last character";
      }
    }
  }
}

TEST_F(FileCommandsTest, ALoadedDrawingGetsTheSettingsInForceItDoesNotEndIn) {
  const Records file = {{KindColour, 2, 0, 0, 0},
                        {KindLineStyle, 1, 3, 0, 0},
                        {KindFont, 3, 0, 0, 0},
                        {KindLine, 20, 20, 200, 100},
                        {KindBar, 100, 150, 50, 30}};
  struct LoadCase {
    const char* name;
    uint16_t colour, fill, style, thickness, font, size;
    Records appended;
  };
  const LoadCase cases[] = {
      {"the settings the file ends in", 2, 1, 1, 3, 3, 1, {}},
      {"another colour and size",
       4,
       1,
       1,
       3,
       3,
       5,
       {{KindColour, 4, 0, 0, 0}, {KindCharSize, 5, 0, 0, 0}}},
      {"another thickness alone", 2, 1, 1, 1, 3, 1, {{KindLineStyle, 1, 1, 0, 0}}},
      {"another fill and font",
       2,
       7,
       1,
       3,
       0,
       1,
       {{KindFillPattern, 7, 0, 0, 0}, {KindFont, 0, 0, 0, 0}}},
      {"a font past the recorded range", 2, 1, 1, 3, 20000, 1, {{KindFont, 15999, 0, 0, 0}}},
      {"every setting other",
       9,
       4,
       2,
       1,
       5,
       2,
       {{KindColour, 9, 0, 0, 0},
        {KindFillPattern, 4, 0, 0, 0},
        {KindLineStyle, 2, 1, 0, 0},
        {KindFont, 5, 0, 0, 0},
        {KindCharSize, 2, 0, 0, 0}}},
  };
  Records with_head = {HeadRecord};
  with_head.insert(with_head.end(), file.begin(), file.end());
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SessionTest::SetUp();   // a fresh session in the same folder
    WriteFile("in.dat", RecordBytes(with_head));
    DrawingSettingsRecord& s = DrawingSettings;
    s.CurrentColour = c.colour;
    s.FillPattern = c.fill;
    s.LineStyle = c.style;
    s.LineThickness = c.thickness;
    s.FontNumber = c.font;
    s.PointSize = c.size;
    TypeLine("in.dat");
    ClickFormOk();
    LoadFileCommand(false);
    Records expected = file;
    expected.insert(expected.end(), c.appended.begin(), c.appended.end());
    EXPECT_EQ(DrawingRecords(), expected);
    EXPECT_EQ(s.FontNumber, c.font) << "the settings in force stay";
    ExpectCanvasIsItsReplay();
  }
}

TEST_F(FileCommandsTest, ASavedDrawingLoadsAndSavesAsTheSameBytes) {
  // Drawn in colour 4 and a dashed thick line, and saved; then loaded and
  // saved again three times, each time under a new name.
  DrawingSettings.CurrentColour = 4;
  RecordObject(KindColour, 4, 0, 0, 0);
  DrawingSettings.LineStyle = DashedLn;
  DrawingSettings.LineThickness = ThickWidth;
  RecordObject(KindLineStyle, DashedLn, ThickWidth, 0, 0);
  RecordObject(KindLine, 20, 20, 200, 100);
  TypeLine("a.dat");
  ClickFormOk();
  SaveFileCommand(false);
  const Bytes saved = FileBytes("a.dat");
  ASSERT_EQ(saved.size(), 60u);   // the start-up records, two settings and the line
  std::string name = "a.dat";
  for (const char* next : {"b.dat", "c.dat", "d.dat"}) {
    SCOPED_TRACE(next);
    TypeLine(name);
    ClickFormOk();
    LoadFileCommand(false);
    TypeLine(next);
    ClickFormOk();
    SaveFileCommand(false);
    EXPECT_EQ(FileBytes(next), saved);
    name = next;
  }
  // A fresh session's settings are what a fresh drawing ends in: its file
  // too comes back as it was.
  SessionTest::SetUp();   // a fresh session in the same folder
  TypeLine("fresh.dat");
  ClickFormOk();
  SaveFileCommand(false);
  TypeLine("fresh.dat");
  ClickFormOk();
  LoadFileCommand(false);
  TypeLine("again.dat");
  ClickFormOk();
  SaveFileCommand(false);
  EXPECT_EQ(FileBytes("again.dat"), FileBytes("fresh.dat"));
  EXPECT_EQ(FileBytes("again.dat").size(), 30u);
}

TEST_F(FileCommandsTest, ALoadedDrawingKeepsItsNegativeRecordsAndReplaysWhatIsDrawnNext) {
  // The file's drawing ends in colour 2; the user has chosen colour 4.
  WriteFile("in.dat", RecordBytes({HeadRecord,
                                   {KindColour, 2, 0, 0, 0},
                                   {KindLine, 20, 20, 200, 100},
                                   {KindBar, 100, 150, 50, 30}}));
  DrawingSettings.CurrentColour = 4;
  const Records library_records = ListRecords(IconLibraryList);
  TypeLine("in.dat");
  ClickFormOk();
  LoadFileCommand(false);
  EXPECT_EQ(ListRecords(DrawingListNumber)[0], HeadRecord);
  EXPECT_EQ(ListRecords(IconLibraryList), library_records);

  // The canvas shows the loaded drawing and nothing else.
  EXPECT_TRUE(AllPixels(116, 166, 166, 196, 2)) << "the bar in the file's colour";
  ExpectCanvasIsItsReplay();

  // What is drawn next replays in the colour the user sees.
  RecordObject(KindBar, 300, 250, 40, 40);
  RepaintCanvas();
  EXPECT_TRUE(AllPixels(300, 250, 340, 290, 4));
}

TEST_F(FileCommandsTest, ALibraryWhoseIconsChangeWhereTheDrawingEndsGetsTheSettingsRecorded) {
  // The drawing refers to icon (-5, 1), not yet in the library: it ends in
  // the colour in force. The library's icon ends in colour 2.
  RecordObject(KindIconRef0, 100, 100, -5, 1);
  RepaintCanvas();
  WriteFile("lib.dat", RecordBytes({HeadRecord,
                                    {-5, 1, 0, 0, 0},
                                    {KindColour, 2, 0, 0, 0},
                                    {KindLine, 0, 0, 40, 0},
                                    {KindIconEnd, 0, 0, 0, 0}}));
  const Records drawn = DrawingRecords();
  TypeLine("lib.dat");
  ClickFormOk();
  LoadFileCommand(true);
  Records expected = drawn;
  expected.push_back({KindColour, 15, 0, 0, 0});
  EXPECT_EQ(DrawingRecords(), expected);
  ExpectCanvasIsItsReplay();

  // Loaded again, the drawing already ends in the colour in force.
  TypeLine("lib.dat");
  ClickFormOk();
  LoadFileCommand(true);
  EXPECT_EQ(DrawingRecords(), expected);
}

// ---- A drawing named on the command line, loaded right after start-up.

TEST_F(FileCommandsTest, ADrawingNamedAtStartLoadsAsTheLoadCommandLoadsIt) {
  // A path in another folder, longer than a typed name may be.
  fs::create_directories("elsewhere/drawings");
  const std::string path = "elsewhere/drawings/a house.dat";
  const Records file = {HeadRecord, {KindColour, 2, 0, 0, 0}, {KindBar, 100, 150, 50, 30}};
  WriteFile(path, RecordBytes(file));
  LoadDrawingFile(path);
  EXPECT_EQ(
      DrawingRecords(),
      (Records{{KindColour, 2, 0, 0, 0}, {KindBar, 100, 150, 50, 30}, {KindColour, 15, 0, 0, 0}}))
      << "the colour in force after the file's";
  EXPECT_TRUE(AllPixels(116, 166, 166, 196, 2)) << "the bar in the file's colour";
  ExpectCanvasIsItsReplay();

  // The same file through the load command gives the same screen and list.
  const Pixels shown = ScreenPixels();
  const Records records = ListRecords(DrawingListNumber);
  ScriptReset();
  StartUp();
  fs::copy_file(path, "house.dat");
  TypeLine("house.dat");
  ClickFormOk();
  LoadFileCommand(false);
  EXPECT_EQ(ListRecords(DrawingListNumber), records);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), shown), 0);
}

TEST_F(FileCommandsTest, ADrawingThatCannotBeLoadedAtStartShowsWhyOverTheEmptyDrawing) {
  WriteFile("short.dat", Bytes(25, 0xCE));
  const struct {
    const char* name;
    FileResult result;
  } cases[] = {
      {"short.dat", FileBadLength}, {"no/such/drawing.dat", FileNotFound}, {".", FileCannotOpen}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptReset();
    StartUp();
    const Records records = ListRecords(DrawingListNumber);
    const Pixels empty = ScreenPixels();
    Pixels shown;
    CAPTURE_OPEN_SCREEN(LoadDrawingFile(c.name), shown);
    ExpectMessage(shown, "Cannot load file", c.name, FileResultText(c.result));
    ClickFine();
    LoadDrawingFile(c.name);
    EXPECT_EQ(ListRecords(DrawingListNumber), records);
    EXPECT_EQ(DifferingPixels(ScreenPixels(), empty), 0)
        << "the empty drawing again" << DescribeDifference(ScreenPixels(), empty);
  }
}

TEST_F(FileCommandsTest, TheLibraryRoundTripsThroughItsFile) {
  DrawAndStore();
  // Kind-0 records inside icons, and an icon of identity 0 or more.
  ASSERT_FALSE(CreateIcon(IconLibraryList, 7, 2));
  const Records saved = ListRecords(IconLibraryList);
  TypeLine("lib.dat");
  ClickFormOk();
  SaveFileCommand(true);
  ASSERT_EQ(FileBytes("lib.dat"), RecordBytes(saved));

  ScriptReset();
  StartUp();
  RecordObject(KindLine, 30, 30, 60, 60);
  const Records drawing = ListRecords(DrawingListNumber);
  TypeLine("lib.dat");
  ClickFormOk();
  LoadFileCommand(true);
  EXPECT_EQ(ListRecords(IconLibraryList), saved) << "the library loads back equal";
  EXPECT_EQ(ListRecords(DrawingListNumber), drawing) << "nothing is recorded for a library";
  ExpectCanvasIsItsReplay();
}

// ---- Failures. Each one shows its message, changes nothing, and icon mode
// goes on to the next command.

struct FailureCase {
  const char* name;
  FileResult result;
};

class FileFailures : public FileCommandsTest {
 protected:
  void SetUp() override {
    FileCommandsTest::SetUp();
    WriteFile("empty.dat", {});
    WriteFile("short.dat", Bytes(25, 0xCE));
    fs::create_directory("sub");
    WriteFile("sub/keep.dat", RecordBytes({HeadRecord}));
    WriteFile("plain", RecordBytes({HeadRecord}));
    // A pipe with no reader: a save that opened it for writing would wait
    // for one for ever.
    mkfifo("pipe.dat", 0600);
    // /dev/full's name is longer than a name may be.
    fs::create_symlink("/dev/full", "full");
    DrawAndStore();
  }

  // Runs command in icon mode through the given way in, with the name typed
  // and the message acknowledged, then saves the drawing as "next.dat" and
  // leaves.
  void FailInIconModeThenSave(bool library, bool save, const char* name) {
    if (save) {
      library ? ChooseMenuItem(3) : ChooseIcon(0);
    } else {
      library ? ChooseMenuItem(2) : ChooseIcon(1);
    }
    TypeLine(name);
    ClickFormOk();
    ClickFine();
    ChooseIcon(0);
    TypeLine("next.dat");
    ClickFormOk();
    ChooseIcon(6);
    ScriptMouse(AwayX, AwayY, NoButton, 8);
    IconMode();
    EXPECT_EQ(FileBytes("next.dat"), RecordBytes(ListRecords(DrawingListNumber)))
        << "the next command ran";
    fs::remove("next.dat");
  }

  // The screen while the command shows its message, that message, then the
  // whole command: the lists, the files and the screen stay as they were.
  void ExpectFailure(bool save, const FailureCase& c) {
    for (bool library : {false, true}) {
      SCOPED_TRACE(testing::Message() << ListName(library) << ", name \"" << c.name << "\"");
      const Records drawing = ListRecords(DrawingListNumber);
      const Records library_records = ListRecords(IconLibraryList);
      const std::vector<std::string> files = FolderContents(".");
      const std::vector<std::string> sub = FolderContents("sub");
      const Pixels before = ScreenPixels();
      Pixels shown;
      CAPTURE_OPEN_SCREEN(
          {
            TypeLine(c.name);
            ClickFormOk();
            save ? SaveFileCommand(library) : LoadFileCommand(library);
          },
          shown);
      ExpectMessage(shown, save ? "Cannot save file" : "Cannot load file", c.name,
                    FileResultText(c.result));

      TypeLine(c.name);
      ClickFormOk();
      ClickFine();
      save ? SaveFileCommand(library) : LoadFileCommand(library);
      EXPECT_EQ(ListRecords(DrawingListNumber), drawing);
      EXPECT_EQ(ListRecords(IconLibraryList), library_records);
      EXPECT_EQ(FolderContents("."), files);
      EXPECT_EQ(FolderContents("sub"), sub);
      EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0)
          << "the canvas keeps the drawing" << DescribeDifference(ScreenPixels(), before);

      FailInIconModeThenSave(library, save, c.name);
      EXPECT_EQ(ListRecords(IconLibraryList), library_records);
      EXPECT_EQ(FolderContents("."), files);
    }
  }
};

TEST_F(FileFailures, EveryFailingLoadShowsWhyAndChangesNothing) {
  const FailureCase cases[] = {
      {"", FileNotFound},
      {"none.dat", FileNotFound},
      {"empty.dat", FileEmpty},
      {"short.dat", FileBadLength},
      {"sub", FileCannotOpen},
      {"full", FileCannotOpen},
      {"plain/x.dat", FileNotFound},
      {"pipe.dat", FileCannotOpen},
  };
  for (const FailureCase& c : cases) ExpectFailure(false, c);
}

TEST_F(FileFailures, EveryFailingSaveShowsWhyAndChangesNothing) {
  const FailureCase cases[] = {
      {"", FileCannotCreate},
      {"sub", FileCannotCreate},
      {"nodir/x.dat", FileCannotCreate},
      {"plain/x.dat", FileCannotCreate},
      {"full", FileWriteFailed},
      {"pipe.dat", FileNotRegular},
  };
  for (const FailureCase& c : cases) ExpectFailure(true, c);
}

// The data files as copies of their own in the case's folder, read by a
// fresh start-up and icon mode, and other names for them: a hard link and a
// symbolic link.
class InUseFailures : public FileFailures {
 protected:
  void SetUp() override {
    FileFailures::SetUp();
    for (const char* name : {"desktop.inf", "icons.dat", "icons2.dat"}) {
      const fs::path target = fs::read_symlink(name);
      fs::remove(name);
      fs::copy_file(target, name);
    }
    ForgetFilesInUse();
    ScriptReset();
    StartUp();
    ChooseIcon(6);
    ScriptMouse(AwayX, AwayY, NoButton, 8);
    IconMode();   // reads icons2.dat
    fs::create_hard_link("desktop.inf", "layout");
    fs::create_symlink("icons2.dat", "pictures");
    DrawAndStore();
  }
};

TEST_F(InUseFailures, SavingOverADataFileTheProgramReadIsRefused) {
  for (const char* name : {"desktop.inf", "icons.dat", "icons2.dat", "layout", "pictures"}) {
    ExpectFailure(true, {name, FileInUseByProgram});
  }
}

TEST_F(FileFailures, SavingIntoAFolderThatMayNotBeWrittenFails) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
  fs::create_directory("ro");
  fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
  ExpectFailure(true, {"ro/x.dat", FileCannotCreate});
}

}   // namespace
