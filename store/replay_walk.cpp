/*
 * Steps through records with a stack of frames in place of recursion, handing out one step for
 * each NextReplayStep call that returns true. An icon reference takes two calls: the first hands
 * out its record and sets RefPending, the second lets Resolve enter the icon or give the reason it
 * is skipped. Entering an icon replaces the global drawing origin, and Leave or PassOverIconRange
 * puts it back, so a walk abandoned inside an icon leaves that icon's origin in force. The work
 * and search budgets are shared by the icons of one walk.
 */
#include "store/replay_walk.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "store/icon_library.h"

namespace {

// The range StartReplayWalk pushes is no icon: with it and two icons on the stack, Count is 3 and
// the result 2.
int IconCount(const ReplayWalk& walk) { return walk.Count - (walk.HasRange ? 1 : 0); }

void Begin(ReplayWalk& walk) {
  walk.Count = 0;
  walk.HasRange = false;
  walk.Started = false;
  walk.RefPending = false;
  walk.RefNode = nullptr;
  walk.Ref = {};
  walk.IconWorkLeft = MaxIconWork;
  walk.IconSearchStepsLeft = MaxIconSearchSteps;
  walk.SearchTables[0] = nullptr;
  walk.SearchTables[1] = nullptr;
  walk.PenX = 0;
  walk.PenY = 0;
}

// The caller sees to it that a frame is free, as Resolve does by testing MaxIconNesting. A null
// first makes a range that ends without handing out a record.
void Push(ReplayWalk& walk, const ObjectNode* first, const ObjectNode* last,
          const ObjectNode* header) {
  ReplayFrame& f = walk.Frames[walk.Count++];
  f.Node = first;
  f.Last = last;
  f.Header = header;
  f.SavedOriginX = DrawingOriginX;
  f.SavedOriginY = DrawingOriginY;
  f.Ended = first == nullptr;
  f.BudgetSpent = false;
  f.SavedText = {};
}

// Text keeps its old bytes, which TextLength 0 marks as unused. Skip has a meaning only with
// StepIconSkipped.
void Clear(ReplayWalkStep& step, ReplayStepKind kind, int frame, int icons) {
  step.Kind = kind;
  step.Frame = frame;
  step.Icons = icons;
  step.Node = nullptr;
  step.Record = {};
  step.TextLength = 0;
  step.ChunksTaken = 0;
  step.StopsRange = false;
  step.List = 0;
  step.Skip = IconMissing;
  step.Header = nullptr;
  step.BudgetSpent = false;
}

// The outer range's null Header never matches, since Resolve asks only about a header it has
// found.
bool BeingReplayed(const ReplayWalk& walk, const ObjectNode* header) {
  for (int i = 0; i < walk.Count; ++i) {
    if (walk.Frames[i].Header == header) return true;
  }
  return false;
}

// The reference just stepped over: its icon entered, or the reason it is not.
void Resolve(ReplayWalk& walk, ReplayWalkStep& step) {
  const ObjectRecord ref = walk.Ref;
  const int list = ref.Kind == KindIconRef1 ? 1 : 0;
  const ObjectList& library = ObjectLists[list];
  const int icons = IconCount(walk);
  Clear(step, StepIconSkipped, walk.Count > 0 ? walk.Count - 1 : 0, icons);
  step.Node = walk.RefNode;
  step.Record = ref;
  step.List = list;
  const IconSearchTable* table = walk.SearchTables[list];
  const ObjectNode* found =
      table != nullptr
          ? table->Find(ref.Operand3, ref.Operand4, walk.IconSearchStepsLeft)
          : FindIconHeader(library, ref.Operand3, ref.Operand4, walk.IconSearchStepsLeft);
  if (walk.IconSearchStepsLeft < 0) walk.IconSearchStepsLeft = 0;
  if (found == nullptr) {
    // With no steps left the search may have stopped short of the icon, so it is not reported as
    // missing.
    step.Skip = walk.IconSearchStepsLeft == 0 ? IconSearchSpent : IconMissing;
  } else if (found == library.Tail) {
    step.Skip = IconEmpty;
  } else if (BeingReplayed(walk, found)) {
    step.Skip = IconRecursion;
  } else if (icons >= MaxIconNesting) {
    step.Skip = IconTooDeep;
  } else if (walk.IconWorkLeft <= 0) {
    step.Skip = IconWorkSpent;
  } else {
    // Push comes first because it saves the origin that the next two lines replace.
    Push(walk, found->Next, library.Tail, found);
    DrawingOriginX = ref.Operand1;
    DrawingOriginY = ref.Operand2;
    step.Kind = StepRangeStart;
    step.Frame = walk.Count - 1;
    step.Icons = icons + 1;
    step.Header = found;
  }
}

// The popped slot keeps its contents until the next Push, so whoever carries out StepRangeEnd can
// still read the text style saved in walk.Frames[step.Frame].
void Leave(ReplayWalk& walk, ReplayWalkStep& step) {
  const int frame = walk.Count - 1;
  const ReplayFrame& f = walk.Frames[frame];
  Clear(step, StepRangeEnd, frame, IconCount(walk));
  step.Header = f.Header;
  step.BudgetSpent = f.BudgetSpent;
  if (f.Header != nullptr) {
    DrawingOriginX = f.SavedOriginX;
    DrawingOriginY = f.SavedOriginY;
  }
  --walk.Count;
}

}   // namespace

namespace {

// What a record's pixels cost, against the unit of work: the line pixels,
// outline pixels and filled pixels one unit pays for.
constexpr int32_t LinePixelsPerUnit = 160;
constexpr int32_t OutlinePixelsPerUnit = 40;
constexpr int32_t EllipsePixelsPerUnit = 128;
constexpr int32_t BarPixelsPerUnit = 6144;
constexpr int32_t FilledEllipsePixelsPerUnit = 3072;
// Lines are charged at this thickness whatever line style is in force.
constexpr int32_t ThickestLine = 3;

// An extent as far as the screen shows it.
int32_t Across(int32_t extent) { return std::min<int32_t>(std::abs(extent), ScreenWidth); }
int32_t Down(int32_t extent) { return std::min<int32_t>(std::abs(extent), ScreenHeight); }

// The longer side sets the cost: 160 pixels after the cap give 1 + 160 * 3 / 160 = 4 units.
int32_t LineWork(int32_t dx, int32_t dy) {
  return 1 + std::max(Across(dx), Down(dy)) * ThickestLine / LinePixelsPerUnit;
}

}   // namespace

// The pen is relative to the drawing origin, as a vertex's operands are. Capping the sizes at the
// screen first keeps the products small. A bar of 128 by 96, if the screen holds it, costs 1 +
// 12288 / 6144 = 3 units.
int32_t IconRecordWork(const ObjectRecord& r, int32_t pen_x, int32_t pen_y) {
  const int32_t w = Across(r.Operand3), h = Down(r.Operand4);
  switch (static_cast<ObjectKind>(r.Kind)) {
    case KindLine:
      return LineWork(int32_t{r.Operand3} - r.Operand1, int32_t{r.Operand4} - r.Operand2);
    case KindPolylineVertex:
      return LineWork(int32_t{r.Operand1} - pen_x, int32_t{r.Operand2} - pen_y);
    case KindRectangle: return 1 + 2 * (w + h) * ThickestLine / OutlinePixelsPerUnit;
    case KindEllipse: return 1 + (w + h) * ThickestLine / EllipsePixelsPerUnit;
    case KindBar: return 1 + w * h / BarPixelsPerUnit;
    case KindFilledEllipse: return 1 + w * h / FilledEllipsePixelsPerUnit;
    case KindFloodFill: return FloodFillWork;
    // Settings, markers, a text (its chunks count one each as the walk takes
    // them) and a polyline's start: one unit.
    case KindHead:
    case KindPolylineStart:
    case KindText:
    case KindColour:
    case KindFillPattern:
    case KindLineStyle:
    case KindFont:
    case KindCharSize:
    case KindTextChunk:
    case KindIconRef1:
    case KindIconRef0:
    case KindNoSelect:
    case KindIconEnd: return 1;
  }
  // Reached by kinds that ObjectKind does not name.
  return 1;
}

// Both bounds are exclusive. The operands are tested as recorded, before the origin is added, and
// for settings records too.
bool InReplayRange(int16_t a1, int16_t a2) {
  return a1 > ReplayLowest && a1 < FarCoordinate && a2 > ReplayLowest && a2 < FarCoordinate;
}

void StartReplayWalk(ReplayWalk& walk, const ObjectNode* first, const ObjectNode* last) {
  Begin(walk);
  walk.HasRange = true;
  Push(walk, first, last, nullptr);
}

// Setting Started skips the opening range step, so the first call resolves the reference. For a
// list other than 0 or 1 nothing is pending and the first call returns false.
void StartIconWalk(ReplayWalk& walk, int list, int16_t x, int16_t y, int16_t identity,
                   int16_t number) {
  Begin(walk);
  walk.Started = true;
  if (list != 0 && list != 1) return;
  walk.RefPending = true;
  walk.Ref = {list == 1 ? KindIconRef1 : KindIconRef0, x, y, identity, number};
}

// The icon is walked at the origin already in force. As HasRange stays false, it counts as an icon
// and its records are charged from the first one.
void StartIconBodyWalk(ReplayWalk& walk, const ObjectList& library, const ObjectNode* header) {
  Begin(walk);
  if (header == nullptr || header == library.Tail) return;
  Push(walk, header->Next, library.Tail, header);
}

// Call this after starting the walk, because Begin clears both tables. A list with a null table is
// searched through FindIconHeader.
void UseIconSearchTables(ReplayWalk& walk, const IconSearchTable* list0,
                         const IconSearchTable* list1) {
  walk.SearchTables[0] = list0;
  walk.SearchTables[1] = list1;
}

// Drops the innermost icon with no StepRangeEnd, charging what the caller says it would have
// spent. Does nothing in the outer range.
void PassOverIconRange(ReplayWalk& walk, int32_t work, int64_t search_steps) {
  if (walk.Count == 0 || walk.Frames[walk.Count - 1].Header == nullptr) return;
  const ReplayFrame& f = walk.Frames[walk.Count - 1];
  DrawingOriginX = f.SavedOriginX;
  DrawingOriginY = f.SavedOriginY;
  --walk.Count;
  walk.IconWorkLeft = std::max<int32_t>(0, walk.IconWorkLeft - work);
  walk.IconSearchStepsLeft = std::max<int64_t>(0, walk.IconSearchStepsLeft - search_steps);
}

bool NextReplayStep(ReplayWalk& walk, ReplayWalkStep& step) {
  if (!walk.Started) {
    walk.Started = true;
    if (walk.Count == 0) return false;
    Clear(step, StepRangeStart, 0, IconCount(walk));
    step.Header = walk.Frames[0].Header;
    return true;
  }
  // Comes before the test of Ended, so a reference that is the last record of its range still gets
  // its icon.
  if (walk.RefPending) {
    walk.RefPending = false;
    Resolve(walk, step);
    return true;
  }
  if (walk.Count == 0) return false;
  ReplayFrame& f = walk.Frames[walk.Count - 1];
  const int icons = IconCount(walk);
  // Each record inside an icon costs a unit before it is read. With none left, the open icons end
  // one after another, while the outer range, where icons is 0, goes on.
  if (!f.Ended && icons > 0) {
    if (walk.IconWorkLeft == 0) {
      f.Ended = true;
      f.BudgetSpent = true;
    } else {
      --walk.IconWorkLeft;
    }
  }
  if (f.Ended) {
    Leave(walk, step);
    return true;
  }
  const ObjectNode* node = f.Node;
  const ObjectRecord r = node->Record;
  const bool in_range = InReplayRange(r.Operand1, r.Operand2);
  Clear(step, in_range ? StepRecord : StepPassedOver, walk.Count - 1, icons);
  // Set before CollectText moves node on, so the step names the text record and not its last
  // chunk.
  step.Node = node;
  step.Record = r;
  if (in_range && icons > 0) {
    // The one unit taken above, and the rest of the record's work.
    const int32_t rest =
        IconRecordWork(r, walk.PenX - DrawingOriginX, walk.PenY - DrawingOriginY) - 1;
    // A record the budget cannot cover is still handed out whole: with 5 units left and a cost of
    // 7, the first unit leaves 4 and the other 6 bring it to 0.
    walk.IconWorkLeft = std::max<int32_t>(0, walk.IconWorkLeft - rest);
    // The pen is kept in screen coordinates because the origin can change between two vertices
    // when an icon is entered or left.
    if (r.Kind == KindPolylineStart || r.Kind == KindPolylineVertex) {
      walk.PenX = int32_t{DrawingOriginX} + r.Operand1;
      walk.PenY = int32_t{DrawingOriginY} + r.Operand2;
    }
  }
  if (in_range && TakesChunks(r.Kind)) {
    // Within an icon the chunks taken cannot exceed the units left, so the subtraction below stays
    // at 0 or above.
    const int32_t limit = icons > 0 ? walk.IconWorkLeft : std::numeric_limits<int32_t>::max();
    step.ChunksTaken = CollectText(node, f.Last, limit, step.Text, step.TextLength);
    if (icons > 0) walk.IconWorkLeft -= step.ChunksTaken;
  }
  if (in_range && (r.Kind == KindIconRef0 || r.Kind == KindIconRef1)) {
    walk.RefPending = true;
    walk.RefNode = node;
    walk.Ref = r;
  }
  const bool icon_end = node->Record.Kind == KindIconEnd;
  step.StopsRange = icon_end && node != f.Last;
  // Tested on node after any chunks, so a text whose last chunk is f.Last ends the range. The end
  // itself is handed out by a later call.
  f.Ended = node == f.Last || icon_end || node->Next == nullptr;
  f.Node = node->Next;
  return true;
}

int32_t CollectText(const ObjectNode*& node, const ObjectNode* last, int32_t limit,
                    char (&text)[MaxTextLength], int& length) {
  const int16_t n = node->Record.Operand3;
  // For n = 5 this is 7 / 4 + 1 = 2 chunks, which give 8 characters, as length counts the codes
  // taken and not n. For n = -5 it is -1 + 1 = 0.
  const int count = (n >= 0 ? (n + 2) / 4 : -((2 - n) / 4)) + 1;
  length = 0;
  int32_t taken = 0;
  while (taken < count && taken < limit && node != last && node->Next != nullptr &&
         node->Next->Record.Kind == KindTextChunk) {
    node = node->Next;
    ++taken;
    const ObjectRecord& chunk = node->Record;
    for (int16_t code : {chunk.Operand1, chunk.Operand2, chunk.Operand3, chunk.Operand4}) {
      // Codes past the limit are dropped, but their chunk still counts as taken and node moves
      // over it.
      if (length < MaxTextLength) text[length++] = static_cast<char>(code & 0xFF);
    }
  }
  return taken;
}
