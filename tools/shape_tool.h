// The rectangle and ellipse tool. An XOR frame in colour 4 follows the
// pointer by its top-left corner; holding the right button stretches it by
// its bottom-right corner; each left click draws the shape that fits the
// frame (outlined or filled rectangle, outlined or filled ellipse) in the
// current colour, line style and fill, and records it with the frame's
// corner and size. Leaving the canvas ends the tool. No crosshair; the cursor
// stays hidden while it runs.
#pragma once

#include <cstdint>

// The frame of one run of ShapeTool: the rectangle from (X, Y) to
// (X + Width, Y + Height), which extends left of or above (X, Y) when a
// resize made the size negative.
struct ShapeFrame {
  uint16_t X, Y;                   // top-left corner; follows the pointer
  int16_t Width, Height;           // changed only by ResizeShapeFrame
  uint16_t PreviousX, PreviousY;   // where the frame on the screen is
};

// Every run starts with this frame.
constexpr ShapeFrame StartShapeFrame = {100, 100, 20, 20, 100, 100};

// The frame is XOR-drawn in this colour.
constexpr uint16_t ShapeFrameColour = 4;

// The frame of the running ShapeTool (after it, of the last run).
extern ShapeFrame ShapeToolFrame;

// Draws and records a shape at every left click until the pointer leaves
// the canvas: a rectangle (KindRectangle), a bar (KindBar), an ellipse
// (KindEllipse) or a filled ellipse (KindFilledEllipse), by ellipse and
// solid. Leaves no frame on the screen, copy mode, solid thin lines and the
// cursor shown.
void ShapeTool(bool ellipse, bool solid);

// SetColor(4), then the rectangle (x, y)-(x + width, y + height) in the
// current write mode and line style: in XOR mode a second call removes it.
void DrawShapeFrame(int16_t x, int16_t y, int16_t width, int16_t height);

// While the right button alone is held, the frame's bottom-right corner
// follows the pointer: Width and Height become the tracked position less
// (X, Y), and the frame on the screen follows. The pointer may leave the
// canvas meanwhile.
void ResizeShapeFrame();
