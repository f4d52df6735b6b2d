#include "store/replay.h"

#include <limits>

#include "canvas/canvas_clip.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"
#include "store/record_geometry.h"

namespace {

// What the latest walk run to its end left of its icon budget.
int32_t LastIconWorkLeft = MaxIconWork;
int64_t LastIconSearchStepsLeft = MaxIconSearchSteps;

uint16_t Word(int16_t value) { return static_cast<uint16_t>(value); }

// Pattern and colour are set in one call, so a change of either must apply both, and ReplayState
// has to be updated first.
void ApplyFillStyle() { SetDrawingFill(Word(ReplayState.FillPattern), Word(ReplayState.Colour)); }

// One step of a replay walk carried out on the graphics device: a record
// through ApplyRecord (a text with the characters the walk collected), a
// range's start keeping the text style in force and its end putting it back
// and setting solid thin lines.
void CarryOutReplayStep(ReplayWalk& walk, const ReplayWalkStep& step) {
  switch (step.Kind) {
    case StepRangeStart: GetTextSettings(walk.Frames[step.Frame].SavedText); break;
    case StepRecord: {
      const ObjectRecord& r = step.Record;
      const std::string_view text =
          r.Kind == KindText ? std::string_view(step.Text, static_cast<size_t>(step.TextLength))
                             : std::string_view();
      ApplyRecord(r.Kind, r.Operand1, r.Operand2, r.Operand3, r.Operand4, text);
      break;
    }
    case StepRangeEnd: {
      const TextSettingsType& saved = walk.Frames[step.Frame].SavedText;
      SetTextStyle(Word(saved.font), HorizDir, saved.char_size);
      SetLineStyle(SolidLn, 0, NormWidth);
      break;
    }
    default: break;
  }
}

// What a redraw puts back when it ends.
struct RedrawKept {
  TextSettingsType Text;
  int16_t ClipLeft, ClipTop, ClipRight, ClipBottom;
};

// The device set up as RedrawDrawing draws, and the walk over the
// DrawingList started.
void StartRedraw(ReplayWalk& walk, RedrawKept& kept) {
  // Text settings and clip window must be read before the calls below replace them.
  GetTextSettings(kept.Text);
  GetClipWindow(kept.ClipLeft, kept.ClipTop, kept.ClipRight, kept.ClipBottom);
  ApplyReplayStart();
  ClipToCanvas();
  // The caller has painted the empty canvas over any handles.
  MarkedNode = DrawingList.Head;
  StartReplayWalk(walk, DrawingList.Head, DrawingList.Tail);
}

void FinishRedraw(const ReplayWalk& walk, const RedrawKept& kept) {
  LastIconWorkLeft = walk.IconWorkLeft;
  LastIconSearchStepsLeft = walk.IconSearchStepsLeft;
  SetClipWindow(kept.ClipLeft, kept.ClipTop, kept.ClipRight, kept.ClipBottom);
  SetTextStyle(static_cast<uint16_t>(kept.Text.font), HorizDir, kept.Text.char_size);
}

// The one replay loop: every step of the walk carried out, shown to the
// watcher before and after.
void RunWalk(ReplayWalk& walk, ReplayWatcher& watcher) {
  ReplayWalkStep step;
  while (NextReplayStep(walk, step)) {
    watcher.Before(step);
    CarryOutReplayStep(walk, step);
    watcher.After(step);
  }
  LastIconWorkLeft = walk.IconWorkLeft;
  LastIconSearchStepsLeft = walk.IconSearchStepsLeft;
}

class NoWatcher final : public ReplayWatcher {};

}   // namespace

void ReplayRange(const ObjectNode* first, const ObjectNode* last) {
  ReplayWalk walk;
  StartReplayWalk(walk, first, last);
  NoWatcher none;
  RunWalk(walk, none);
}

void RedrawDrawing(ReplayWatcher& watcher) {
  ReplayWalk walk;
  RedrawKept kept;
  StartRedraw(walk, kept);
  watcher.Start();
  RunWalk(walk, watcher);
  FinishRedraw(walk, kept);
}

void RedrawDrawing() {
  NoWatcher none;
  RedrawDrawing(none);
}

void ApplyRecord(int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4,
                 std::string_view text) {
  const RecordGeometry g = GeometryOf({kind, a1, a2, a3, a4});
  switch (static_cast<ObjectKind>(kind)) {
    case KindFillPattern:
      ReplayState.FillPattern = a1;
      ApplyFillStyle();
      break;
    case KindColour:
      ReplayState.Colour = a1;
      SetColor(Word(a1));
      ApplyFillStyle();
      break;
    case KindFont:
      SetTextStyle(Word(a1), HorizDir, Word(ReplayState.CharSize));
      ReplayState.Font = a1;
      break;
    case KindCharSize:
      SetTextStyle(Word(ReplayState.Font), HorizDir, Word(a1));
      ReplayState.CharSize = a1;
      break;
    case KindText: OutTextXY(g.X, g.Y, text); break;
    case KindLineStyle:
      ReplayState.LineStyle = a1;
      ReplayState.Thickness = a2;
      SetLineStyle(Word(a1), 0, Word(a2));
      break;
    case KindLine:
      MoveTo(g.X, g.Y);
      LineTo(g.X2, g.Y2);
      break;
    case KindPolylineStart:
      ReplayState.PenX = g.X;
      ReplayState.PenY = g.Y;
      MoveTo(ReplayState.PenX, ReplayState.PenY);
      break;
    case KindPolylineVertex:
      MoveTo(ReplayState.PenX, ReplayState.PenY);
      LineTo(g.X, g.Y);
      ReplayState.PenX = g.X;
      ReplayState.PenY = g.Y;
      break;
    case KindRectangle: Rectangle(g.Frame.Left, g.Frame.Bottom, g.Frame.Right, g.Frame.Top); break;
    case KindBar: Bar(g.Frame.Left, g.Frame.Bottom, g.Frame.Right, g.Frame.Top); break;
    case KindEllipse:
      Ellipse(g.Frame.CentreX, g.Frame.CentreY, 0, 360, g.Frame.RadiusX, g.Frame.RadiusY);
      break;
    case KindFilledEllipse:
      FillEllipse(g.Frame.CentreX, g.Frame.CentreY, g.Frame.RadiusX, g.Frame.RadiusY);
      break;
    case KindFloodFill: {
      // Inside the canvas frame only, whatever the border colour encloses.
      int16_t x1, y1, x2, y2;
      GetClipWindow(x1, y1, x2, y2);
      ClipToCanvasInterior();
      FloodFill(g.X, g.Y, Word(a3));
      SetClipWindow(x1, y1, x2, y2);
      break;
    }
    // The walk carries these out itself (the chunks with their text, the
    // references and the icon end) or they draw nothing.
    case KindHead:
    case KindTextChunk:
    case KindIconRef1:
    case KindIconRef0:
    case KindNoSelect:
    case KindIconEnd: break;
  }
}

void DrawTextRecord(const ObjectNode*& node, const ObjectNode* last) {
  // Copied before node is handed to CollectText, so the position still comes from the text record
  // if that call moves node on.
  const ObjectRecord text = node->Record;
  char characters[MaxTextLength];
  int length = 0;
  CollectText(node, last, std::numeric_limits<int32_t>::max(), characters, length);
  ApplyRecord(KindText, text.Operand1, text.Operand2, 0, 0,
              std::string_view(characters, static_cast<size_t>(length)));
}

void DrawIconAt(int list, int16_t x, int16_t y, int16_t identity, int16_t number) {
  ReplayWalk walk;
  StartIconWalk(walk, list, x, y, identity, number);
  NoWatcher none;
  RunWalk(walk, none);
}

void IconReplayWork(int32_t& work, int64_t& search_steps) {
  work = MaxIconWork - LastIconWorkLeft;
  search_steps = MaxIconSearchSteps - LastIconSearchStepsLeft;
}
