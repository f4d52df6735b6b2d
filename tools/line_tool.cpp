#include "tools/line_tool.h"

#include <cstdint>

#include "canvas/canvas_clip.h"
#include "canvas/pointer_tracking.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"

namespace {

// The rubber band is XOR-drawn in this colour.
constexpr uint16_t BandColour = 4;

struct Point {
  uint16_t x, y;
  bool operator==(const Point&) const = default;
};

// One run of LineTool.
struct LineRun {
  bool polyline;
  bool carry_on;   // a new start point is to be awaited
  bool finished;   // the polyline was ended with the right button
  Point start;     // the last start point, kept from one WaitStartPoint to the next
};

LineRun Run;

// One run of RubberBand. The band on the screen, when shown, is the XOR line
// from the anchor to its end.
struct Band {
  Point anchor;    // where the band and the next committed line start
  Point pointer;   // the latest tracked position
  Point end;       // the point the band reaches
  Point last_commit;
  bool shown;
};

int16_t Signed(uint16_t value) { return static_cast<int16_t>(value); }

void SetToolLineStyle() {
  SetLineStyle(DrawingSettings.LineStyle, 0, DrawingSettings.LineThickness);
}

void CrosshairAtItsPlace() {
  DrawCrosshair(Signed(DrawingSettings.CrosshairX), Signed(DrawingSettings.CrosshairY));
}

// The same XOR line again over the band, when there is one: colour 4, the
// tool's line style, anchor to band end. Leaves colour 4 and XOR mode.
void RemoveBand(Band& band) {
  if (!band.shown) return;
  SetToolLineStyle();
  SetColor(BandColour);
  SetWriteMode(XORPut);
  MoveTo(Signed(band.anchor.x), Signed(band.anchor.y));
  LineTo(Signed(band.end.x), Signed(band.end.y));
  band.shown = false;
}

// The band moves its end to the pointer.
void UpdateBand(Band& band) {
  RemoveBand(band);
  SetToolLineStyle();
  SetColor(BandColour);
  MoveTo(Signed(band.anchor.x), Signed(band.anchor.y));
  LineTo(Signed(band.pointer.x), Signed(band.pointer.y));
  band.end = band.pointer;
  band.shown = true;
}

// The band's line drawn for good and recorded; the anchor moves to its end.
// The line is clipped to the canvas panel, as the replay draws it, and
// recorded with its points as tracked.
void CommitLine(Band& band) {
  CrosshairAtItsPlace();
  SetWriteMode(XORPut);
  RemoveBand(band);
  SetToolLineStyle();
  SetColor(DrawingSettings.CurrentColour);
  SetWriteMode(CopyPut);
  ClipToCanvas();
  MoveTo(Signed(band.anchor.x), Signed(band.anchor.y));
  LineTo(Signed(band.pointer.x), Signed(band.pointer.y));
  ClipToScreen();
  SetWriteMode(XORPut);
  CrosshairAtItsPlace();
  if (Run.polyline) {
    RecordObject(KindPolylineVertex, Signed(band.pointer.x), Signed(band.pointer.y), 0, 0);
  } else {
    RecordObject(KindLine, Signed(band.anchor.x), Signed(band.anchor.y), Signed(band.pointer.x),
                 Signed(band.pointer.y));
    WaitButtonsUp();
  }
  band.anchor = band.pointer;
  band.last_commit = band.pointer;
}

// The start point is the position tracked in the cycle that saw the right
// button alone, or the last one tracked inside the canvas before the pointer
// left it (a position read outside just after a test that found the pointer
// inside does not count); when the pointer is outside at the first test it
// is where the crosshair stands. In polyline mode it is recorded either way.
void WaitStartPoint(uint16_t& x, uint16_t& y) {
  x = DrawingSettings.CrosshairX;
  y = DrawingSettings.CrosshairY;
  bool go = true;
  while (InCanvas() && go) {
    if (RightButtonOnly()) go = false;
    uint16_t tx, ty;
    if (TrackPointerInCanvas(tx, ty)) {
      x = tx;
      y = ty;
    }
  }
  if (Run.polyline) RecordObject(KindPolylineStart, Signed(x), Signed(y), 0, 0);
  WaitButtonsUp();
}

// Follows the pointer with the band from the start point until the pointer
// leaves the canvas or the right button ends the chain (carry_on) or the
// polyline (finished). Leaves no band on the screen and copy mode.
void RubberBand(uint16_t x0, uint16_t y0) {
  Run.finished = false;
  Band band{{x0, y0}, {x0, y0}, {x0, y0}, {x0, y0}, false};
  MoveTo(Signed(x0), Signed(y0));
  SetWriteMode(XORPut);
  Run.carry_on = false;
  while (InCanvas() && !Run.carry_on) {
    TrackPointer(band.pointer.x, band.pointer.y);
    if (!(band.pointer == band.end)) UpdateBand(band);
    if (LeftButtonOnly() && !(band.pointer == band.last_commit)) CommitLine(band);
    if (RightButtonOnly() && InCanvas()) {
      RemoveBand(band);
      Run.carry_on = true;
      band.anchor = band.pointer;
      if (Run.polyline) Run.finished = true;
    } else {
      Run.carry_on = false;
    }
  }
  // The pointer is tested once more on the way out, as it always was here,
  // but the band goes whatever the test finds: the pointer may be back
  // inside by now, and the tool ends all the same.
  InCanvas();
  RemoveBand(band);
  SetWriteMode(CopyPut);
}

}   // namespace

void LineTool(bool polyline) {
  WaitInCanvas();
  MouseShow(false);
  Run.polyline = polyline;
  Run.carry_on = true;
  Run.finished = false;
  DrawingSettings.CrosshairOn = true;
  SetWriteMode(XORPut);
  CrosshairAtItsPlace();
  SetToolLineStyle();
  while (Run.carry_on && !Run.finished) {
    WaitStartPoint(Run.start.x, Run.start.y);
    RubberBand(Run.start.x, Run.start.y);
  }
  // A polyline ended with the right button: the press must not reach the
  // command wait, where a right press opens the menu.
  if (Run.finished) WaitButtonsUp();
  SetLineStyle(SolidLn, 0, NormWidth);
  CrosshairAtItsPlace();
  DrawingSettings.CrosshairOn = false;
  MouseShow(true);
  SetWriteMode(CopyPut);
}
