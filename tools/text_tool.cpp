#include "tools/text_tool.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "canvas/canvas_clip.h"
#include "canvas/pointer_tracking.h"
#include "devices/mouse.h"
#include "dialogs/form_dialog.h"
#include "dialogs/form_lines.h"
#include "dialogs/save_under.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "program/words.h"
#include "store/object_list.h"

namespace {

// The first preview is in the 8 x 8 font at size 1, saved this high.
constexpr int16_t FirstPreviewHeight = 20;

// One run of the tool. The text itself is FormLines row 0.
struct TextRun {
  bool go_on;       // the dialog ended with "ok" and nothing is placed yet
  uint16_t x, y;    // the pointer, from the latest TrackPointer
  int16_t px, py;   // top-left corner of the preview and of the saved area
};

TextRun Run;

const std::string& Text() { return FormLines[0]; }

// The far edge of a preview that starts at from and reaches extent further,
// in 32 bits and cut at the screen's last pixel: a text may be far wider
// than the screen, and its box must not wrap round as a 16-bit word would.
int16_t PreviewEdge(int16_t from, int32_t extent, int last) {
  return static_cast<int16_t>(std::min<int32_t>(int32_t{from} + extent, last));
}

// Saves the w x h area of a preview at (x, y), as far as it lies on the
// screen, so that putting it back at (x, y) erases the preview.
void SavePreviewArea(int16_t x, int16_t y, int32_t w, int32_t h) {
  SaveUnder(x, y, PreviewEdge(x, w, ScreenWidth - 1), PreviewEdge(y, h, ScreenHeight - 1));
}

// Saves the area a text at (x, y) covers in the current text style: its
// width, and its height plus a quarter of it (rounded, halves up) for the
// parts below the baseline.
void SaveUnderText(int16_t x, int16_t y) {
  const int32_t height = TextHeight(Text());
  const int32_t below = (height + 2) / 4;
  SavePreviewArea(x, y, TextWidth(Text()), height + below);
}

// The dialog, then the first preview at the pointer in the 8 x 8 font.
void AskTextLine() {
  SetTextStyle(DefaultFont, HorizDir, 1);
  MouseShow(true);
  ClearFormLines();
  FormLines[0] = "Line : ";
  FormDialog("Enter text line", FormLines, FormLines, Run.go_on);
  const uint16_t width = TextWidth(Text());
  WaitButtonsUp();
  SetColor(DrawingSettings.CurrentColour);
  uint16_t x, y;
  TrackPointer(x, y);
  Run.px = static_cast<int16_t>(x);
  Run.py = static_cast<int16_t>(y);
  MouseShow(false);
  SavePreviewArea(Run.px, Run.py, width, FirstPreviewHeight);
  OutTextXY(Run.px, Run.py, Text());
  MouseShow(true);
}

// The preview moves to the pointer, when the pointer has moved.
void MovePreview() {
  const int16_t x = static_cast<int16_t>(Run.x);
  const int16_t y = static_cast<int16_t>(Run.y);
  if (x == Run.px && y == Run.py) return;
  MouseShow(false);
  RestoreUnder(Run.px, Run.py);
  SaveUnderText(x, y);
  OutTextXY(x, y, Text());
  Run.px = x;
  Run.py = y;
  MouseShow(true);
}

// Draws the text for good at the pointer, inside the canvas panel, and
// records it. The slot then holds the area with the placed text, so the
// last RestoreUnder leaves it on the screen.
void PlaceText() {
  const int16_t x = static_cast<int16_t>(Run.x);
  const int16_t y = static_cast<int16_t>(Run.y);
  MouseShow(false);
  RestoreUnder(Run.px, Run.py);
  ClipToCanvas();
  OutTextXY(x, y, Text());
  ClipToScreen();
  SaveUnderText(x, y);
  Run.px = x;
  Run.py = y;
  MouseShow(true);
  Run.go_on = false;
  RecordObject(KindText, x, y, 0, 0, Text());
  WaitButtonsUp();
}

}   // namespace

void TextTool() {
  Run = {};
  AskTextLine();
  do {
    SetTextStyle(DrawingSettings.FontNumber, HorizDir, DrawingSettings.PointSize);
    TrackPointer(Run.x, Run.y);
    MovePreview();
    if (RightButtonOnly() || LeftButtonOnly()) PlaceText();
  } while (InCanvas() && Run.go_on);
  // Frees the slot: puts back the placed text, or removes the preview.
  MouseShow(false);
  RestoreUnder(Run.px, Run.py);
  MouseShow(true);
}
