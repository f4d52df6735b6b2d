// The drawing in the README, made with vgadraw itself: the program is driven
// through the script host (tools, menu commands, the text tool in a stroked
// font), the drawing is saved with icon mode's "Save current icon", and
// vgadraw-file renders the saved file to a PNG and an SVG. The committed
// docs/drawing.png and docs/drawing.svg must be what it renders now; run
// with VGADRAW_WRITE_DOCS=1 in the environment to write them afresh.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/script/script_host.h"
#include "settings/sample_panel.h"
#include "shell/command_loop.h"
#include "store/object_list.h"
#include "tests/icon_mode/icon_mode_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int SaveDrawingIcon = 0;   // icon mode's "Save current icon"
constexpr int LeaveIcon = 6;         // icon mode's "back"
constexpr int FillShapeItem = 1;
constexpr int LineStyleItem = 2;
constexpr int ColourFillItem = 3;
constexpr int SetFontItem = 9;

constexpr const char* DrawingFile = "drawing.drw";   // at most 11 characters

void Press(int x, int y, uint16_t button) { PressHeld(x, y, button); }

// Out of the canvas: a tool ends there.
void Away() { ScriptMouse(AwayX, AwayY, NoButton, 40); }

// The shape tool's frame stretched to width x height from (x, y) with the
// right button held, then let go; the frame's corner goes to the pointer.
void Stretch(int x, int y, int width, int height) {
  const uint16_t px = static_cast<uint16_t>(x), py = static_cast<uint16_t>(y);
  ScriptMouse(px, py, NoButton, RestReads);
  ScriptMouse(px, py, RightButton, RestReads);
  ScriptMouse(static_cast<uint16_t>(x + width), py, RightButton, RestReads);
  ScriptMouse(static_cast<uint16_t>(x + width), static_cast<uint16_t>(y + height), RightButton,
              RestReads);
  ScriptMouse(static_cast<uint16_t>(x + width), static_cast<uint16_t>(y + height), NoButton,
              RestReads);
}

// "Colour & fill", picking a colour cell or a pattern cell.
void PickColour(int colour) {
  ChooseMenuItem(ColourFillItem);
  Press(SamplePanelLeft() + 50 + 20 * colour, SamplePanelTop() + 30, LeftButton);
}
void PickPattern(int pattern) {
  ChooseMenuItem(ColourFillItem);
  Press(SamplePanelLeft() + 50 + 20 * pattern, SamplePanelTop() + 70, LeftButton);
}

// "Line style": style 0..3, thin or thick.
void PickLineStyle(int style, bool thick) {
  ChooseMenuItem(LineStyleItem);
  Press(SamplePanelLeft() + 130, SamplePanelTop() + 15 + 10 * (style + (thick ? 4 : 0)),
        LeftButton);
}

// "Fill shape", answered in its confirm box.
void SolidShapes(bool on) {
  ChooseMenuItem(FillShapeItem);
  Press(ScreenCentreX - 119 + (on ? 50 : 130), ScreenCentreY - 50 + 70, LeftButton);
}

// The scripted session so far, run through the command loop to the exit icon.
void RunSession() {
  ChooseIcon(ExitIcon);
  QuitRequested = false;
  CommandLoop();
  ASSERT_TRUE(QuitRequested);
  EXPECT_EQ(ScriptKeysLeft(), 0u);
  ScriptReset();
}

// A house under the sun on a meadow, with a path and a title.
void ScriptTheDrawing() {
  // The sun: a filled ellipse, solid yellow.
  SolidShapes(true);
  PickColour(14);
  PickPattern(1);
  ChooseIcon(EllipseIcon);
  Stretch(300, 100, 70, 70);
  Press(400, 30, LeftButton);
  Away();
  // The meadow: a bar in green interleave (the frame is stretched within
  // the canvas, as leaving it ends the tool).
  PickColour(2);
  PickPattern(9);
  ChooseIcon(RectangleIcon);
  Stretch(18, 200, 480, 88);
  Press(18, 300, LeftButton);
  Away();
  // The house: a red outline, its wall hatched in light red by a flood fill
  // up to the outline.
  SolidShapes(false);
  PickColour(4);
  ChooseIcon(RectangleIcon);
  Stretch(100, 100, 140, 100);
  Press(120, 200, LeftButton);
  Away();
  PickColour(12);
  PickPattern(7);
  ChooseIcon(FloodFillIcon);
  Press(126, 206, LeftButton);
  Away();
  // Two windows and a door in blue.
  PickColour(1);
  ChooseIcon(RectangleIcon);
  Stretch(100, 100, 30, 30);
  Press(140, 220, LeftButton);
  Press(210, 220, LeftButton);
  Away();
  ChooseIcon(RectangleIcon);
  Stretch(100, 100, 24, 50);
  Press(178, 250, LeftButton);
  Away();
  // The roof: a thick brown polyline, closed, filled with brown slashes.
  PickColour(6);
  PickLineStyle(0, true);
  ChooseIcon(PolylineIcon);
  Press(110, 200, RightButton);
  Press(190, 130, LeftButton);
  Press(270, 200, LeftButton);
  Press(110, 200, LeftButton);
  Press(110, 200, RightButton);
  Away();
  PickLineStyle(0, false);
  PickPattern(4);
  ChooseIcon(FloodFillIcon);
  Press(190, 175, LeftButton);
  Away();
  // A dashed yellow path from the door across the meadow.
  PickColour(14);
  PickLineStyle(3, true);
  for (const int end : {300, 340}) {
    ChooseIcon(LineIcon);
    Press(end == 300 ? 186 : 196, 301, RightButton);
    Press(end, 385, LeftButton);
    Away();
  }
  PickLineStyle(0, false);
  // The title in font 3 at size 4.
  ChooseMenuItem(SetFontItem);
  TypeLine("3");
  TypeLine("4");
  ClickFormOk();
  PickColour(1);
  ChooseIcon(TextIcon);
  TypeLine("Home, sweet home");
  ClickFormOk();
  ScriptMouse(40, 40, NoButton, RestReads);
  Press(40, 40, LeftButton);
  Away();
  // Saved by icon mode.
  ChooseIcon(IconModeIcon);
  ChooseIcon(SaveDrawingIcon);
  TypeLine(DrawingFile);
  ClickFormOk();
  ChooseIcon(LeaveIcon);
  Away();
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The pixels of a PNG as 8-bit RGBA, so that PNGs compare by what they show
// rather than by how a libpng compressed them; empty when it cannot be read.
std::vector<uint8_t> PngPixels(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  pixels.push_back(static_cast<uint8_t>(image.width));   // the shape counts too
  pixels.push_back(static_cast<uint8_t>(image.width >> 8));
  return pixels;
}

class DocsDrawingTest : public IconModeTest {};

TEST_F(DocsDrawingTest, TheReadmeDrawingIsMadeWithTheProgramAndRenderedByVgadrawFile) {
  ScriptTheDrawing();
  RunSession();
  // Every tool and setting it was meant to use is in the saved drawing.
  std::set<int16_t> kinds;
  for (const ObjectRecord& r : ListRecords(DrawingListNumber)) kinds.insert(r.Kind);
  for (int16_t kind : {KindLine, KindPolylineStart, KindPolylineVertex, KindRectangle, KindBar,
                       KindFilledEllipse, KindFloodFill, KindText, KindFont, KindCharSize,
                       KindColour, KindFillPattern, KindLineStyle}) {
    EXPECT_TRUE(kinds.count(kind)) << "no record of kind " << kind;
  }
  ASSERT_TRUE(fs::is_regular_file(DrawingFile));

  for (const char* out : {"drawing.png", "drawing.svg"}) {
    const std::string command =
        std::string(VGADRAW_FILE_TOOL) + " render " + DrawingFile + " -o " + out;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    const fs::path committed = fs::path(VGADRAW_DOCS_DIR) / out;
    const char* write = std::getenv("VGADRAW_WRITE_DOCS");
    if (write != nullptr && std::string(write) == "1") {
      fs::copy_file(out, committed, fs::copy_options::overwrite_existing);
      continue;
    }
    const bool same = fs::path(out).extension() == ".png"
                          ? !PngPixels(out).empty() && PngPixels(out) == PngPixels(committed)
                          : ReadText(out) == ReadText(committed);
    EXPECT_TRUE(same) << committed
                      << " is not what vgadraw-file renders of the drawing now; run this test with "
                      << "VGADRAW_WRITE_DOCS=1 to write it afresh";
  }
}

}   // namespace
