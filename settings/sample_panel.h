// The 400 x 100 panel of samples that "Colour & fill" and "Line style" show,
// its top-left corner 250 pixels left of and 100 above the screen centre.
// Opening it saves the screen under it (with room to spare right of and
// below its shadow); closing it puts that screen back.
#pragma once

#include <cstdint>

constexpr int16_t SamplePanelWidth = 400;
constexpr int16_t SamplePanelHeight = 100;

// Titles and sample lines are drawn in colour 1, cell outlines in colour 15.
constexpr uint16_t SampleInkColour = 1;
constexpr uint16_t SampleFrameColour = 15;

// The panel's top-left corner (px, py) for the screen centre now.
int16_t SamplePanelLeft();
int16_t SamplePanelTop();

// Hides the cursor, saves (px, py)-(px + 420, py + 120) and draws the empty
// panel. The cursor stays hidden.
void OpenSamplePanel();

// With the cursor hidden meanwhile, puts the saved screen back; then shows
// the cursor and waits until no button is down.
void CloseSamplePanel();
