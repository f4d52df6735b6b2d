#include "dialogs/line_editor.h"

#include <algorithm>

#include "desktop/desktop_layout.h"
#include "devices/keyboard.h"
#include "devices/mouse.h"
#include "dialogs/form_lines.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"

namespace {

constexpr uint8_t KeyWithoutCharacter = 0;   // followed by the key's scan code
constexpr uint8_t FirstPrintable = 32;
constexpr uint8_t LastPrintable = 126;
constexpr int16_t CellWidth = 8;
constexpr int16_t FieldHeight = 8;
constexpr std::string_view EditMark = "*";

// Clears the field, w characters and the mark's cell wide, and shows the
// last w characters of value, with the mark after them while editing.
void ShowField(int16_t x, int16_t y, int16_t w, const std::string& value, bool editing) {
  SetFillStyle(SolidFill, DesktopLayout.FaceColour);
  Bar(x, y, WrapAdd(x, CellWidth * w + CellWidth), WrapAdd(y, FieldHeight));
  const size_t shown = std::min(value.size(), static_cast<size_t>(w));
  // With w 3, "HELLO" shows as "LLO"; a value no longer than w shows whole.
  std::string text = value.substr(value.size() - shown);
  if (editing) text += EditMark;
  SetColor(DesktopLayout.TextColour);
  OutTextXY(x, y, text);
}

}   // namespace

void EditLine(int16_t x, int16_t y, int16_t w, std::string& value) {
  w = std::max<int16_t>(w, 0);
  MouseShow(false);
  value.clear();
  SetColor(DesktopLayout.TextColour);
  OutTextXY(x, y, EditMark);
  bool editing = true;
  while (editing) {
    const uint8_t code = ReadKey();
    if (code == KeyWithoutCharacter) {
      ReadKey();   // the scan code of a cursor, edit or function key: it edits nothing
    } else if (code >= FirstPrintable && code <= LastPrintable) {
      if (value.size() < MaxStringLength) value.push_back(static_cast<char>(code));
    } else if (code == KeyBackspace) {
      if (!value.empty()) value.pop_back();
    } else if (code == KeyEnter) {
      editing = false;
    }
    ShowField(x, y, w, value, editing);
  }
  MouseShow(true);
}
