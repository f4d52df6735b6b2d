#include "store/selection.h"

#include <cstdlib>

#include "canvas/canvas_clip.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"
#include "store/record_geometry.h"

namespace {

constexpr uint16_t HandleColour = 9;

// Erases the MarkedNode's handles while the list still holds what they were
// drawn from, and marks nothing.
void EraseMarks() {
  DrawHandles(MarkedNode);
  MarkedNode = DrawingList.Head;
}

// s, with predecessor p, is neither head nor tail: unlink it and, when chunks
// follow it (s was a text or one of its chunks), the run of chunks that
// begins right after it.
void DeleteInner(ObjectNode* p, ObjectNode* s) {
  ObjectNode* node = s->Next;
  p->Next = node;
  FreeNode(s);
  while (node->Record.Kind == KindTextChunk) {
    if (node == DrawingList.Tail) {
      FreeNode(node);
      p->Next = nullptr;
      DrawingList.Tail = p;
      break;
    }
    ObjectNode* after = node->Next;
    FreeNode(node);
    p->Next = after;
    node = after;
  }
}

// s, with predecessor p, is the tail: remove it; when it was a chunk, also
// the run of chunks that ends with it and the text record right before that
// run, if there is one.
void DeleteTail(ObjectNode* p, ObjectNode* s) {
  const int16_t kind = s->Record.Kind;
  FreeAfter(DrawingList, p);
  if (kind != KindTextChunk) return;
  // The node before the run of chunks that now ends at the tail.
  ObjectNode* keep = DrawingList.Head;
  for (ObjectNode* q = DrawingList.Head; q != DrawingList.Tail; q = q->Next) {
    if (q->Next->Record.Kind != KindTextChunk) keep = q->Next;
  }
  if (keep != DrawingList.Head && TakesChunks(keep->Record.Kind)) {
    keep = PredecessorOf(DrawingList, keep);
  }
  FreeAfter(DrawingList, keep);
}

}   // namespace

bool NearPoint(int16_t px, int16_t py, int16_t cx, int16_t cy) {
  return std::abs(int32_t{px} - cx) < 8 && std::abs(int32_t{py} - cy) < 16;
}

bool InTextBox(int16_t cx, int16_t cy, int16_t px, int16_t py, int16_t n) {
  const uint16_t x = static_cast<uint16_t>(cx);
  const uint16_t y = static_cast<uint16_t>(cy);
  const uint16_t left = static_cast<uint16_t>(px);
  const uint16_t top = static_cast<uint16_t>(py);
  const uint16_t right = static_cast<uint16_t>(left + 8 * int32_t{n});
  const uint16_t bottom = static_cast<uint16_t>(top + 8);
  return left < x && x < right && top < y && y < bottom;
}

bool HitTest(int16_t x, int16_t y) {
  bool hit = false;
  for (ObjectNode* node = DrawingList.Head; node != nullptr; node = NextInList(DrawingList, node)) {
    const ObjectRecord& r = node->Record;
    const RecordGeometry g = GeometryOf(r);
    if (NearPoint(g.PickX, g.PickY, x, y) && IsSelectable(r.Kind)) {
      hit = true;
      SelectedNode = node;
    }
    if (r.Kind == KindText && InTextBox(x, y, g.PickX, g.PickY, r.Operand3)) {
      hit = true;
      SelectedNode = node;
    }
  }
  return hit;
}

void DrawHandle(int16_t x, int16_t y) {
  // Redraws repaint the canvas only: a handle beyond it would stay for good.
  int16_t x1, y1, x2, y2;
  GetClipWindow(x1, y1, x2, y2);
  ClipToCanvas();
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(HandleColour);
  SetWriteMode(XORPut);
  Rectangle(WrapAdd(x, -4), WrapAdd(y, 4), WrapAdd(x, 4), WrapAdd(y, -4));
  SetWriteMode(CopyPut);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetClipWindow(x1, y1, x2, y2);
}

void DrawHandles(const ObjectNode* node) {
  const ObjectRecord& r = node->Record;
  const RecordGeometry g = GeometryOf(r);
  const int16_t x = g.X;
  const int16_t y = g.Y;
  switch (static_cast<ObjectKind>(r.Kind)) {
    case KindLine:
      DrawHandle(x, y);
      DrawHandle(g.X2, g.Y2);
      break;
    case KindPolylineStart: {
      DrawHandle(x, y);
      if (node == DrawingList.Tail || node->Next == nullptr) break;
      // The last vertex of the run that follows the start, or the node after
      // the start when that is not a vertex.
      const ObjectNode* end = node->Next;
      while (end->Record.Kind == KindPolylineVertex && end != DrawingList.Tail &&
             end->Next->Record.Kind == KindPolylineVertex) {
        end = end->Next;
      }
      const RecordGeometry last = GeometryOf(end->Record);
      DrawHandle(last.X, last.Y);
      break;
    }
    case KindRectangle:
    case KindBar:
    case KindEllipse:
    case KindFilledEllipse:
      DrawHandle(g.Frame.Left, g.Frame.Top);
      DrawHandle(g.Frame.Right, g.Frame.Top);
      DrawHandle(g.Frame.Right, g.Frame.Bottom);
      DrawHandle(g.Frame.Left, g.Frame.Bottom);
      break;
    case KindText: {
      const int16_t right = WrapAdd(x, 8 * int32_t{r.Operand3});
      DrawHandle(x, y);
      DrawHandle(x, WrapAdd(y, 10));
      DrawHandle(right, y);
      DrawHandle(right, WrapAdd(y, 10));
      break;
    }
    case KindFloodFill:
    case KindIconRef1:
    case KindIconRef0:
      DrawHandle(WrapAdd(x, -10), WrapAdd(y, -10));
      DrawHandle(WrapAdd(x, 10), WrapAdd(y, -10));
      DrawHandle(WrapAdd(x, -10), WrapAdd(y, 10));
      DrawHandle(WrapAdd(x, 10), WrapAdd(y, 10));
      break;
    // Settings, markers and the head show no handles.
    case KindHead:
    case KindPolylineVertex:
    case KindColour:
    case KindFillPattern:
    case KindLineStyle:
    case KindFont:
    case KindCharSize:
    case KindTextChunk:
    case KindNoSelect:
    case KindIconEnd: break;
  }
}

void ShowSelection() {
  DrawHandles(MarkedNode);
  DrawHandles(SelectedNode);
  MarkedNode = SelectedNode;
}

void ResetSelection() {
  EraseMarks();
  SelectedNode = DrawingList.Head;
}

void DeleteSelected() {
  ObjectNode* s = SelectedNode;
  if (s == DrawingList.Head) return;
  ObjectNode* p = PredecessorOf(DrawingList, s);
  if (p == nullptr) return;
  EraseMarks();
  if (s == DrawingList.Tail) {
    DeleteTail(p, s);
  } else {
    DeleteInner(p, s);
  }
  ResetSelection();
}

void UndoLast() {
  if (DrawingList.Tail == DrawingList.Head) return;
  SelectedNode = DrawingList.Tail;
  DeleteSelected();
}
