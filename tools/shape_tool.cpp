#include "tools/shape_tool.h"

#include "canvas/canvas_clip.h"
#include "canvas/pointer_tracking.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "program/words.h"
#include "store/object_list.h"
#include "store/record_geometry.h"
#include "store/replay_state.h"

ShapeFrame ShapeToolFrame = StartShapeFrame;

namespace {

int16_t Signed(uint16_t value) { return static_cast<int16_t>(value); }

// The frame at (x, y) with the current size.
void DrawFrameAt(uint16_t x, uint16_t y) {
  DrawShapeFrame(Signed(x), Signed(y), ShapeToolFrame.Width, ShapeToolFrame.Height);
}

// The shape of the frame at its corner (X, Y), drawn in the settings in
// force and clipped to the canvas panel, as the replay draws it; then its
// record, with the frame as it is.
void DrawAndRecordShape(bool ellipse, bool solid) {
  const ShapeFrame& f = ShapeToolFrame;
  const int16_t x = Signed(f.X);
  const int16_t y = Signed(f.Y);
  const FrameShape shape = ShapeOfFrame(x, y, f.Width, f.Height);
  ObjectKind kind;
  ClipToCanvas();
  if (!ellipse) {
    if (solid) {
      Bar(shape.Left, shape.Bottom, shape.Right, shape.Top);
      kind = KindBar;
    } else {
      Rectangle(shape.Left, shape.Bottom, shape.Right, shape.Top);
      kind = KindRectangle;
    }
  } else {
    if (solid) {
      FillEllipse(shape.CentreX, shape.CentreY, shape.RadiusX, shape.RadiusY);
      kind = KindFilledEllipse;
    } else {
      Ellipse(shape.CentreX, shape.CentreY, 0, 360, shape.RadiusX, shape.RadiusY);
      kind = KindEllipse;
    }
  }
  ClipToScreen();
  RecordObject(kind, x, y, f.Width, f.Height);
}

}   // namespace

void DrawShapeFrame(int16_t x, int16_t y, int16_t width, int16_t height) {
  SetColor(ShapeFrameColour);
  Rectangle(x, y, WrapAdd(x, width), WrapAdd(y, height));
}

void ResizeShapeFrame() {
  ShapeFrame& f = ShapeToolFrame;
  uint16_t corner_x = static_cast<uint16_t>(WrapAdd(f.X, f.Width));
  uint16_t corner_y = static_cast<uint16_t>(WrapAdd(f.Y, f.Height));
  while (RightButtonOnly()) {
    uint16_t cx, cy;
    TrackPointer(cx, cy);
    if (cx == corner_x && cy == corner_y) continue;
    DrawFrameAt(f.X, f.Y);
    f.Width = WrapSub(cx, f.X);
    f.Height = WrapSub(cy, f.Y);
    DrawFrameAt(f.X, f.Y);
    corner_x = cx;
    corner_y = cy;
  }
}

void ShapeTool(bool ellipse, bool solid) {
  ShapeFrame& f = ShapeToolFrame;
  WaitInCanvas();
  WaitButtonsUp();
  f = StartShapeFrame;
  SetLineStyle(DrawingSettings.LineStyle, 0, DrawingSettings.LineThickness);
  SetWriteMode(XORPut);
  // The cursor is hidden before the first frame is drawn, not after.
  MouseShow(false);
  DrawFrameAt(f.X, f.Y);
  while (InCanvas()) {
    TrackPointer(f.X, f.Y);
    if (f.X != f.PreviousX || f.Y != f.PreviousY) {
      DrawFrameAt(f.PreviousX, f.PreviousY);
      f.PreviousX = f.X;
      f.PreviousY = f.Y;
      DrawFrameAt(f.X, f.Y);
    }
    if (LeftButtonOnly()) {
      DrawFrameAt(f.X, f.Y);
      SetWriteMode(CopyPut);
      SetColor(DrawingSettings.CurrentColour);
      SetDrawingFill(DrawingSettings.FillPattern, DrawingSettings.CurrentColour);
      DrawAndRecordShape(ellipse, solid);
      SetWriteMode(XORPut);
      DrawFrameAt(f.X, f.Y);
      WaitButtonsUp();
    }
    if (RightButtonOnly()) ResizeShapeFrame();
  }
  // The pointer is tested once more on the way out, as it always was here,
  // but the frame, on the screen at every way out of the loop, goes whatever
  // the test finds: the pointer may be back inside by now.
  InCanvas();
  DrawFrameAt(f.PreviousX, f.PreviousY);
  MouseShow(true);
  SetWriteMode(CopyPut);
  SetLineStyle(SolidLn, 0, NormWidth);
}
