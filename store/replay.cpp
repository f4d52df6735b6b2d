#include "store/replay.h"

#include <limits>

#include "canvas/canvas_clip.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"
#include "store/ellipse_frame.h"

namespace {

// What the latest walk run to its end left of its icon budget.
int32_t LastIconWorkLeft = MaxIconWork;
int64_t LastIconSearchStepsLeft = MaxIconSearchSteps;

int16_t ScreenX(int16_t x) { return WrapAdd(DrawingOriginX, x); }
int16_t ScreenY(int16_t y) { return WrapAdd(DrawingOriginY, y); }
uint16_t Word(int16_t value) { return static_cast<uint16_t>(value); }

void ApplyFillStyle() { SetDrawingFill(Word(ReplayState.FillPattern), Word(ReplayState.Colour)); }

void RunWalk(ReplayWalk& walk) {
  ReplayWalkStep step;
  while (NextReplayStep(walk, step)) CarryOutReplayStep(walk, step);
  LastIconWorkLeft = walk.IconWorkLeft;
  LastIconSearchStepsLeft = walk.IconSearchStepsLeft;
}

}  // namespace

void ReplayRange(const ObjectNode* first, const ObjectNode* last) {
  ReplayWalk walk;
  StartReplayWalk(walk, first, last);
  RunWalk(walk);
}

void CarryOutReplayStep(ReplayWalk& walk, const ReplayWalkStep& step) {
  switch (step.Kind) {
    case StepRangeStart:
      GetTextSettings(walk.Frames[step.Frame].SavedText);
      break;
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
    default:
      break;
  }
}

void StartRedraw(ReplayWalk& walk, RedrawKept& kept) {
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

void RedrawDrawing() {
  ReplayWalk walk;
  RedrawKept kept;
  StartRedraw(walk, kept);
  ReplayWalkStep step;
  while (NextReplayStep(walk, step)) CarryOutReplayStep(walk, step);
  FinishRedraw(walk, kept);
}

void ApplyRecord(int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4,
                 std::string_view text) {
  switch (kind) {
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
    case KindText:
      OutTextXY(ScreenX(a1), ScreenY(a2), text);
      break;
    case KindLineStyle:
      ReplayState.LineStyle = a1;
      ReplayState.Thickness = a2;
      SetLineStyle(Word(a1), 0, Word(a2));
      break;
    case KindLine:
      MoveTo(ScreenX(a1), ScreenY(a2));
      LineTo(ScreenX(a3), ScreenY(a4));
      break;
    case KindPolylineStart:
      ReplayState.PenX = ScreenX(a1);
      ReplayState.PenY = ScreenY(a2);
      MoveTo(ReplayState.PenX, ReplayState.PenY);
      break;
    case KindPolylineVertex:
      MoveTo(ReplayState.PenX, ReplayState.PenY);
      LineTo(ScreenX(a1), ScreenY(a2));
      ReplayState.PenX = ScreenX(a1);
      ReplayState.PenY = ScreenY(a2);
      break;
    case KindRectangle:
      Rectangle(ScreenX(a1), ScreenY(WrapAdd(a2, a4)), ScreenX(WrapAdd(a1, a3)), ScreenY(a2));
      break;
    case KindBar:
      Bar(ScreenX(a1), ScreenY(WrapAdd(a2, a4)), ScreenX(WrapAdd(a1, a3)), ScreenY(a2));
      break;
    case KindEllipse:
    case KindFilledEllipse: {
      int16_t cx, cy;
      uint16_t rx, ry;
      EllipseInFrame(ScreenX(a1), ScreenY(a2), a3, a4, cx, cy, rx, ry);
      if (kind == KindEllipse) {
        Ellipse(cx, cy, 0, 360, rx, ry);
      } else {
        FillEllipse(cx, cy, rx, ry);
      }
      break;
    }
    case KindFloodFill: {
      // Inside the canvas frame only, whatever the border colour encloses.
      int16_t x1, y1, x2, y2;
      GetClipWindow(x1, y1, x2, y2);
      ClipToCanvasInterior();
      FloodFill(ScreenX(a1), ScreenY(a2), Word(a3));
      SetClipWindow(x1, y1, x2, y2);
      break;
    }
    default:
      break;
  }
}

void DrawTextRecord(const ObjectNode*& node, const ObjectNode* last) {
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
  RunWalk(walk);
}

void IconReplayWork(int32_t& work, int64_t& search_steps) {
  work = MaxIconWork - LastIconWorkLeft;
  search_steps = MaxIconSearchSteps - LastIconSearchStepsLeft;
}
