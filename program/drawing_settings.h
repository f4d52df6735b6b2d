// The two shared records every part of the program reads: the Canvas, the
// drawing rectangle in screen pixels, and the DrawingSettings, the global
// drawing state. One instance of each, for the whole run.
#pragma once

#include <cstdint>

struct CanvasRecord {
  int16_t CanvasLeft;     // x of the left frame line
  int16_t CanvasTop;      // y of the top frame line
  int16_t CanvasRight;    // x of the right frame line
  int16_t CanvasBottom;   // y of the bottom frame line
};

struct DrawingSettingsRecord {
  uint16_t CurrentColour;   // colour of everything the tools draw, and of fills
  uint16_t FillPattern;     // fill style for bars, filled ellipses and flood fills
  uint16_t LineStyle;       // line style for lines, polylines and outlines
  uint16_t LineThickness;   // NormWidth or ThickWidth
  uint16_t GridSize;        // grid spacing in pixels, for snapping and the grid display
  uint16_t FontNumber;      // font of the text tool
  uint16_t PointSize;       // character size of the text tool
  uint16_t CrosshairX;      // where the crosshair was last drawn
  uint16_t CrosshairY;
  bool GridSnap;        // pointer positions snap to the grid
  bool SolidShapes;     // the shape tools draw filled shapes
  bool CrosshairOn;     // TrackPointer draws and moves the crosshair
  bool SoundOn;         // Beep sounds
  uint16_t MaxColour;   // highest colour number of the graphics mode
};

extern CanvasRecord Canvas;
extern DrawingSettingsRecord DrawingSettings;

// The canvas and the drawing settings at their start-up defaults, with sound
// off (start-up switches it on once the desktop is up).
void SetDrawingDefaults();
