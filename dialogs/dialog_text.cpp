#include "dialogs/dialog_text.h"

namespace {

// Whether the first n characters of text, drawn at column x, end left of
// column right.
bool LeadingPartFits(int16_t x, std::string_view text, size_t n, int16_t right) {
  return int32_t{x} + TextWidth(text.substr(0, n)) <= right;
}

}   // namespace

DialogPen TakeDialogPen() {
  DialogPen pen;
  pen.write_mode = GetWriteMode();
  GetLineSettings(pen.line);
  SetWriteMode(CopyPut);
  SetLineStyle(SolidLn, 0, NormWidth);
  return pen;
}

void RestoreDialogPen(const DialogPen& pen) {
  SetWriteMode(pen.write_mode);
  SetLineStyle(pen.line.style, pen.line.pattern, pen.line.thickness);
}

void OutTextUpTo(int16_t x, int16_t y, std::string_view text, int16_t right) {
  // The width of a leading part grows with its length: halve the range
  // between the longest part known to fit and the shortest known not to.
  size_t fitting = 0;
  size_t too_long = text.size() + 1;
  while (too_long - fitting > 1) {
    const size_t middle = fitting + (too_long - fitting) / 2;
    if (LeadingPartFits(x, text, middle, right)) {
      fitting = middle;
    } else {
      too_long = middle;
    }
  }
  if (fitting > 0) OutTextXY(x, y, text.substr(0, fitting));
}
