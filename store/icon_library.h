// Icon libraries: lists 0, 1, 3 and 4 hold icons, one after the other after
// the library's head, each a header (kind = identity, operand 1 = number), a
// copy of a whole drawing from its head on, and a KindIconEnd marker. Only
// the node right after the library's head and the node right after each
// icon's end marker are headers: a record inside an icon is never taken for
// one, whatever its kind and operand 1, and neither is the library's head.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "store/object_list.h"

// The header of the first icon (identity, number) of the library, or null.
// An icon's end marker is the first KindIconEnd after its header, so an
// identity of KindIconEnd is an identity like any other.
const ObjectNode* FindIconHeader(const ObjectList& library, int16_t identity, int16_t number);

// The same walk passing at most `steps` nodes; steps is lowered by the nodes
// passed, and the result is null once none are left.
const ObjectNode* FindIconHeader(const ObjectList& library, int16_t identity, int16_t number,
                                 int64_t& steps);

// The icon searches of one library answered from a table made in one pass
// over it: the same header as FindIconHeader finds, and the same steps
// counted, so that a walk that searches again and again (checking a whole
// library) takes the time of one search. The library must not change while
// the table is in use.
class IconSearchTable {
 public:
  explicit IconSearchTable(const ObjectList& library);
  const ObjectNode* Find(int16_t identity, int16_t number, int64_t& steps) const;

 private:
  // For each (identity, number) its first header and the steps taken to it.
  std::unordered_map<uint32_t, std::pair<const ObjectNode*, int64_t>> first_;
  int64_t miss_steps_ = 0;   // the steps of a search that finds nothing
};

// Removes the first icon with these keys from library list (0, 1, 3, 4):
// from its header up to its end marker or the list's tail. Whether one was
// found.
bool DeleteIcon(int list, int16_t identity, int16_t number);

// Afterwards the library holds one icon (identity, number), at its end: a
// copy of the whole DrawingList; an icon it held with those keys before is
// gone, and the result says whether there was one. Lists 0, 1, 3 and 4; the
// drawing is not changed.
bool CreateIcon(int list, int16_t identity, int16_t number);

// When library list (0, 1 or 3) holds the icon (identity, number), the
// DrawingList is emptied and filled with a copy of the icon's records, and
// the result is true; otherwise nothing changes. Draws nothing.
bool InsertIcon(int list, int16_t identity, int16_t number);
