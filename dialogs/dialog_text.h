// What every dialog and the menu draw with: copy mode and solid thin lines,
// the device's line style and write mode put back as they were when the
// dialog closes, and text cut at the edge of the dialog's panel.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics/graphics.h"

// Saves the write mode and line style, then sets copy mode and solid thin
// lines; RestoreDialogPen puts the saved ones back.
struct DialogPen {
  int16_t write_mode;
  LineSettingsType line;
};
DialogPen TakeDialogPen();
void RestoreDialogPen(const DialogPen& pen);

// Draws at (x, y), in the current colour and text style (the 8 x 8 font in
// every dialog), the longest leading part of text that ends left of column
// right: its last column is at most right - 1. The dialogs pass their
// panel's right frame line, so that no text reaches past what they saved.
void OutTextUpTo(int16_t x, int16_t y, std::string_view text, int16_t right);
