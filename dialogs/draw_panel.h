// The framed, filled panel with its shadow that every dialog, sample panel and
// the canvas itself are drawn as.
#pragma once

#include <cstdint>

// Colour of panel frames and shadows.
constexpr uint16_t PanelFrameColour = 1;
constexpr int16_t PanelShadowWidth = 4;

// With the cursor hidden meanwhile: fills (x, y)-(x + w, y + h) solid in
// FaceColour, outlines it in colour 1 and puts a 4-pixel colour-1 shadow
// along its right and bottom sides, so that the panel covers (x, y) to
// (x + w + 4, y + h + 4). Leaves colour 1 and the solid fill in colour 1 set.
void DrawPanel(int16_t x, int16_t y, int16_t w, int16_t h);
