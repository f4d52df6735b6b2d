/*
 * Rebuilds the canvas in layers: the panel first, the replayed drawing on it, then the icons that
 * the first two may have painted over. The icon step borrows the graphics state and puts it back,
 * so callers find it as the replay left it. Both entry points share the first two layers and
 * differ only in the icon step.
 */
#include "desktop_commands/canvas_repaint.h"

#include <cstdint>

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "dialogs/dialog_text.h"
#include "dialogs/draw_panel.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "program/words.h"
#include "store/replay.h"

namespace {

// A rectangle by its corners, both included, in 32 bits.
struct Box {
  int32_t left, top, right, bottom;
};

// Edges count as inside, so boxes that share a single column or row overlap: one ending at x = 100
// meets one starting at 100.
bool Overlap(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The far corner is x + s, the same one DrawIconPicture fills to: size 25 at x = 100 covers
// columns 100 to 125. The 32-bit sum cannot wrap.
Box IconBox(int i) {
  const int32_t x = DesktopLayout.IconX[i], y = DesktopLayout.IconY[i];
  const int32_t s = DesktopLayout.IconSize[i];
  return {x, y, x + s, y + s};
}

void PaintCanvasAndReplay() {
  DrawPanel(Canvas.CanvasLeft, Canvas.CanvasTop, WrapSub(Canvas.CanvasRight, Canvas.CanvasLeft),
            WrapSub(Canvas.CanvasBottom, Canvas.CanvasTop));
  RedrawDrawing();
}

// Draws them as RedrawDesktop does: in copy mode on the whole screen. The
// caller's pen, colour, fill, clip window and position are put back, as the
// replay left them.
void RedrawIconsOverCanvas() {
  const DialogPen pen = TakeDialogPen();
  const uint16_t colour = GetColor();
  FillSettingsType fill;
  GetFillSettings(fill);
  int16_t clip_left, clip_top, clip_right, clip_bottom;
  GetClipWindow(clip_left, clip_top, clip_right, clip_bottom);
  const int16_t pen_x = GetX(), pen_y = GetY();
  // An icon may reach past the canvas edge, and a clip window left at the canvas would cut that
  // part off.
  SetClipWindow(0, 0, GetMaxX(), GetMaxY());
  const Box canvas = {Canvas.CanvasLeft, Canvas.CanvasTop, Canvas.CanvasRight + PanelShadowWidth,
                      Canvas.CanvasBottom + PanelShadowWidth};
  bool drawn[DesktopIconCount] = {};
  for (int i = 0; i < DesktopIconCount; ++i) {
    if (DesktopLayout.IconSize[i] <= 0) continue;
    const Box icon = IconBox(i);
    bool draw = Overlap(icon, canvas);
    // An icon clear of the canvas is still redrawn when it overlaps a lower-numbered one drawn in
    // this pass, which would otherwise now cover it. If icon 2 lies on the canvas and icon 5 only
    // on icon 2, both are drawn, 2 first.
    for (int j = 0; j < i && !draw; ++j) draw = drawn[j] && Overlap(icon, IconBox(j));
    if (!draw) continue;
    DrawDesktopIcon(i);
    drawn[i] = true;
  }
  SetClipWindow(clip_left, clip_top, clip_right, clip_bottom);
  MoveTo(pen_x, pen_y);
  SetFillStyle(fill.pattern, fill.colour);
  SetColor(colour);
  RestoreDialogPen(pen);
}

}   // namespace

void RepaintCanvas() {
  MouseShow(false);
  PaintCanvasAndReplay();
  RedrawIconsOverCanvas();
  MouseShow(true);
}

void RepaintCanvasUnderIcons() {
  MouseShow(false);
  PaintCanvasAndReplay();
  MouseShow(true);
}
