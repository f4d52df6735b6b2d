/*
 * Holds the two shared records and resets both whole, so it must run before StartUp sets SoundOn
 * and MaxColour, or it would overwrite them.
 */
#include "program/drawing_settings.h"

CanvasRecord Canvas;
DrawingSettingsRecord DrawingSettings;

void SetDrawingDefaults() {
  Canvas = {16, 16, 500, 390};
  DrawingSettings = {
      .CurrentColour = 15,
      .FillPattern = 1,
      .LineStyle = 0,
      .LineThickness = 1,
      .GridSize = 8,
      .FontNumber = 0,
      .PointSize = 1,
      .CrosshairX = 200,
      .CrosshairY = 200,
      .GridSnap = false,
      .SolidShapes = false,
      .CrosshairOn = false,
      .SoundOn = false,
      .MaxColour = 15,
  };
}
