// Shared set-up for the scenario tests of the drawing tools: the session
// fixture (a fresh script and the program's own StartUp before each case),
// the DrawingList as plain records, and the checks that what a tool leaves
// on the canvas is exactly its drawing: what a repaint of the canvas gives,
// and what a saved and reloaded drawing gives after a fresh start.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "store/object_list.h"
#include "tests/fixture/records.h"
#include "tests/fixture/session.h"

// The canvas panel with its shadow, as StartUp draws it.
constexpr int16_t PanelLeft = 16;
constexpr int16_t PanelTop = 16;
constexpr int16_t PanelRight = 504;
constexpr int16_t PanelBottom = 394;

// The frame with every pixel outside (KeepRegion) or inside (DropRegion) the
// rectangle, corners included, set to 0, so that a comparison sees only the
// rest, with screen coordinates in DescribeDifference.
Pixels KeepRegion(const Pixels& frame, int x1, int y1, int x2, int y2);
Pixels DropRegion(const Pixels& frame, int x1, int y1, int x2, int y2);

// The screen with the canvas, frame lines included, set to 0: the part that
// the tools' lasting drawing may not touch.
Pixels ScreenOutsideCanvas();

// The device's clip window is the whole screen, as every tool leaves it.
void ExpectClipIsTheScreen();

class ToolTest : public SessionTest {
 protected:
  // Saves the DrawingList to a file, starts the program afresh, loads the
  // file and repaints: the canvas panel is as it was before. The session
  // then is the fresh one with the loaded drawing.
  void ExpectSameCanvasAfterSaveAndLoad();

  // ExpectCanvasIsItsReplay and the above: the canvas holds exactly its
  // drawing.
  void ExpectOnlyTheDrawing();
};
