#include "store/object_list.h"

#include <new>

#include "platform/runtime_error.h"
#include "store/replay.h"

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
    ObjectNode* next = node == list.Tail ? nullptr : node->Next;
    delete node;
    node = next;
  }
  list = {nullptr, nullptr};
}

int16_t Relative(int16_t screen, int16_t origin) {
  return static_cast<int16_t>(int32_t{screen} - origin);
}

}  // namespace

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
  ReplayState = ReplayStartState;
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
  if (kind == KindLine) {
    a3 = Relative(a3, DrawingOriginX);
    a4 = Relative(a4, DrawingOriginY);
  }
  if (kind != KindText) {
    AppendRecord(DrawingList, {kind, a1, a2, a3, a4});
    return;
  }
  if (text.size() > 255) text = text.substr(0, 255);
  const int n = static_cast<int>(text.size());
  AppendRecord(DrawingList, {KindText, a1, a2, static_cast<int16_t>(n), 0});
  // Four characters a chunk, the last padded with zeros, then one all-zero
  // chunk: ceil(n / 4) + 1 chunks.
  auto code = [&](int i) -> int16_t {
    return i < n ? static_cast<int16_t>(static_cast<unsigned char>(text[i])) : 0;
  };
  for (int i = 0; i < n + 4; i += 4) {
    AppendRecord(DrawingList, {KindTextChunk, code(i), code(i + 1), code(i + 2), code(i + 3)});
  }
}

void ClearList(int n) {
  if (!ValidList(n)) return;
  ObjectList& list = ObjectLists[n];
  ObjectNode* node = list.Head == list.Tail ? nullptr : list.Head->Next;
  while (node != nullptr) {
    ObjectNode* next = node == list.Tail ? nullptr : node->Next;
    FreeNode(node);
    node = next;
  }
  list.Head->Next = nullptr;
  list.Tail = list.Head;
}

void FreeNode(ObjectNode* node) {
  if (node == SelectedNode) SelectedNode = DrawingList.Head;
  if (node == MarkedNode) MarkedNode = DrawingList.Head;
  delete node;
}

ObjectNode* PredecessorOf(const ObjectList& list, const ObjectNode* node) {
  for (ObjectNode* p = list.Head; p != list.Tail; p = p->Next) {
    if (p->Next == node) return p;
  }
  return nullptr;
}
