#include "store/icon_library.h"

#include "store/object_list.h"

namespace {

bool IsHeader(const ObjectNode* node, int16_t identity, int16_t number) {
  return node->Record.Kind == identity && node->Record.Operand1 == number;
}

bool IsCreatable(int list) { return ValidList(list) && list != DrawingListNumber; }

}  // namespace

bool DeleteIcon(int list, int16_t identity, int16_t number) {
  if (!IsCreatable(list)) return false;
  ObjectList& library = ObjectLists[list];
  ObjectNode* p = library.Head;
  while (p != library.Tail && !IsHeader(p->Next, identity, number)) p = p->Next;
  if (p == library.Tail) return false;

  ObjectNode* node = p->Next;
  while (true) {
    const bool last = node == library.Tail || node->Record.Kind == KindIconEnd;
    ObjectNode* next = NextInList(library, node);
    if (node == library.Tail) library.Tail = p;
    FreeNode(node);
    if (last) {
      p->Next = next;
      return true;
    }
    node = next;
  }
}

bool CreateIcon(int list, int16_t identity, int16_t number) {
  if (!IsCreatable(list)) return false;
  const bool replaced = DeleteIcon(list, identity, number);
  ObjectList& library = ObjectLists[list];
  AppendRecord(library, {identity, number, 0, 0, 0});
  for (const ObjectNode* node = DrawingList.Head; node != nullptr; node = NextInList(DrawingList, node)) {
    AppendRecord(library, node->Record);
  }
  AppendRecord(library, {KindIconEnd, 0, 0, 0, 0});
  return replaced;
}

bool InsertIcon(int list, int16_t identity, int16_t number) {
  if (list != 0 && list != 1 && list != 3) return false;
  const ObjectList& library = ObjectLists[list];
  const ObjectNode* header = library.Head;
  while (!IsHeader(header, identity, number)) {
    if (header == library.Tail) return false;
    header = header->Next;
  }
  ClearList(DrawingListNumber);
  if (header == library.Tail) return true;
  for (const ObjectNode* node = header->Next; node->Record.Kind != KindIconEnd; node = node->Next) {
    AppendRecord(DrawingList, node->Record);
    if (node == library.Tail) break;
  }
  return true;
}
