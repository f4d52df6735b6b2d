/*
 * Turns a record's operands into screen points using the drawing origin in force at the call, so
 * the same record gives other points inside an icon. GeometryOf hands its shifted corner to
 * ShapeOfFrame.
 */
#include "store/record_geometry.h"

#include "program/words.h"
#include "store/ellipse_frame.h"

FrameShape ShapeOfFrame(int16_t x, int16_t y, int16_t width, int16_t height) {
  FrameShape shape{x, y, WrapAdd(x, width), WrapAdd(y, height), 0, 0, 0, 0};
  EllipseInFrame(x, y, width, height, shape.CentreX, shape.CentreY, shape.RadiusX, shape.RadiusY);
  return shape;
}

RecordGeometry GeometryOf(const ObjectRecord& r) {
  RecordGeometry g;
  g.X = WrapAdd(DrawingOriginX, r.Operand1);
  g.Y = WrapAdd(DrawingOriginY, r.Operand2);
  const bool second_point = HasSecondPoint(r.Kind);
  g.X2 = second_point ? WrapAdd(DrawingOriginX, r.Operand3) : g.X;
  g.Y2 = second_point ? WrapAdd(DrawingOriginY, r.Operand4) : g.Y;
  const bool frame = IsFrameKind(r.Kind);
  // Zero sizes keep operands 3 and 4 of other kinds, such as a line's end point, out of the frame.
  g.Frame = ShapeOfFrame(g.X, g.Y, frame ? r.Operand3 : 0, frame ? r.Operand4 : 0);
  const bool ellipse = r.Kind == KindEllipse || r.Kind == KindFilledEllipse;
  g.PickX = ellipse ? g.Frame.CentreX : g.X;
  g.PickY = g.Y;
  return g;
}
