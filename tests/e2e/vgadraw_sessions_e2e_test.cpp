// Whole sessions of the real vgadraw in a real X window, as a person uses
// it: started in a fresh folder that holds only its data files, driven by
// xdotool alone and judged from outside, by its exit status, its output, the
// files it saved and screenshots of its window.
//
// What the window must show comes from the program's own code run beside it
// on the script host: the start-up screen, and the screen that replays a
// drawing file (the empty canvas painted, then the records replayed). A
// canvas drawn by the tools must be exactly the replay of what they recorded.
//
// Every press and release is followed by a wait until the program has taken
// it: until it shows the answer, or until it is at rest waiting for more, so
// the next step never overtakes it however slow the build or the machine.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "icon_mode/file_commands.h"
#include "platform/graphics/graphics.h"
#include "platform/host.h"
#include "platform/script/script_host.h"
#include "shell/command_loop.h"
#include "start_up/start_up.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "tests/e2e/x_program.h"
#include "tests/fixture/dialog_probe.h"
#include "tests/fixture/installed_tree.h"
#include "tests/fixture/records.h"
#include "tests/fixture/session.h"

namespace {

namespace fs = std::filesystem;

// Colour numbers of the palette, as the window shows them.
constexpr uint8_t Blue = 1, Green = 2, Cyan = 3, Red = 4, Brown = 6, LightGrey = 7, LightCyan = 11,
                  White = 15;
// A window pixel that is no palette colour, or a block of a scaled window
// whose pixels differ.
constexpr uint8_t NoColour = 0xFF;

// The arrow the host draws at the pointer: its box from the tip.
constexpr int CursorW = 11, CursorH = 17;

// Where the pointer rests between steps: the desktop pattern, away from the
// canvas, the icons and every dialog, where a right press opens nothing.
constexpr int ParkX = 620, ParkY = 455;

// Where the menu is opened, and the centred boxes' buttons.
constexpr int MenuX = 40, MenuY = 240;
constexpr int ConfirmOkX = 240, ConfirmOkY = 260;
constexpr int FormOkX = 240, FormOkY = 330, FormCancelX = 330;
// A pixel of each box's first button's colour-3 ring.
constexpr int ConfirmRingX = 223, ConfirmRingY = 262;
constexpr int FormRingX = 223, FormRingY = 332;

constexpr const char* DataFiles[] = {"icons.dat", "icons2.dat", "desktop.inf"};

// The icons as desktop.inf places them: x, y and side from its
// little-endian words, read here without the program's code.
struct IconPlace {
  int x = 0, y = 0, size = 0;
};
IconPlace LayoutIcon(int i) {
  const std::string layout = ReadTextFile(std::string(VGADRAW_RUN_DIR) + "/desktop.inf");
  auto word = [&](size_t k) {
    if (layout.size() < 2 * k + 2) return 0;
    const auto lo = static_cast<unsigned char>(layout[2 * k]);
    const auto hi = static_cast<unsigned char>(layout[2 * k + 1]);
    return static_cast<int>(static_cast<int16_t>(lo | hi << 8));
  };
  const size_t entry = 5 + 7 * static_cast<size_t>(i);
  return {word(entry + 4), word(entry + 5), word(entry + 6)};
}

// Desktop icons of the main set and of icon mode.
constexpr int LineIcon = 0, RectangleIcon = 1, IconModeIcon = 2, FloodFillIcon = 3,
              PolylineIcon = 4, EllipseIcon = 5, TextIcon = 6, ExitIcon = 7;
constexpr int SaveDrawingIcon = 0, LoadDrawingIcon = 1, LeaveIconModeIcon = 6;

// Menu items of the main menu.
constexpr int FillShapeItem = 1, LineStyleItem = 2, ColourFillItem = 3, SetGridItem = 5,
              ShowGridItem = 6, ClearScreenItem = 8, SetFontItem = 9;
// The form dialog's "abort", and a confirm box's "cancel".
constexpr int FormAbortX = 411;
constexpr int ConfirmCancelX = 330;

std::vector<ObjectRecord> ReadRecords(const std::string& path) {
  const std::string bytes = ReadTextFile(path);
  std::vector<ObjectRecord> records;
  auto word = [&](size_t at) {
    return static_cast<int16_t>(static_cast<unsigned char>(bytes[at]) |
                                static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  for (size_t at = 0; at + 10 <= bytes.size(); at += 10) {
    records.push_back({word(at), word(at + 2), word(at + 4), word(at + 6), word(at + 8)});
  }
  return records;
}

void WriteRecords(const std::string& path, const std::vector<ObjectRecord>& records) {
  std::ofstream file(path, std::ios::binary);
  for (const ObjectRecord& r : records) {
    for (int16_t w : {r.Kind, r.Operand1, r.Operand2, r.Operand3, r.Operand4}) {
      const auto u = static_cast<uint16_t>(w);
      file.put(static_cast<char>(u & 0xFF)).put(static_cast<char>(u >> 8));
    }
  }
}

// The screen right after start-up, as the program's own code draws it.
Pixels StartUpScreen() {
  ScriptReset();
  StartUp();
  return ScreenPixels();
}

// The screen of a fresh start with the drawing of a file on its canvas:
// the empty canvas painted and the records replayed.
Pixels ReplayedScreen(const std::string& path) {
  ScriptReset();
  StartUp();
  EXPECT_EQ(LoadList(DrawingListNumber, path), FileDone) << path;
  RepaintCanvas();
  return ScreenPixels();
}

// The screen of icon mode over the drawing of a file, as the program's own
// code draws it: the replayed screen, then the icon-mode icon chosen and the
// pointer parked; the script ends while icon mode waits for a command.
void IconModeScreen(const std::string& path, Pixels& screen) {
  ScriptReset();
  StartUp();
  ASSERT_EQ(LoadList(DrawingListNumber, path), FileDone) << path;
  RepaintCanvas();
  const IconPlace icon = LayoutIcon(IconModeIcon);
  const auto x = static_cast<uint16_t>(icon.x + icon.size / 2);
  const auto y = static_cast<uint16_t>(icon.y + icon.size / 2);
  ScriptMouse(x, y, RightButton, 4);
  ScriptMouse(x, y, NoButton, 4);
  ScriptMouse(ParkX, ParkY, NoButton, 8);
  QuitRequested = false;
  CAPTURE_OPEN_SCREEN(CommandLoop(), screen);
}

// Where the exit icon is dragged onto the canvas, and the points of the drag:
// a press in the icon's body (above its resize strip) and the release that
// puts its corner there.
constexpr int DraggedIconX = 379, DraggedIconY = 78;
struct Drag {
  int press_x, press_y, release_x, release_y;
};
Drag ExitIconDrag() {
  const IconPlace icon = LayoutIcon(ExitIcon);
  const int dx = icon.size / 2, dy = icon.size / 3;
  return {icon.x + dx, icon.y + dy, DraggedIconX + dx, DraggedIconY + dy};
}

// The screen after that drag, as the program's own code draws it: the drag
// as the command wait takes it, the pointer parked; the script ends while
// the wait looks for the next command.
void DraggedIconScreen(Pixels& screen) {
  ScriptReset();
  StartUp();
  const Drag d = ExitIconDrag();
  const auto word = [](int v) { return static_cast<uint16_t>(v); };
  ScriptMouse(word(d.press_x), word(d.press_y), LeftButton, 8);
  ScriptMouse(word(d.release_x), word(d.release_y), LeftButton, 8);
  ScriptMouse(word(d.release_x), word(d.release_y), NoButton, 8);
  ScriptMouse(ParkX, ParkY, NoButton, 8);
  QuitRequested = false;
  CAPTURE_OPEN_SCREEN(CommandLoop(), screen);
}

class VgadrawSession : public X11Test {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    folder_ = testing::TempDir() + "vgadraw-session-XXXXXX";
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    const fs::path run(VGADRAW_RUN_DIR);
    for (const char* name : DataFiles) fs::copy_file(run / name, fs::path(folder_) / name);
    for (const auto& entry : fs::directory_iterator(run)) {
      if (entry.path().extension() == ".CHR") {
        fs::copy_file(entry.path(), fs::path(folder_) / entry.path().filename());
      }
    }
  }

  void TearDown() override {
    X11Test::TearDown();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // vgadraw in the folder, on a screen whose largest whole fit is scale.
  void StartVgadraw(int scale) {
    scale_ = scale;
    const int w = scale == 1 ? 800 : 1400, h = scale == 1 ? 600 : 1100;
    std::vector<std::string> argv = {program_};
    argv.insert(argv.end(), arguments_.begin(), arguments_.end());
    Start(w, h, argv, folder_);
    if (HasFatalFailure()) return;
    ASSERT_EQ(window_w_, 640 * scale);
    ASSERT_EQ(window_h_, 480 * scale);
    Park();
  }

  void RestartVgadraw() {
    Restart({program_}, folder_);
    if (HasFatalFailure()) return;
    Park();
  }

  // The colour number shown for framebuffer pixel (x, y): its whole block of
  // scale x scale window pixels must show it.
  uint8_t ColourAt(const Screenshot& shot, int x, int y) const {
    const uint32_t rgb = At(shot, x * scale_, y * scale_);
    for (int dy = 0; dy < scale_; ++dy)
      for (int dx = 0; dx < scale_; ++dx)
        if (At(shot, x * scale_ + dx, y * scale_ + dy) != rgb) return NoColour;
    for (int i = 0; i < 16; ++i)
      if (Palette[i] == rgb) return static_cast<uint8_t>(i);
    return NoColour;
  }

  // The window as a framebuffer, with the cursor's box taken from expected
  // (where the pointer is parked), so that the two compare pixel for pixel.
  Pixels WindowPixels(const Screenshot& shot, const Pixels& expected) const {
    Pixels frame(static_cast<size_t>(ScreenWidth) * ScreenHeight);
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) frame[y * ScreenWidth + x] = ColourAt(shot, x, y);
    for (int y = pointer_y_; y < pointer_y_ + CursorH && y < ScreenHeight; ++y)
      for (int x = pointer_x_; x < pointer_x_ + CursorW && x < ScreenWidth; ++x)
        frame[y * ScreenWidth + x] = expected[y * ScreenWidth + x];
    return frame;
  }

  // Waits until the window shows expected (the cursor's box aside); the
  // window's last picture stays in shown.
  bool WaitForFrame(const Pixels& expected, Pixels& shown) {
    Screenshot shot;
    return WaitForScreen(
        [&](const Screenshot& s) {
          shown = WindowPixels(s, expected);
          return shown == expected;
        },
        shot);
  }

  void ExpectFrame(const Pixels& expected, const char* what) {
    Pixels shown;
    const bool same = WaitForFrame(expected, shown);
    EXPECT_TRUE(same) << what << ": " << DifferingPixels(shown, expected)
                      << " pixels differ (window vs expected):"
                      << DescribeDifference(shown, expected);
  }

  // A frame that keeps showing expected for NothingChangesMs: the check
  // that an input changed nothing.
  void ExpectFrameStays(const Pixels& expected, const char* what) {
    auto unchanged = [&](const Screenshot& s) -> std::string {
      const Pixels shown = WindowPixels(s, expected);
      if (shown == expected) return "";
      return std::to_string(DifferingPixels(shown, expected)) +
             " pixels differ (window vs expected):" + DescribeDifference(shown, expected);
    };
    EXPECT_TRUE(ScreenStays(unchanged)) << what;
  }

  testing::AssertionResult WaitForColour(int x, int y, uint8_t colour) {
    Screenshot shot;
    return WaitForScreen(
        [&](const Screenshot& s) -> std::string {
          const uint8_t shown = ColourAt(s, x, y);
          if (shown == colour) return "";
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ") shows colour " +
                 std::to_string(shown) + ", not " + std::to_string(colour);
        },
        shot);
  }

  // Whether some pixel of the rectangle shows the colour.
  testing::AssertionResult WaitForColourIn(int x1, int y1, int x2, int y2, uint8_t colour) {
    Screenshot shot;
    return WaitForScreen(
        [&](const Screenshot& s) -> std::string {
          for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
              if (ColourAt(s, x, y) == colour) return "";
          return "no pixel of colour " + std::to_string(colour) + " in (" + std::to_string(x1) +
                 ", " + std::to_string(y1) + ") - (" + std::to_string(x2) + ", " +
                 std::to_string(y2) + ")";
        },
        shot);
  }

  // Waits until the folder's file holds the records: the program writes it
  // while it answers the click, and the test must not read it half written.
  void ExpectFileRecords(const std::string& name, const std::vector<ObjectRecord>& records) {
    auto written = [&]() -> std::string {
      const std::vector<ObjectRecord> read = ReadRecords(FolderFile(name));
      if (read == records) return "";
      return name + " holds " + testing::PrintToString(read);
    };
    EXPECT_TRUE(WaitFor(SeeTimeoutMs, written)) << "expected " << testing::PrintToString(records);
  }

  // The pointer to framebuffer pixel (x, y): the middle of its block.
  void MoveTo(int x, int y) {
    pointer_x_ = x;
    pointer_y_ = y;
    Move(x * scale_ + scale_ / 2, y * scale_ + scale_ / 2);
  }

  void Park() {
    MoveTo(ParkX, ParkY);
    WaitUntilAtRest();
  }

  void ClickAt(int x, int y, int button) {
    MoveTo(x, y);
    PressAndRelease(button);
  }

  void ChooseIcon(int i) {
    const IconPlace icon = LayoutIcon(i);
    ClickAt(icon.x + icon.size / 2, icon.y + icon.size / 2, 3);
  }

  // The menu opened on the canvas and item k picked; the press on the item
  // is let go once the command has started.
  void ChooseMenuItem(int k) {
    MoveTo(MenuX, MenuY);
    Press(3);
    ASSERT_TRUE(WaitForColour(MenuX + 66 + 2, MenuY + 8 + 12, Cyan)) << "no menu";
    Release(3);
    WaitUntilAtRest();
    ClickAt(MenuX + 100, MenuY + 16 * k + 34, 1);
  }

  // Typed into the dialog's field, ended with Enter.
  void TypeLine(const std::string& text) {
    if (!text.empty()) Xdotool({"type", "--delay", "20", text});
    Xdotool({"key", "Return"});
    WaitUntilAtRest();
  }

  void ExpectFormDialog() {
    ASSERT_TRUE(WaitForColour(FormRingX, FormRingY, Cyan)) << "no form dialog";
  }

  // A file dialog of icon mode: the name typed, then "ok".
  void AnswerFileDialog(const std::string& name) {
    ExpectFormDialog();
    if (HasFatalFailure()) return;
    TypeLine(name);
    ClickAt(FormOkX, FormOkY, 1);
  }

  // Waits until icon 7's square shows the main set's pictures or icon
  // mode's: the exit door has black strokes inside it, icon mode's empty
  // picture none.
  testing::AssertionResult WaitForMainIcons(bool main) {
    const IconPlace last = LayoutIcon(ExitIcon);
    Screenshot shot;
    return WaitForScreen(
        [&](const Screenshot& s) -> std::string {
          int black = 0;
          for (int y = last.y + 2; y < last.y + last.size - 1; ++y)
            for (int x = last.x + 2; x < last.x + last.size - 1; ++x)
              black += ColourAt(s, x, y) == 0;
          if ((black > 0) == main) return "";
          return "icon 7's square has " + std::to_string(black) + " black pixels";
        },
        shot);
  }

  std::string FolderFile(const std::string& name) const { return folder_ + "/" + name; }

  // The folder holds only the files given.
  void ExpectFolderHolds(std::vector<std::string> names) const {
    for (const char* name : DataFiles) names.push_back(name);
    std::vector<std::string> present;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().extension() != ".CHR") present.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    std::sort(present.begin(), present.end());
    EXPECT_EQ(present, names);
  }

  std::string folder_;
  std::string program_ = VGADRAW_PATH;   // started with arguments_
  std::vector<std::string> arguments_;
  int scale_ = 1;
  int pointer_x_ = 0, pointer_y_ = 0;
};

class FirstSession : public VgadrawSession, public testing::WithParamInterface<int> {};

// Start, nothing but the exit icon: the screen start-up draws, the icons
// where desktop.inf puts them, status 0, nothing printed, nothing saved.
TEST_P(FirstSession, ShowsTheDesktopAndEndsByTheExitIcon) {
  const Pixels expected = StartUpScreen();
  StartVgadraw(GetParam());
  if (HasFatalFailure()) return;
  Pixels shown;
  ASSERT_TRUE(WaitForFrame(expected, shown))
      << DifferingPixels(shown, expected)
      << " pixels differ from the start-up screen:" << DescribeDifference(shown, expected);
  // The icons' black frames at desktop.inf's places, the canvas's blue frame.
  for (int i = 0; i < 8; ++i) {
    const IconPlace icon = LayoutIcon(i);
    ASSERT_GT(icon.size, 30) << "icon " << i;
    for (int k = 0; k <= icon.size; k += icon.size / 6) {
      EXPECT_EQ(shown[icon.y * ScreenWidth + icon.x + k], 0) << "icon " << i;
      EXPECT_EQ(shown[(icon.y + icon.size) * ScreenWidth + icon.x + k], 0) << "icon " << i;
      EXPECT_EQ(shown[(icon.y + k) * ScreenWidth + icon.x], 0) << "icon " << i;
      EXPECT_EQ(shown[(icon.y + k) * ScreenWidth + icon.x + icon.size], 0) << "icon " << i;
    }
  }
  EXPECT_EQ(shown[16 * ScreenWidth + 16], Blue);
  EXPECT_EQ(shown[390 * ScreenWidth + 500], Blue);
  EXPECT_EQ(shown[200 * ScreenWidth + 250], LightGrey);

  const IconPlace exit = LayoutIcon(ExitIcon);
  MoveTo(exit.x + exit.size / 2, exit.y + exit.size / 2);
  Press(3);
  ExpectEndWithStatusZero();
  ExpectFolderHolds({});
}

INSTANTIATE_TEST_SUITE_P(Scales, FirstSession, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Scale" + std::to_string(info.param);
                         });

// Every tool once, the drawing saved in icon mode, then a second run that
// loads it back.
TEST_F(VgadrawSession, DrawsWithEveryToolSavesTheDrawingAndASecondRunLoadsIt) {
  StartVgadraw(1);
  if (HasFatalFailure()) return;

  // A line: a right click at (60, 60) for its start, the band to (160, 60),
  // a left press there draws it (the crosshair's row over it: colour 14).
  ChooseIcon(LineIcon);
  MoveTo(60, 60);
  ASSERT_TRUE(WaitForColour(60, 300, Brown)) << "no crosshair";
  PressAndRelease(3);
  MoveTo(160, 60);
  ASSERT_TRUE(WaitForColour(110, 60, Green)) << "no rubber band";
  Press(1);
  ASSERT_TRUE(WaitForColour(110, 60, 14)) << "no line";
  Release(1);
  WaitUntilAtRest();
  Park();
  ASSERT_TRUE(WaitForColour(110, 60, White)) << "the crosshair stayed";

  // A polyline from (60, 120) over (160, 120) to (160, 200), ended there
  // with the right button.
  ChooseIcon(PolylineIcon);
  MoveTo(60, 120);
  ASSERT_TRUE(WaitForColour(60, 300, Brown)) << "no crosshair";
  PressAndRelease(3);
  MoveTo(160, 120);
  ASSERT_TRUE(WaitForColour(110, 120, Green)) << "no rubber band";
  PressAndRelease(1);
  MoveTo(160, 200);
  ASSERT_TRUE(WaitForColour(160, 160, Green)) << "no rubber band";
  PressAndRelease(1);
  ASSERT_TRUE(WaitForColour(160, 160, 14)) << "no second segment";
  PressAndRelease(3);
  ASSERT_TRUE(WaitForColour(160, 160, White)) << "the polyline tool did not end";
  Park();

  // A rectangle: the 20 x 20 frame follows the pointer to (220, 60); a left
  // press draws it, and the frame comes back over it in XOR.
  ChooseIcon(RectangleIcon);
  MoveTo(220, 60);
  ASSERT_TRUE(WaitForColour(230, 60, Cyan)) << "no frame";
  Press(1);
  ASSERT_TRUE(WaitForColour(230, 60, LightCyan)) << "no rectangle";
  Release(1);
  WaitUntilAtRest();
  Park();

  // Solid shapes from now on; then a filled ellipse in the frame at
  // (300, 200).
  ChooseMenuItem(FillShapeItem);
  ASSERT_TRUE(WaitForColour(ConfirmRingX, ConfirmRingY, Cyan)) << "no confirm box";
  ClickAt(ConfirmOkX, ConfirmOkY, 1);
  ChooseIcon(EllipseIcon);
  MoveTo(300, 200);
  ASSERT_TRUE(WaitForColour(310, 200, Cyan)) << "no frame";
  Press(1);
  ASSERT_TRUE(WaitForColour(310, 210, White)) << "no filled ellipse";
  Release(1);
  WaitUntilAtRest();
  Park();

  // A flood fill inside the rectangle: its outline is the first other colour
  // to the right, so the fill stays inside it.
  ChooseIcon(FloodFillIcon);
  MoveTo(225, 70);
  ASSERT_TRUE(WaitForColour(225, 300, Brown)) << "no crosshair";
  PressAndRelease(1);
  ASSERT_TRUE(WaitForColour(235, 75, White)) << "no fill";
  Park();

  // "Set font": font 0 at size 2.
  ChooseMenuItem(SetFontItem);
  ExpectFormDialog();
  TypeLine("0");
  TypeLine("2");
  ClickAt(FormOkX, FormOkY, 1);

  // A text: typed into its dialog, whose "ok" lies on the canvas, where the
  // first preview shows at size 1; a left press without a move puts it down
  // in the chosen size, taller than the preview.
  ChooseIcon(TextIcon);
  ExpectFormDialog();
  TypeLine("Hello");
  ClickAt(FormOkX, FormOkY, 1);
  ASSERT_TRUE(WaitForColourIn(256, 330, 279, 337, White)) << "no preview";
  Press(1);
  ASSERT_TRUE(WaitForColourIn(256, 339, 318, 345, White)) << "the text was not put down";
  Release(1);
  WaitUntilAtRest();
  Park();

  // The records each step makes, from the clicked points relative to the
  // canvas corner (16, 16).
  const std::vector<ObjectRecord> drawing = {
      HeadRecord,
      StartColour,
      StartLineStyle,
      {KindLine, 44, 44, 144, 44},
      {KindPolylineStart, 44, 104, 0, 0},
      {KindPolylineVertex, 144, 104, 0, 0},
      {KindPolylineVertex, 144, 184, 0, 0},
      {KindRectangle, 204, 44, 20, 20},
      {KindFilledEllipse, 284, 184, 20, 20},
      {KindFloodFill, 209, 54, 15, 0},
      {KindFont, 0, 0, 0, 0},
      {KindCharSize, 2, 0, 0, 0},
      {KindText, 224, 314, 5, 0},
      {KindTextChunk, 'H', 'e', 'l', 'l'},
      {KindTextChunk, 'o', 0, 0, 0},
      {KindTextChunk, 0, 0, 0, 0},
  };
  const std::string predicted = FolderFile("predicted.rec");
  WriteRecords(predicted, drawing);
  const Pixels replayed = ReplayedScreen(predicted);
  std::remove(predicted.c_str());
  // What the tools drew is the replay of those records.
  ExpectFrame(replayed, "the drawing vs the replay of its records");

  // Icon mode, "Save current icon" as E2E.DAT, back to the main desktop.
  ChooseIcon(IconModeIcon);
  ASSERT_TRUE(WaitForMainIcons(false)) << "no icon mode";
  ChooseIcon(SaveDrawingIcon);
  AnswerFileDialog("E2E.DAT");
  ExpectFileRecords("E2E.DAT", drawing);
  Park();
  ChooseIcon(LeaveIconModeIcon);
  ASSERT_TRUE(WaitForMainIcons(true)) << "the main desktop did not come back";
  Park();
  Pixels first_run;
  ASSERT_TRUE(WaitForFrame(replayed, first_run))
      << "after icon mode:" << DescribeDifference(first_run, replayed);

  const IconPlace exit = LayoutIcon(ExitIcon);
  MoveTo(exit.x + exit.size / 2, exit.y + exit.size / 2);
  Press(3);
  ExpectEndWithStatusZero();
  Release(3);
  ExpectFolderHolds({"E2E.DAT"});

  // The second run loads E2E.DAT in icon mode: the same canvas, and back on
  // the main desktop the same screen, pixel for pixel.
  RestartVgadraw();
  if (HasFatalFailure()) return;
  ChooseIcon(IconModeIcon);
  ASSERT_TRUE(WaitForMainIcons(false)) << "no icon mode";
  ChooseIcon(LoadDrawingIcon);
  AnswerFileDialog("E2E.DAT");
  Park();
  auto first_runs_canvas = [&](const Screenshot& s) -> std::string {
    int differ = 0;
    for (int y = 16; y <= 394; ++y)
      for (int x = 16; x <= 504; ++x) differ += ColourAt(s, x, y) != first_run[y * ScreenWidth + x];
    return differ == 0 ? "" : std::to_string(differ) + " canvas pixels differ";
  };
  Screenshot shot;
  ASSERT_TRUE(WaitForScreen(first_runs_canvas, shot))
      << "the loaded canvas differs from the first run's";
  ChooseIcon(LeaveIconModeIcon);
  ASSERT_TRUE(WaitForMainIcons(true)) << "the main desktop did not come back";
  Park();
  ExpectFrame(first_run, "the second run vs the first");
  CloseAndExpectStatusZero();
  ExpectFolderHolds({"E2E.DAT"});
}

// The panels, a form dialog typed into, cancelled and typed again, and the
// menu at its bottom-right limit; every one of them leaves the screen as it
// found it, and what they set shows in the next line drawn.
TEST_F(VgadrawSession, PanelsDialogsAndTheMenuLeaveTheScreenAsTheyFoundIt) {
  StartVgadraw(1);
  if (HasFatalFailure()) return;
  const Pixels start = StartUpScreen();
  ExpectFrame(start, "start-up");

  // "Colour & fill": colour 4 from the upper row. The panel's top-left
  // corner is (70, 140); colour cell i spans x 110 + 20i to 130 + 20i.
  ChooseMenuItem(ColourFillItem);
  ASSERT_TRUE(WaitForColour(200, 170, Red)) << "no colour panel";
  ClickAt(200, 170, 1);
  Park();
  ExpectFrame(start, "after the colour panel");

  // "Line style": the band of the fourth thick sample, dashed and 3 wide.
  ChooseMenuItem(LineStyleItem);
  ASSERT_TRUE(WaitForColour(200, 155, Blue)) << "no line-style panel";
  ClickAt(200, 225, 1);
  Park();
  ExpectFrame(start, "after the line-style panel");

  // "Set grid": 25 typed, "cancel", then 10 and "ok": grid 10, snapping on.
  ChooseMenuItem(SetGridItem);
  ExpectFormDialog();
  TypeLine("25");
  ClickAt(FormCancelX, FormOkY, 1);
  auto dialog_open = [&](const Screenshot& s) -> std::string {
    return ColourAt(s, FormRingX, FormRingY) == Cyan ? "" : "the ring is gone";
  };
  ASSERT_TRUE(ScreenStays(dialog_open)) << "cancel closed the dialog";
  TypeLine("10");
  ClickAt(FormOkX, FormOkY, 1);
  Park();
  ExpectFrame(start, "after the form dialog");

  // A line from (103, 57) to (147, 57), snapped to (116, 66) and (156, 66):
  // red, dashed, three pixels wide.
  ChooseIcon(LineIcon);
  MoveTo(103, 57);
  ASSERT_TRUE(WaitForColour(116, 300, Brown)) << "no snapped crosshair";
  PressAndRelease(3);
  MoveTo(147, 57);
  ASSERT_TRUE(WaitForColour(118, 66, Green)) << "no rubber band";
  PressAndRelease(1);
  Park();
  const std::string predicted = FolderFile("predicted.rec");
  WriteRecords(predicted, {HeadRecord,
                           StartColour,
                           StartLineStyle,
                           {KindColour, 4, 0, 0, 0},
                           {KindLineStyle, 3, 3, 0, 0},
                           {KindLine, 100, 50, 140, 50}});
  const Pixels drawn = ReplayedScreen(predicted);
  std::remove(predicted.c_str());
  ExpectFrame(drawn, "the line in the colour and style picked");
  Pixels shown;
  ASSERT_TRUE(WaitForFrame(drawn, shown));
  EXPECT_EQ(shown[65 * ScreenWidth + 118], Red);
  EXPECT_EQ(shown[67 * ScreenWidth + 118], Red);
  EXPECT_EQ(shown[66 * ScreenWidth + 116 + 6], LightGrey) << "not dashed";

  // A right press at x 539 is beyond the menu's limit: nothing opens. At
  // 538 the menu opens, reaching past the screen's edges, and a left press
  // outside it closes it.
  ClickAt(539, 428, 3);
  ExpectFrameStays(drawn, "a right press beyond the limit");
  MoveTo(538, 428);
  Press(3);
  ASSERT_TRUE(WaitForColour(538 + 66 + 2, 428 + 8 + 12, Cyan)) << "no menu at the limit";
  Release(3);
  WaitUntilAtRest();
  ClickAt(300, 200, 1);
  Park();
  ExpectFrame(drawn, "after the menu at the limit");
  CloseAndExpectStatusZero();
  ExpectFolderHolds({});
}

// Dialogs and panels answered with the right button, held until the answer
// has closed them: the press ends there, as a left one does, and never
// reaches the desktop, where a held right press opens the menu.
TEST_F(VgadrawSession, ARightButtonAnswerClosesTheDialogAndOpensNoMenu) {
  StartVgadraw(1);
  if (HasFatalFailure()) return;
  const Pixels start = StartUpScreen();
  ExpectFrame(start, "start-up");
  struct Answer {
    const char* what;
    int item;
    int open_x, open_y;   // a pixel of the dialog's cyan ring or the panel's red cell
    uint8_t open_colour;
    const char* typed;   // into the form's field, or nothing
    int x, y;            // the answer
  };
  const Answer answers[] = {
      {"\"Fill shape\" answered ok", FillShapeItem, ConfirmRingX, ConfirmRingY, Cyan, nullptr,
       ConfirmOkX, ConfirmOkY},
      {"a colour cell", ColourFillItem, 200, 170, Red, nullptr, 200, 170},
      {"\"Set grid\" aborted", SetGridItem, FormRingX, FormRingY, Cyan, "25", FormAbortX, FormOkY},
      {"\"Show grid\" cancelled", ShowGridItem, ConfirmRingX, ConfirmRingY, Cyan, nullptr,
       ConfirmCancelX, ConfirmOkY},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.what);
    ChooseMenuItem(a.item);
    ASSERT_TRUE(WaitForColour(a.open_x, a.open_y, a.open_colour)) << "it did not open";
    if (a.typed != nullptr) TypeLine(a.typed);
    MoveTo(a.x, a.y);
    Press(3);
    ExpectFrame(start, "closed while the right button is still down");
    Release(3);
    WaitUntilAtRest();
    Park();
    ExpectFrameStays(start, "after the release");
  }
  CloseAndExpectStatusZero();
  ExpectFolderHolds({});
}

// An icon dragged onto the canvas stays there, drawn whole, through the
// commands that paint the canvas again, and still answers a press.
TEST_F(VgadrawSession, AnIconOverTheCanvasStaysThroughTheCanvasRepaints) {
  Pixels dragged;
  DraggedIconScreen(dragged);
  if (HasFatalFailure()) return;
  StartVgadraw(1);
  if (HasFatalFailure()) return;
  const Drag d = ExitIconDrag();
  MoveTo(d.press_x, d.press_y);
  Press(1);
  WaitUntilAtRest();
  MoveTo(d.release_x, d.release_y);
  WaitUntilAtRest();
  Release(1);
  WaitUntilAtRest();
  Park();
  ExpectFrame(dragged, "the exit icon over the canvas");

  // "Clear screen" answered ok, and "Show grid" cancelled: both paint the
  // canvas again.
  ChooseMenuItem(ClearScreenItem);
  ASSERT_TRUE(WaitForColour(ConfirmRingX, ConfirmRingY, Cyan)) << "no confirm box";
  ClickAt(ConfirmOkX, ConfirmOkY, 1);
  Park();
  ExpectFrame(dragged, "after \"Clear screen\"");
  ChooseMenuItem(ShowGridItem);
  ASSERT_TRUE(WaitForColour(ConfirmRingX, ConfirmRingY, Cyan)) << "no confirm box";
  ClickAt(ConfirmCancelX, ConfirmOkY, 1);
  Park();
  ExpectFrame(dragged, "after \"Show grid\" cancelled");

  // The icon answers at its new place: the program ends.
  const IconPlace exit = LayoutIcon(ExitIcon);
  MoveTo(DraggedIconX + exit.size / 2, DraggedIconY + exit.size / 2);
  Press(3);
  ExpectEndWithStatusZero();
  ExpectFolderHolds({});
}

// Loading a file that is not there: the message, and the program goes on
// with its drawing as it was, which it still saves and shows.
TEST_F(VgadrawSession, LoadingAMissingFileShowsTheMessageAndKeepsTheDrawing) {
  StartVgadraw(1);
  if (HasFatalFailure()) return;
  ChooseIcon(LineIcon);
  MoveTo(60, 60);
  ASSERT_TRUE(WaitForColour(60, 300, Brown)) << "no crosshair";
  PressAndRelease(3);
  MoveTo(160, 100);
  PressAndRelease(1);
  Park();
  const std::vector<ObjectRecord> drawing = {
      HeadRecord, StartColour, StartLineStyle, {KindLine, 44, 44, 144, 84}};
  const std::string predicted = FolderFile("predicted.rec");
  WriteRecords(predicted, drawing);
  const Pixels drawn = ReplayedScreen(predicted);
  Pixels icon_mode;
  IconModeScreen(predicted, icon_mode);
  std::remove(predicted.c_str());
  if (HasFatalFailure()) return;
  ExpectFrame(drawn, "the line");

  ChooseIcon(IconModeIcon);
  Park();
  ExpectFrame(icon_mode, "icon mode");

  ChooseIcon(LoadDrawingIcon);
  AnswerFileDialog("NOFILE.DAT");
  // The message box: its "fine!" button where a confirm box has "ok".
  ASSERT_TRUE(WaitForColour(ConfirmRingX, ConfirmRingY, Cyan)) << "no message";
  ClickAt(ConfirmOkX, ConfirmOkY, 1);
  Park();
  ExpectFrame(icon_mode, "after the message");

  ChooseIcon(SaveDrawingIcon);
  AnswerFileDialog("E2E.DAT");
  ExpectFileRecords("E2E.DAT", drawing);
  ChooseIcon(LeaveIconModeIcon);
  ASSERT_TRUE(WaitForMainIcons(true)) << "the main desktop did not come back";
  Park();
  ExpectFrame(drawn, "back on the main desktop");
  // Closing the window ends it as the exit icon does.
  CloseAndExpectStatusZero();
  ExpectFolderHolds({"E2E.DAT"});
}

// vgadraw installed by cmake --install into a prefix that was then moved,
// started with a FILE from an empty folder of the user's, as a menu or a
// shell starts it: it finds its data in the moved tree and saves nothing.
class InstalledVgadraw : public VgadrawSession {
 protected:
  void SetUp() override {
    VgadrawSession::SetUp();
    if (HasFatalFailure()) return;
    std::string error;
    ASSERT_TRUE(InstallMovedTree(tree_, error)) << error;
    program_ = tree_.prefix + "/bin/vgadraw";
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
  }
  void TearDown() override {
    VgadrawSession::TearDown();
    RemoveInstalledTree(tree_);
  }

  void ExpectFolderEmpty() const { EXPECT_TRUE(fs::is_empty(folder_)) << folder_; }

  InstalledTree tree_;
};

TEST_F(InstalledVgadraw, ShowsTheDesktopAndTheDrawingOfTheFileNamed) {
  // The drawing lies in another folder, under a name longer than a typed one.
  const std::string drawing = tree_.folder + "/drawings/the house.dat";
  fs::create_directories(tree_.folder + "/drawings");
  WriteRecords(drawing, {HeadRecord,
                         StartColour,
                         StartLineStyle,
                         {KindColour, 4, 0, 0, 0},
                         {KindBar, 60, 150, 120, 80},
                         {KindColour, 1, 0, 0, 0},
                         {KindLine, 30, 140, 210, 60},
                         {KindFilledEllipse, 300, 40, 90, 60}});
  const Pixels expected = ReplayedScreen(drawing);
  arguments_ = {drawing};
  StartVgadraw(1);
  if (HasFatalFailure()) return;
  ExpectFrame(expected, "the desktop with the drawing of FILE");
  CloseAndExpectStatusZero();
  ExpectFolderEmpty();
}

TEST_F(InstalledVgadraw, AFileThatCannotBeLoadedShowsWhyThenTheEmptyCanvas) {
  const Pixels empty = StartUpScreen();
  Pixels message;
  CAPTURE_OPEN_SCREEN(LoadDrawingFile("NOFILE.DAT"), message);
  arguments_ = {"NOFILE.DAT"};
  StartVgadraw(1);
  if (HasFatalFailure()) return;
  ExpectFrame(message, "the message over the empty drawing");
  // The message box's "fine!" button is where a confirm box has "ok".
  ClickAt(ConfirmOkX, ConfirmOkY, 1);
  Park();
  ExpectFrame(empty, "the empty canvas after the message");
  CloseAndExpectStatusZero();
  ExpectFolderEmpty();
}

}   // namespace
