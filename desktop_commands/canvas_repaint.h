// Repairing the canvas: the empty panel painted over it, then the drawing
// replayed. The one way the canvas is cleared or brought back after
// something covered or changed it.
#pragma once

// Afterwards the canvas rectangle shows the empty panel with the drawing
// replayed on it (RedrawDrawing), and nothing else: no handles, no tool's
// marks. The cursor is hidden while it paints and shown again after.
void RepaintCanvas();
