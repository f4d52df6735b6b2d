#include "store/datum_edge.h"

#include "program/words.h"
#include "store/object_list.h"

namespace {

// Each candidate, read signed, replaces a minimum that is larger read
// unsigned: so a negative operand always replaces it, and a minimum holding a
// negative value gives way to any later operand from 0 to 32767.
void TakeMinimum(uint16_t& minimum, int16_t candidate) {
  if (int32_t{candidate} < int32_t{minimum}) minimum = static_cast<uint16_t>(candidate);
}

// The shift an offset gives against a minimum, compared unsigned.
int32_t Shift(uint16_t offset, uint16_t minimum) {
  if (offset < minimum) return -int32_t{offset};
  if (offset > minimum) return offset;
  return 0;
}

int16_t Moved(int16_t value, int32_t shift) { return WrapAdd(value, shift); }

}   // namespace

void SetDatumEdge(int16_t x, int16_t y) {
  uint16_t min_x = FarCoordinate;
  uint16_t min_y = FarCoordinate;
  for (ObjectNode* node = DrawingList.Head; node != nullptr; node = NextInList(DrawingList, node)) {
    if (IsGeometric(node->Record.Kind)) {
      TakeMinimum(min_x, node->Record.Operand1);
      TakeMinimum(min_y, node->Record.Operand2);
    }
  }

  const uint16_t dx = static_cast<uint16_t>(int32_t{x} - DrawingOriginX);
  const uint16_t dy = static_cast<uint16_t>(int32_t{y} - DrawingOriginY);
  const int32_t shift_x = Shift(dx, min_x);
  const int32_t shift_y = Shift(dy, min_y);
  for (ObjectNode* node = DrawingList.Head; node != nullptr; node = NextInList(DrawingList, node)) {
    ObjectRecord& r = node->Record;
    if (IsGeometric(r.Kind)) {
      r.Operand1 = Moved(r.Operand1, shift_x);
      r.Operand2 = Moved(r.Operand2, shift_y);
      if (HasSecondPoint(r.Kind)) {
        r.Operand3 = Moved(r.Operand3, shift_x);
        r.Operand4 = Moved(r.Operand4, shift_y);
      }
    }
  }
}
