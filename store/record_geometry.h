// A record's geometry on the screen: its operands read as its kind's entry
// in the table of kinds says (store/record_kinds.h), with the drawing origin
// in force. The replay, the selection's handles and hit test, the shape tool
// and vgadraw-file's vector pictures all take a shape's points from here, so
// that they cannot disagree. All arithmetic wraps at 16 bits.
#pragma once

#include <cstdint>

#include "store/object_list.h"

// A frame on the screen: the recorded corner (Left, Top) and the corner
// across from it (Right = Left + width, Bottom = Top + height), either pair
// the larger; and the ellipse inscribed in it (store/ellipse_frame.h).
struct FrameShape {
  int16_t Left, Top, Right, Bottom;
  int16_t CentreX, CentreY;
  uint16_t RadiusX, RadiusY;
};

// The frame with its corner at screen point (x, y).
FrameShape ShapeOfFrame(int16_t x, int16_t y, int16_t width, int16_t height);

struct RecordGeometry {
  // Operands 1 and 2 with the drawing origin added: where the record stands
  // (for an icon reference, whose operands are a screen point already, where
  // its handles stand and the hit test looks).
  int16_t X, Y;
  // Kinds with a second point: operands 3 and 4 on the screen; others: X, Y.
  int16_t X2, Y2;
  // Frame kinds: the frame at (X, Y) of operands 3 and 4; others: the frame
  // of no size at (X, Y).
  FrameShape Frame;
  // The point the hit test picks the record by: (X, Y), for the ellipses the
  // middle of the frame's recorded edge, (Frame.CentreX, Y).
  int16_t PickX, PickY;
};

RecordGeometry GeometryOf(const ObjectRecord& record);
