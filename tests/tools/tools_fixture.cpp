/*
 * Pixel checks here work on copies of the whole screen in which the part that does not matter is
 * blanked to 0, so two frames keep the same size and coordinates and can be compared directly. The
 * save and load check ends the session it is called in, so anything about the tool's own run must
 * be checked before it.
 */
#include "tests/tools/tools_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "desktop_commands/canvas_repaint.h"
#include "platform/graphics/graphics.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"
#include "start_up/start_up.h"
#include "store/list_files.h"

void ExpectClipIsTheScreen() {
  int16_t x1, y1, x2, y2;
  GetClipWindow(x1, y1, x2, y2);
  EXPECT_TRUE(x1 == 0 && y1 == 0 && x2 == GetMaxX() && y2 == GetMaxY())
      << "clip window left at (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
}

namespace {
// Both edges count as inside: with x1 = 16 and x2 = 504, columns 16 to 504 are kept or blanked
// together, 489 in all.
Pixels MaskRegion(const Pixels& frame, int x1, int y1, int x2, int y2, bool keep_inside) {
  Pixels masked = frame;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
      if (inside != keep_inside) masked[static_cast<size_t>(y) * ScreenWidth + x] = 0;
    }
  }
  return masked;
}
}   // namespace

Pixels KeepRegion(const Pixels& frame, int x1, int y1, int x2, int y2) {
  return MaskRegion(frame, x1, y1, x2, y2, true);
}

Pixels DropRegion(const Pixels& frame, int x1, int y1, int x2, int y2) {
  return MaskRegion(frame, x1, y1, x2, y2, false);
}

Pixels ScreenOutsideCanvas() {
  return DropRegion(ScreenPixels(), Canvas.CanvasLeft, Canvas.CanvasTop, Canvas.CanvasRight,
                    Canvas.CanvasBottom);
}

void ToolTest::ExpectSameCanvasAfterSaveAndLoad() {
  // One file per process: CTest runs the cases in parallel.
  const std::string path =
      testing::TempDir() + "tools_fixture_drawing_" + std::to_string(getpid()) + ".dat";
  ASSERT_EQ(SaveList(DrawingListNumber, path), FileDone) << path;
  // Taken before StartUp, which draws the screen anew.
  const Pixels before = KeepRegion(ScreenPixels(), PanelLeft, PanelTop, PanelRight, PanelBottom);
  ScriptReset();
  StartUp();
  const FileResult loaded = LoadList(DrawingListNumber, path);
  // Removed before the assertion, which returns at once on failure and would leave the file
  // behind.
  std::remove(path.c_str());
  ASSERT_EQ(loaded, FileDone) << path;
  RepaintCanvas();
  const Pixels after = KeepRegion(ScreenPixels(), PanelLeft, PanelTop, PanelRight, PanelBottom);
  EXPECT_EQ(DifferingPixels(before, after), 0)
      << "the canvas before saving vs after loading:" << DescribeDifference(before, after);
}

// The replay check comes first because it must see the canvas the tool left, not the reloaded one.
void ToolTest::ExpectOnlyTheDrawing() {
  ExpectCanvasIsItsReplay();
  ExpectSameCanvasAfterSaveAndLoad();
}
