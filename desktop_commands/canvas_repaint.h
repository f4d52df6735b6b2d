// Repairing the canvas: the empty panel painted over it, then the drawing
// replayed. The one way the canvas is cleared or brought back after
// something covered or changed it.
#pragma once

// With the cursor hidden meanwhile: DrawPanel over the Canvas rectangle,
// then RedrawDrawing.
void RepaintCanvas();
