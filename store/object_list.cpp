/*
 * Keeps the five lists as chains behind a permanent head node, so appending and clearing need no
 * case for an empty list. SetUpStore has to run before records are added or lists cleared, because
 * both follow the Head or Tail it creates. RecordObject subtracts the drawing origin and hands the
 * result to AppendRecord, so the origin must be set before anything is recorded.
 */
#include "store/object_list.h"

#include <new>

#include "platform/runtime_error.h"
#include "program/words.h"
#include "store/replay_state.h"

ObjectList ObjectLists[ListCount];
ObjectList& DrawingList = ObjectLists[DrawingListNumber];

int16_t DrawingOriginX;
int16_t DrawingOriginY;

ObjectNode* SelectedNode;
ObjectNode* MarkedNode;

namespace {

ObjectNode* NewNode(const ObjectRecord& record) {
  ObjectNode* node = new (std::nothrow) ObjectNode{record, nullptr};
  if (node == nullptr) RuntimeError(ErrorHeapOverflow, "allocate a list node");
  return node;
}

// Frees the head and every node of a list left by an earlier start-up.
void FreeWholeList(ObjectList& list) {
  ObjectNode* node = list.Head;
  while (node != nullptr) {
    ObjectNode* next = NextInList(list, node);
    // Not FreeNode, which would point the selection at a DrawingList head that is itself being
    // freed; SetUpStore resets both pointers.
    delete node;
    node = next;
  }
  list = {nullptr, nullptr};
}

int16_t Relative(int16_t screen, int16_t origin) { return WrapSub(screen, origin); }

}   // namespace

void SetUpStore() {
  SelectedNode = nullptr;
  MarkedNode = nullptr;
  for (ObjectList& list : ObjectLists) {
    FreeWholeList(list);
    list.Head = NewNode(HeadRecord);
    list.Tail = list.Head;
  }
  SelectedNode = DrawingList.Head;
  MarkedNode = DrawingList.Head;
  ResetReplay();
}

ObjectNode* AppendRecord(ObjectList& list, const ObjectRecord& record) {
  ObjectNode* node = NewNode(record);
  list.Tail->Next = node;
  list.Tail = node;
  return node;
}

void RecordObject(int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4,
                  std::string_view text) {
  if (IsGeometric(kind)) {
    a1 = Relative(a1, DrawingOriginX);
    a2 = Relative(a2, DrawingOriginY);
  }
  if (HasSecondPoint(kind)) {
    a3 = Relative(a3, DrawingOriginX);
    a4 = Relative(a4, DrawingOriginY);
  }
  if (!TakesChunks(kind)) {
    AppendRecord(DrawingList, {kind, a1, a2, a3, a4});
    return;
  }
  if (text.size() > MaxTextLength) text = text.substr(0, MaxTextLength);
  const int n = static_cast<int>(text.size());
  AppendRecord(DrawingList, {KindText, a1, a2, static_cast<int16_t>(n), 0});
  // Four characters a chunk, the last padded with zeros, then one all-zero
  // chunk: ceil(n / 4) + 1 chunks.
  auto code = [&](int i) -> int16_t {
    // The cast through unsigned char keeps codes 128 to 255 positive where char is signed.
    return i < n ? static_cast<int16_t>(static_cast<unsigned char>(text[i])) : 0;
  };
  // For n = 5, i takes 0, 4 and 8: two chunks of text and the zero one. An empty text still gets
  // its zero chunk.
  for (int i = 0; i < n + 4; i += 4) {
    AppendRecord(DrawingList, {KindTextChunk, code(i), code(i + 1), code(i + 2), code(i + 3)});
  }
}

void ClearList(int n) {
  if (!ValidList(n)) return;
  FreeAfter(ObjectLists[n], ObjectLists[n].Head);
}

void FreeAfter(ObjectList& list, ObjectNode* keep) {
  ObjectNode* node = NextInList(list, keep);
  while (node != nullptr) {
    ObjectNode* next = NextInList(list, node);
    FreeNode(node);
    node = next;
  }
  // The old Tail must stand until the loop ends, since NextInList stops the walk by it.
  keep->Next = nullptr;
  list.Tail = keep;
}

void FreeNode(ObjectNode* node) {
  if (node == SelectedNode) SelectedNode = DrawingList.Head;
  if (node == MarkedNode) MarkedNode = DrawingList.Head;
  delete node;
}

ObjectNode* PredecessorOf(const ObjectList& list, const ObjectNode* node) {
  // The head has no predecessor, so asking for it gives null too.
  for (ObjectNode* p = list.Head; p != list.Tail; p = p->Next) {
    if (p->Next == node) return p;
  }
  return nullptr;
}
