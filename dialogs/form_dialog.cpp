#include "dialogs/form_dialog.h"

#include <algorithm>

#include "desktop/desktop_layout.h"
#include "desktop/press_wait.h"
#include "devices/mouse.h"
#include "dialogs/beep.h"
#include "dialogs/dialog_text.h"
#include "dialogs/draw_button.h"
#include "dialogs/draw_panel.h"
#include "dialogs/line_editor.h"
#include "dialogs/save_under.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"

namespace {

// The dialog's top-left corner from the screen centre, and its panel.
constexpr int16_t FormLeftOfCentre = 119;
constexpr int16_t FormAboveCentre = 80;
constexpr int16_t FormWidth = 260;
constexpr int16_t FormHeight = 190;

// Offsets from the dialog's top-left corner.
constexpr int16_t TitleLeft = 40;
constexpr int16_t TitleTop = 8;
constexpr int16_t ButtonTop = 160;
constexpr int16_t OkLeft = 20;
constexpr int16_t CancelLeft = 100;
constexpr int16_t AbortLeft = 180;
constexpr int16_t RowLeft = 8;
constexpr int16_t FirstRowTop = 24;
constexpr int16_t RowHeight = 8;
constexpr int16_t CellWidth = 8;
// What "cancel" blanks: the fields' part right of x0 + 120, above the buttons.
constexpr int16_t BlankLeft = 120;
constexpr int16_t BlankRight = 248;
constexpr int16_t BlankBottom = 159;

// A row's label and field share 30 cells. A label of 30 characters or more
// is taken as 29 long for placing the field, which keeps a field of one
// character inside the panel.
constexpr int RowCells = 30;
constexpr int LongestPlacedLabel = RowCells - 1;

}   // namespace

void FormDialog(std::string_view title, FormBlock labels, FormBlock& values, bool& ok) {
  MouseShow(false);
  const DialogPen pen = TakeDialogPen();
  const int16_t x0 = WrapSub(ScreenCentreX, FormLeftOfCentre);
  const int16_t y0 = WrapSub(ScreenCentreY, FormAboveCentre);
  const int16_t inner_right = WrapAdd(x0, FormWidth);
  SaveUnder(x0, y0, WrapAdd(x0, FormWidth + PanelShadowWidth),
            WrapAdd(y0, FormHeight + PanelShadowWidth));
  DrawPanel(x0, y0, FormWidth, FormHeight);
  // The title in the colour the panel leaves.
  OutTextUpTo(WrapAdd(x0, TitleLeft), WrapAdd(y0, TitleTop), title, inner_right);
  const int16_t button_y = WrapAdd(y0, ButtonTop);
  const int16_t ok_x = WrapAdd(x0, OkLeft);
  const int16_t cancel_x = WrapAdd(x0, CancelLeft);
  const int16_t abort_x = WrapAdd(x0, AbortLeft);
  DrawButton(ok_x, button_y, "ok");
  DrawButton(cancel_x, button_y, "cancel");
  DrawButton(abort_x, button_y, "abort");

  SetColor(DesktopLayout.TextColour);
  int rows = 0;
  for (int i = 0; i < FormRows; ++i) {
    if (labels[i].empty()) continue;
    OutTextUpTo(WrapAdd(x0, RowLeft), WrapAdd(y0, FirstRowTop + RowHeight * i), labels[i],
                inner_right);
    ++rows;
  }

  bool done = false;
  while (!done) {
    for (int i = 0; i < rows; ++i) {
      const int label = static_cast<int>(std::min<size_t>(labels[i].size(), LongestPlacedLabel));
      EditLine(WrapAdd(x0, RowLeft + CellWidth * label), WrapAdd(y0, FirstRowTop + RowHeight * i),
               static_cast<int16_t>(RowCells - label), values[i]);
    }
    MouseShow(true);
    ok = false;
    for (;;) {
      uint16_t x, y;
      WaitClick(x, y);
      if (InButtonZone(ok_x, button_y, x, y)) {
        ok = true;
        done = true;
        break;
      }
      if (InButtonZone(cancel_x, button_y, x, y)) {
        // Every row is typed again, with the cursor hidden as in the first pass.
        MouseShow(false);
        SetFillStyle(SolidFill, DesktopLayout.FaceColour);
        Bar(WrapAdd(x0, BlankLeft), WrapAdd(y0, FirstRowTop), WrapAdd(x0, BlankRight),
            WrapAdd(y0, BlankBottom));
        break;
      }
      if (InButtonZone(abort_x, button_y, x, y)) {
        done = true;
        break;
      }
    }
  }

  Beep();
  MouseShow(false);
  RestoreUnder(x0, y0);
  RestoreDialogPen(pen);
  MouseShow(true);
  WaitButtonsReleased();   // the answering press must not reach what follows
}
