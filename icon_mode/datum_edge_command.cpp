#include "icon_mode/datum_edge_command.h"

#include <cstdint>

#include "canvas/pointer_tracking.h"
#include "desktop_commands/canvas_repaint.h"
#include "dialogs/message_box.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/datum_edge.h"

namespace {

// Draws (or, drawn again, removes) the crosshair where it was last drawn.
void ToggleCrosshair() {
  DrawCrosshair(static_cast<int16_t>(DrawingSettings.CrosshairX),
                static_cast<int16_t>(DrawingSettings.CrosshairY));
}

}   // namespace

void DatumEdgeCommand() {
  WaitButtonsUp();
  WaitInCanvas();
  ToggleCrosshair();
  DrawingSettings.CrosshairOn = true;
  for (;;) {
    uint16_t x, y;
    TrackPointer(x, y);
    if (LeftButtonOnly()) {
      // Acknowledged first; the move is shown by the repaint below.
      MessageBox("Datum edge set", "", "");
      SetDatumEdge(static_cast<int16_t>(x), static_cast<int16_t>(y));
      break;
    }
  }
  ToggleCrosshair();
  DrawingSettings.CrosshairOn = false;
  SetWriteMode(CopyPut);
  RepaintCanvas();
}
