// Repairing the canvas: the empty panel painted over it, then the drawing
// replayed. The one way the canvas is cleared or brought back after
// something covered or changed it.
#pragma once

// With the cursor hidden meanwhile: DrawPanel over the Canvas rectangle,
// then RedrawDrawing, then the desktop icons that lie over the canvas panel
// (its shadow included) drawn again in index order, each with the icons
// above it in that order that overlap it, so that the desktop shows the
// same icons as before the repaint.
void RepaintCanvas();

// The same without drawing the icons again: for a caller that is changing
// the icons' places and marks what they covered for RedrawDesktop.
void RepaintCanvasUnderIcons();
