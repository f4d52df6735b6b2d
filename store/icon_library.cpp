#include "store/icon_library.h"

#include <limits>

namespace {

bool IsHeader(const ObjectNode* node, int16_t identity, int16_t number) {
  return node->Record.Kind == identity && node->Record.Operand1 == number;
}

bool IsCreatable(int list) { return ValidList(list) && list != DrawingListNumber; }

// The last node of the icon whose header is given: its end marker, or the
// library's tail when the icon has none. Lowers steps by the nodes passed;
// null once none are left.
ObjectNode* IconEnd(const ObjectList& library, ObjectNode* header, int64_t& steps) {
  ObjectNode* node = header;
  while (node != library.Tail) {
    if (--steps < 0) return nullptr;
    node = node->Next;
    if (node->Record.Kind == KindIconEnd) return node;
  }
  return node;
}

// The node before the header of the first icon (identity, number): the
// library's head or the end marker of the icon before it. Null when there is
// none or the steps ran out.
ObjectNode* BeforeIcon(const ObjectList& library, int16_t identity, int16_t number,
                       int64_t& steps) {
  ObjectNode* before = library.Head;
  while (before != library.Tail) {
    if (--steps < 0) return nullptr;
    ObjectNode* header = before->Next;
    if (IsHeader(header, identity, number)) return before;
    before = IconEnd(library, header, steps);
    if (before == nullptr) return nullptr;
  }
  return nullptr;
}

int64_t Unlimited() { return std::numeric_limits<int64_t>::max(); }

}   // namespace

const ObjectNode* FindIconHeader(const ObjectList& library, int16_t identity, int16_t number) {
  int64_t steps = Unlimited();
  return FindIconHeader(library, identity, number, steps);
}

const ObjectNode* FindIconHeader(const ObjectList& library, int16_t identity, int16_t number,
                                 int64_t& steps) {
  const ObjectNode* before = BeforeIcon(library, identity, number, steps);
  return before == nullptr ? nullptr : before->Next;
}

namespace {

uint32_t IconKey(int16_t identity, int16_t number) {
  return static_cast<uint32_t>(static_cast<uint16_t>(identity)) << 16 |
         static_cast<uint16_t>(number);
}

}   // namespace

// The same walk as BeforeIcon, counting the steps instead of spending them.
IconSearchTable::IconSearchTable(const ObjectList& library) {
  int64_t taken = 0;
  const ObjectNode* before = library.Head;
  while (before != library.Tail) {
    ++taken;
    const ObjectNode* header = before->Next;
    first_.try_emplace(IconKey(header->Record.Kind, header->Record.Operand1), header, taken);
    const ObjectNode* node = header;
    while (node != library.Tail) {
      ++taken;
      node = node->Next;
      if (node->Record.Kind == KindIconEnd) break;
    }
    before = node;
  }
  miss_steps_ = taken;
}

const ObjectNode* IconSearchTable::Find(int16_t identity, int16_t number, int64_t& steps) const {
  const auto found = first_.find(IconKey(identity, number));
  const int64_t cost = found == first_.end() ? miss_steps_ : found->second.second;
  // A search that runs out of steps stops with them spent below zero.
  if (steps < cost) {
    steps = -1;
    return nullptr;
  }
  steps -= cost;
  return found == first_.end() ? nullptr : found->second.first;
}

bool DeleteIcon(int list, int16_t identity, int16_t number) {
  if (!IsCreatable(list)) return false;
  ObjectList& library = ObjectLists[list];
  int64_t steps = Unlimited();
  ObjectNode* before = BeforeIcon(library, identity, number, steps);
  if (before == nullptr) return false;
  ObjectNode* end = IconEnd(library, before->Next, steps);
  if (end == library.Tail) {
    FreeAfter(library, before);
    return true;
  }
  ObjectNode* after = end->Next;
  ObjectNode* node = before->Next;
  while (node != after) {
    ObjectNode* next = node->Next;
    FreeNode(node);
    node = next;
  }
  before->Next = after;
  return true;
}

bool CreateIcon(int list, int16_t identity, int16_t number) {
  if (!IsCreatable(list)) return false;
  const bool replaced = DeleteIcon(list, identity, number);
  ObjectList& library = ObjectLists[list];
  AppendRecord(library, {identity, number, 0, 0, 0});
  for (const ObjectNode* node = DrawingList.Head; node != nullptr;
       node = NextInList(DrawingList, node)) {
    AppendRecord(library, node->Record);
  }
  AppendRecord(library, {KindIconEnd, 0, 0, 0, 0});
  return replaced;
}

bool InsertIcon(int list, int16_t identity, int16_t number) {
  if (list != 0 && list != 1 && list != 3) return false;
  const ObjectList& library = ObjectLists[list];
  const ObjectNode* header = FindIconHeader(library, identity, number);
  if (header == nullptr) return false;
  ClearList(DrawingListNumber);
  for (const ObjectNode* node = NextInList(library, header); node != nullptr;
       node = NextInList(library, node)) {
    if (node->Record.Kind == KindIconEnd) break;
    AppendRecord(DrawingList, node->Record);
  }
  return true;
}
