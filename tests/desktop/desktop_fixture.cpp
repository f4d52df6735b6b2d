/*
 * Gives desktop tests a chosen icon layout, a full repaint of the screen and a pixel count to
 * compare.
 */
#include "tests/desktop/desktop_fixture.h"

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "dialogs/draw_panel.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/replay.h"

void UseLayout(std::initializer_list<IconPlace> places) {
  // Icons not listed in places keep their position but end with size 0.
  for (int i = 0; i < DesktopIconCount; ++i) DesktopLayout.IconSize[i] = 0;
  for (const IconPlace& p : places) {
    DesktopLayout.IconX[p.icon] = p.x;
    DesktopLayout.IconY[p.icon] = p.y;
    DesktopLayout.IconSize[p.icon] = p.size;
  }
}

void PaintWholeDesktop() {
  SetFillStyle(static_cast<uint16_t>(DesktopLayout.DesktopPattern),
               static_cast<uint16_t>(DesktopLayout.FaceColour));
  Bar(0, 0, ScreenWidth, ScreenHeight);
  DrawPanel(Canvas.CanvasLeft, Canvas.CanvasTop,
            static_cast<int16_t>(Canvas.CanvasRight - Canvas.CanvasLeft),
            static_cast<int16_t>(Canvas.CanvasBottom - Canvas.CanvasTop));
  RedrawDrawing();
  // The bar has painted over the whole screen, so every icon is marked before the desktop is
  // redrawn.
  for (bool& dirty : DesktopLayout.IconDirty) dirty = true;
  RedrawDesktop();
}

int OutlinePixels() {
  int count = 0;
  // Counts these three colours anywhere on the screen, whatever drew them.
  for (uint8_t p : ScreenPixels()) count += p == 8 || p == 9 || p == 15;
  return count;
}
