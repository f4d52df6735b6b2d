// What lasting drawing on the canvas may paint: the tools and the replay
// clip to the canvas panel, a flood fill to the inside of its frame, so that
// nothing a drawing holds ever paints over the desktop, the icons or the
// canvas's own shadow.
#pragma once

// The canvas panel, frame lines included.
void ClipToCanvas();

// Strictly inside the canvas frame lines: the frame is a flood fill's wall.
void ClipToCanvasInterior();

// The whole screen again.
void ClipToScreen();
