/*
 * Paints a panel in layers from back to front: face, frame, then a shadow made of two overlapping
 * bars.
 */
#include "dialogs/draw_panel.h"

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"

void DrawPanel(int16_t x, int16_t y, int16_t w, int16_t h) {
  const int16_t right = WrapAdd(x, w);
  const int16_t bottom = WrapAdd(y, h);
  MouseShow(false);
  SetFillStyle(SolidFill, DesktopLayout.FaceColour);
  Bar(x, y, right, bottom);
  SetColor(PanelFrameColour);
  Rectangle(x, y, right, bottom);
  SetFillStyle(SolidFill, PanelFrameColour);
  // Starts on the frame's right line, harmlessly in the same colour, and 4 rows down: for y = 10
  // it begins at row 14.
  Bar(right, WrapAdd(y, PanelShadowWidth), WrapAdd(right, PanelShadowWidth),
      WrapAdd(bottom, PanelShadowWidth));
  Bar(WrapAdd(x, PanelShadowWidth), bottom, WrapAdd(right, PanelShadowWidth),
      WrapAdd(bottom, PanelShadowWidth));
  MouseShow(true);
}
