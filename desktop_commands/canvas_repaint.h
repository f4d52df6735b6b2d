// Repairing the canvas: the empty panel painted over it, then the drawing
// replayed. The one way the canvas is cleared or brought back after
// something covered or changed it.
#pragma once

// Afterwards the canvas rectangle shows the empty panel with the drawing
// replayed on it (RedrawDrawing) and nothing else of the canvas's own (no
// handles, no tool's marks), and the desktop icons that lie over the canvas
// panel (its shadow included) stand over it again as they stood before, in
// index order. The cursor is hidden while it paints and shown again after.
void RepaintCanvas();

// The same without drawing the icons again: for a caller that is changing
// the icons' places and marks what they covered for RedrawDesktop.
void RepaintCanvasUnderIcons();
