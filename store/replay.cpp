#include "store/replay.h"

#include <limits>
#include <string>

#include "devices/canvas_clip.h"
#include "devices/graph.h"
#include "program/words.h"
#include "store/ellipse_frame.h"
#include "store/icon_library.h"

namespace {

// The icon headers whose replay is under way, outermost first.
const ObjectNode* ActiveIcons[MaxIconNesting];
int ActiveIconCount = 0;

// How many replays (ReplayRange, DrawIconAt) are under way, one inside the
// other; the outermost one sets the icon budget afresh.
int ReplayDepth = 0;

// What the replay under way may still spend on icons.
int32_t IconRecordsLeft = MaxIconRecords;
int64_t IconSearchStepsLeft = MaxIconSearchSteps;

void EnterReplay() {
  if (ReplayDepth++ == 0) {
    IconRecordsLeft = MaxIconRecords;
    IconSearchStepsLeft = MaxIconSearchSteps;
  }
}

void LeaveReplay() { --ReplayDepth; }

bool InsideIcon() { return ActiveIconCount > 0; }

int16_t ScreenX(int16_t x) { return WrapAdd(DrawingOriginX, x); }
int16_t ScreenY(int16_t y) { return WrapAdd(DrawingOriginY, y); }
uint16_t Word(int16_t value) { return static_cast<uint16_t>(value); }

void ApplyFillStyle() { SetFillStyle(Word(ReplayState.FillPattern), Word(ReplayState.Colour)); }

// DrawTextRecord stepping over at most `limit` chunks; how many it stepped.
// Only the KindTextChunk nodes right after the text are its characters.
int32_t DrawText(const ObjectNode*& node, const ObjectNode* last, int32_t limit) {
  const ObjectRecord text = node->Record;
  const int count = (text.Operand3 >= 0 ? (text.Operand3 + 2) / 4 : -((2 - text.Operand3) / 4)) + 1;
  std::string s;
  int32_t stepped = 0;
  while (stepped < count && stepped < limit && node != last && node->Next != nullptr &&
         node->Next->Record.Kind == KindTextChunk) {
    node = node->Next;
    ++stepped;
    const ObjectRecord& chunk = node->Record;
    for (int16_t code : {chunk.Operand1, chunk.Operand2, chunk.Operand3, chunk.Operand4}) {
      if (s.size() < static_cast<size_t>(MaxTextLength)) {
        s.push_back(static_cast<char>(code & 0xFF));
      }
    }
  }
  ApplyRecord(KindText, text.Operand1, text.Operand2, 0, 0, s);
  return stepped;
}

bool BeingReplayed(const ObjectNode* header) {
  for (int i = 0; i < ActiveIconCount; ++i) {
    if (ActiveIcons[i] == header) return true;
  }
  return false;
}

}  // namespace

bool InReplayRange(int16_t a1, int16_t a2) {
  return a1 > ReplayLowest && a1 < FarCoordinate && a2 > ReplayLowest && a2 < FarCoordinate;
}

void ReplayRange(const ObjectNode* first, const ObjectNode* last) {
  EnterReplay();
  TextSettingsType saved;
  GetTextSettings(saved);
  const ObjectNode* node = first;
  while (node != nullptr) {
    if (InsideIcon()) {
      if (IconRecordsLeft == 0) break;
      --IconRecordsLeft;
    }
    const ObjectRecord r = node->Record;
    if (InReplayRange(r.Operand1, r.Operand2)) {
      ApplyRecord(r.Kind, r.Operand1, r.Operand2, r.Operand3, r.Operand4, {});
      if (r.Kind == KindText) {
        if (InsideIcon()) {
          IconRecordsLeft -= DrawText(node, last, IconRecordsLeft);
        } else {
          DrawTextRecord(node, last);
        }
      }
      if (r.Kind == KindIconRef1) DrawIconAt(1, r.Operand1, r.Operand2, r.Operand3, r.Operand4);
      if (r.Kind == KindIconRef0) DrawIconAt(0, r.Operand1, r.Operand2, r.Operand3, r.Operand4);
    }
    if (node == last || node->Record.Kind == KindIconEnd) break;
    node = node->Next;
  }
  SetTextStyle(Word(saved.font), HorizDir, saved.char_size);
  SetLineStyle(SolidLn, 0, NormWidth);
  LeaveReplay();
}

void RedrawDrawing() {
  TextSettingsType text;
  GetTextSettings(text);
  int16_t x1, y1, x2, y2;
  GetClipWindow(x1, y1, x2, y2);
  ApplyReplayStart();
  ClipToCanvas();
  // The caller has painted the empty canvas over any handles.
  MarkedNode = DrawingList.Head;
  ReplayRange(DrawingList.Head, DrawingList.Tail);
  SetClipWindow(x1, y1, x2, y2);
  SetTextStyle(static_cast<uint16_t>(text.font), HorizDir, text.char_size);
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
  DrawText(node, last, std::numeric_limits<int32_t>::max());
}

void DrawIconAt(int list, int16_t x, int16_t y, int16_t identity, int16_t number) {
  if (list != 0 && list != 1) return;
  EnterReplay();
  const ObjectList& library = ObjectLists[list];
  const ObjectNode* found = FindIconHeader(library, identity, number, IconSearchStepsLeft);
  if (IconSearchStepsLeft < 0) IconSearchStepsLeft = 0;
  if (found != nullptr && found != library.Tail && !BeingReplayed(found) &&
      ActiveIconCount < MaxIconNesting && IconRecordsLeft > 0) {
    const int16_t saved_x = DrawingOriginX;
    const int16_t saved_y = DrawingOriginY;
    DrawingOriginX = x;
    DrawingOriginY = y;
    ActiveIcons[ActiveIconCount++] = found;
    ReplayRange(found->Next, library.Tail);
    --ActiveIconCount;
    DrawingOriginX = saved_x;
    DrawingOriginY = saved_y;
  }
  LeaveReplay();
}

void IconReplayWork(int32_t& records, int64_t& search_steps) {
  records = MaxIconRecords - IconRecordsLeft;
  search_steps = MaxIconSearchSteps - IconSearchStepsLeft;
}
