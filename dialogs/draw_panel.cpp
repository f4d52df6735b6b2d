#include "dialogs/draw_panel.h"

#include "devices/graph.h"
#include "devices/mouse.h"

namespace {
// The desktop's face colour (light grey), fixed for the whole run.
constexpr uint16_t PanelFaceColour = 7;
// Frame and shadow.
constexpr uint16_t PanelFrameColour = 1;
constexpr int16_t ShadowWidth = 4;

// Screen coordinates add with 16-bit wrap-around, as the program's words do.
int16_t Add(int16_t a, int16_t b) { return static_cast<int16_t>(a + b); }
}  // namespace

void DrawPanel(int16_t x, int16_t y, int16_t w, int16_t h) {
  int16_t right = Add(x, w);
  int16_t bottom = Add(y, h);
  MouseShow(false);
  SetFillStyle(SolidFill, PanelFaceColour);
  Bar(x, y, right, bottom);
  SetColor(PanelFrameColour);
  Rectangle(x, y, right, bottom);
  SetFillStyle(SolidFill, PanelFrameColour);
  Bar(right, Add(y, ShadowWidth), Add(right, ShadowWidth), Add(bottom, ShadowWidth));
  Bar(Add(x, ShadowWidth), bottom, Add(right, ShadowWidth), Add(bottom, ShadowWidth));
  MouseShow(true);
}
