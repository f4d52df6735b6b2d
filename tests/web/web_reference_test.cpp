// The browser tests' session through the script host: the same presses,
// clicks and keys at the same framebuffer points as tests/web/browser_test.js
// gives the page. It checks the drawing the session makes, and leaves what
// the browser's results are compared with in the folder named by
// VGADRAW_WEB_REFERENCE_DIR (the test temporary folder when unset): the
// start screen (start.txt, one hexadecimal digit per pixel, row by row), the
// drawing file the session saves in icon mode (WEB.DAT), the screen of the
// program started with it (drawing.txt), icon mode's screen on a fresh start
// (icon-mode.txt), and the screens while icon mode's load and a start with a
// damaged file show their message (message.txt, open-failed.txt).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "icon_mode/file_commands.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "shell/command_loop.h"
#include "start_up/start_up.h"
#include "store/object_list.h"
#include "tests/fixture/dialog_probe.h"
#include "tests/fixture/records.h"
#include "tests/fixture/script_input.h"
#include "tests/fixture/session.h"

namespace fs = std::filesystem;

namespace {

// The points of the session, shared with the browser test by value.
constexpr uint16_t AwayX = 600, AwayY = 450;   // off the canvas, icons and menu
constexpr uint16_t ConfirmOkX = 240, ConfirmOkY = 260;
constexpr uint16_t FormOkX = 241, FormOkY = 330;
constexpr int FillShapeItem = 1;
constexpr int SaveDrawingIcon = 0;   // in icon mode
constexpr int LoadDrawingIcon = 1;
constexpr int LeaveIconModeIcon = 6;
constexpr const char* FileName = "WEB.DAT";
constexpr const char* DamagedName = "BAD.DAT";
constexpr size_t DamagedSize = 25;   // not whole records

void Click(uint16_t x, uint16_t y, uint16_t button) { PressHeld(x, y, button); }

void Leave() { ScriptMouse(AwayX, AwayY, NoButton, 40); }

fs::path OutputFolder() {
  const char* named = std::getenv("VGADRAW_WEB_REFERENCE_DIR");
  fs::path folder =
      named && *named ? fs::path(named) : fs::path(testing::TempDir()) / "web_reference";
  fs::create_directories(folder);
  return folder;
}

void WriteScreen(const fs::path& path, const Pixels& pixels) {
  std::ofstream out(path, std::ios::trunc);
  for (uint8_t p : pixels) out << "0123456789abcdef"[p & 15];
  ASSERT_TRUE(out.good()) << path;
}

std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SessionTest, TheBrowserSessionDrawsFourObjectsAndSavesThemInIconMode) {
  const fs::path folder = OutputFolder();
  WriteScreen(folder / "start.txt", ScreenPixels());
  fs::remove(FileName);

  ScriptKeys("Hi\r");
  ScriptKeys(std::string(FileName) + "\r");

  ChooseIcon(LineIcon);
  Click(100, 100, RightButton);
  Click(200, 100, LeftButton);
  Leave();

  ChooseMenuItem(FillShapeItem);
  Click(ConfirmOkX, ConfirmOkY, LeftButton);
  ChooseIcon(EllipseIcon);
  Click(300, 200, LeftButton);
  Leave();

  ChooseIcon(FloodFillIcon);
  Click(400, 300, LeftButton);
  Leave();

  ChooseIcon(TextIcon);
  Click(FormOkX, FormOkY, LeftButton);
  Click(150, 300, LeftButton);
  Leave();

  ChooseIcon(IconModeIcon);
  ChooseIcon(SaveDrawingIcon);
  Click(FormOkX, FormOkY, LeftButton);
  ChooseIcon(LeaveIconModeIcon);
  Leave();
  ChooseIcon(ExitIcon);

  QuitRequested = false;
  CommandLoop();
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(ScriptKeysLeft(), 0u);

  // The objects in the order drawn, whatever settings records lie between.
  std::vector<int16_t> objects;
  for (const ObjectRecord& r : DrawingRecords()) {
    if (r.Kind == KindLine || r.Kind == KindFilledEllipse || r.Kind == KindFloodFill ||
        r.Kind == KindText) {
      objects.push_back(r.Kind);
    }
  }
  EXPECT_EQ(objects, (std::vector<int16_t>{KindLine, KindFilledEllipse, KindFloodFill, KindText}));

  const std::vector<char> saved = FileBytes(FileName);
  EXPECT_EQ(saved.size(), 10 * ListRecords(DrawingListNumber).size()) << "the drawing as saved";
  std::error_code error;
  fs::copy_file(FileName, folder / FileName, fs::copy_options::overwrite_existing, error);
  EXPECT_FALSE(error) << error.message();

  // What the page shows once the drawing is made, and once it is loaded:
  // the program started with the file, its records loaded.
  const std::vector<ObjectRecord> drawing = DrawingRecords();
  ScriptReset();
  StartUp();
  LoadDrawingFile(FileName);
  const std::vector<ObjectRecord> loaded = DrawingRecords();
  ASSERT_GE(loaded.size(), drawing.size());
  EXPECT_EQ(
      std::vector<ObjectRecord>(loaded.begin(), loaded.begin() + static_cast<long>(drawing.size())),
      drawing)
      << "the records loaded at start";
  WriteScreen(folder / "drawing.txt", ScreenPixels());
  fs::remove(FileName);
}

TEST_F(SessionTest, ADamagedFileLoadedInIconModeShowsWhyAndLeavesTheScreen) {
  const fs::path folder = OutputFolder();
  {
    std::ofstream damaged(DamagedName, std::ios::binary | std::ios::trunc);
    damaged << std::string(DamagedSize, '\xCE');
  }
  ChooseIcon(IconModeIcon);
  ScriptMouse(AwayX, AwayY, NoButton, 8);
  ChooseIcon(LoadDrawingIcon);
  ScriptKeys(std::string(DamagedName) + "\r");
  Click(FormOkX, FormOkY, LeftButton);
  Pixels shown;
  QuitRequested = false;
  CAPTURE_OPEN_SCREEN(CommandLoop(), shown);
  fs::remove(DamagedName);
  // The box stands where the browser test looks for it.
  constexpr int BoxLeft = 201, BoxTop = 190, BoxRight = 450, BoxBottom = 290;
  Pixels icon_mode;
  ScriptReset();
  ChooseIcon(IconModeIcon);
  ScriptMouse(AwayX, AwayY, NoButton, 8);
  QuitRequested = false;
  CAPTURE_OPEN_SCREEN(CommandLoop(), icon_mode);
  EXPECT_EQ(DifferingOutside(shown, icon_mode, BoxLeft, BoxTop, BoxRight, BoxBottom), 0);
  EXPECT_GT(DifferingInside(shown, icon_mode, BoxLeft, BoxTop, BoxRight, BoxBottom), 1000);
  WriteScreen(folder / "message.txt", shown);
  WriteScreen(folder / "icon-mode.txt", icon_mode);

  // The same file named at start: the same message, over the empty
  // desktop.
  {
    std::ofstream damaged(DamagedName, std::ios::binary | std::ios::trunc);
    damaged << std::string(DamagedSize, '\xCE');
  }
  ScriptReset();
  StartUp();
  const Pixels start = ScreenPixels();
  Pixels open_failed;
  CAPTURE_OPEN_SCREEN(LoadDrawingFile(DamagedName), open_failed);
  fs::remove(DamagedName);
  EXPECT_EQ(DifferingOutside(open_failed, start, BoxLeft, BoxTop, BoxRight, BoxBottom), 0);
  EXPECT_EQ(DifferingInside(open_failed, shown, BoxLeft, BoxTop, BoxRight, BoxBottom), 0)
      << "not the message of icon mode's load";
  WriteScreen(folder / "open-failed.txt", open_failed);
}

}   // namespace
