/*
 * Asks for the grid size and draws or clears the grid. Both commands work through
 * DrawingSettings.GridSize, which the drawing loops read afresh each time. Clearing is done by
 * repainting the canvas, so no record of the drawn lines is kept.
 */
#include "settings/grid_commands.h"

#include "desktop_commands/canvas_repaint.h"
#include "devices/mouse.h"
#include "dialogs/form_dialog.h"
#include "dialogs/form_lines.h"
#include "dialogs/form_number.h"
#include "dialogs/message_box.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"

namespace {

constexpr int GridRow = 0;

// Grid lines stand below (far div grid) * grid, computed in 32 bits; the
// positions themselves step as 16-bit words.
int32_t GridBound(int16_t far, uint16_t grid) { return int32_t{far} / grid * grid; }

}   // namespace

std::string GridTitle() { return "current grid size " + std::to_string(DrawingSettings.GridSize); }

void SetGridCommand() {
  const std::string title = GridTitle();
  ClearFormLines();
  FormLines[GridRow] = "Grid pixels: ";
  bool ok = false;
  FormDialog(title, FormLines, FormLines, ok);
  if (!ok) return;
  DrawingSettings.GridSize = FormNumber(FormLines[GridRow]);
  RepaintCanvas();
  DrawingSettings.GridSnap = true;
}

void ShowGridCommand() {
  bool answer = false;
  ConfirmBox("Do you want to see", "the gridlock?", "", answer);
  MouseShow(false);
  if (answer) {
    DrawGridLines();
  } else {
    RepaintCanvas();
  }
  SetLineStyle(SolidLn, 0, NormWidth);
  MouseShow(true);
}

void DrawGridLines() {
  MouseShow(false);
  SetLineStyle(DottedLn, 0, NormWidth);
  // The lines take the current colour. A grid of 0 is no grid.
  const uint16_t grid = DrawingSettings.GridSize;
  // A zero grid would divide by zero in GridBound and leave x and y standing still in the loops.
  if (grid != 0) {
    const CanvasRecord& c = Canvas;
    const int32_t right = GridBound(c.CanvasRight, grid);
    uint16_t x = static_cast<uint16_t>(c.CanvasLeft);
    // Testing after the step is what draws the first line even when the bound is at or left of it.
    do {
      Line(static_cast<int16_t>(x), c.CanvasTop, static_cast<int16_t>(x), c.CanvasBottom);
      x = static_cast<uint16_t>(x + grid);
    } while (x < right);
    const int32_t bottom = GridBound(c.CanvasBottom, grid);
    uint16_t y = static_cast<uint16_t>(c.CanvasTop);
    do {
      Line(c.CanvasLeft, static_cast<int16_t>(y), c.CanvasRight, static_cast<int16_t>(y));
      y = static_cast<uint16_t>(y + grid);
    } while (y < bottom);
  }
  SetLineStyle(SolidLn, 0, NormWidth);
  MouseShow(true);
}
