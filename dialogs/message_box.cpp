#include "dialogs/message_box.h"

#include "desktop/desktop_layout.h"
#include "desktop/press_wait.h"
#include "devices/mouse.h"
#include "dialogs/beep.h"
#include "dialogs/dialog_text.h"
#include "dialogs/draw_button.h"
#include "dialogs/draw_panel.h"
#include "dialogs/save_under.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"

namespace {

// The box's top-left corner from the screen centre, and its panel.
constexpr int16_t BoxLeftOfCentre = 119;
constexpr int16_t BoxAboveCentre = 50;
constexpr int16_t BoxWidth = 240;
constexpr int16_t BoxHeight = 90;

// Offsets from the box's top-left corner.
constexpr int16_t LineLeft = 8;
constexpr int16_t ButtonTop = 60;
constexpr int16_t FirstButtonLeft = 20;
constexpr int16_t SecondButtonLeft = 100;
constexpr int BoxLines = 3;
constexpr int16_t MessageLineTops[BoxLines] = {16, 32, 40};
constexpr int16_t ConfirmLineTops[BoxLines] = {16, 28, 36};

struct Box {
  int16_t x0, y0;
  DialogPen pen;
};

// Hides the cursor, takes the dialog pen, saves the screen under the box
// with its shadow and draws the panel.
Box OpenBox() {
  Box box;
  MouseShow(false);
  box.pen = TakeDialogPen();
  box.x0 = WrapSub(ScreenCentreX, BoxLeftOfCentre);
  box.y0 = WrapSub(ScreenCentreY, BoxAboveCentre);
  SaveUnder(box.x0, box.y0, WrapAdd(box.x0, BoxWidth + PanelShadowWidth),
            WrapAdd(box.y0, BoxHeight + PanelShadowWidth));
  DrawPanel(box.x0, box.y0, BoxWidth, BoxHeight);
  return box;
}

// The three lines in TextColour, each cut at the panel's inner right edge.
void DrawBoxLines(const Box& box, const int16_t (&tops)[BoxLines], std::string_view line1,
                  std::string_view line2, std::string_view line3) {
  const std::string_view lines[BoxLines] = {line1, line2, line3};
  SetColor(DesktopLayout.TextColour);
  for (int i = 0; i < BoxLines; ++i) {
    OutTextUpTo(WrapAdd(box.x0, LineLeft), WrapAdd(box.y0, tops[i]), lines[i],
                WrapAdd(box.x0, BoxWidth));
  }
}

// Beeps, puts the screen and the caller's pen back, shows the cursor and
// waits until the answering press is released.
void CloseBox(const Box& box) {
  Beep();
  MouseShow(false);
  RestoreUnder(box.x0, box.y0);
  RestoreDialogPen(box.pen);
  MouseShow(true);
  WaitButtonsReleased();
}

}   // namespace

void MessageBox(std::string_view line1, std::string_view line2, std::string_view line3) {
  const Box box = OpenBox();
  const int16_t button_x = WrapAdd(box.x0, FirstButtonLeft);
  const int16_t button_y = WrapAdd(box.y0, ButtonTop);
  DrawButton(button_x, button_y, "fine!");
  DrawBoxLines(box, MessageLineTops, line1, line2, line3);
  MouseShow(true);
  uint16_t x, y;
  do {
    WaitClick(x, y);
  } while (!InButtonZone(button_x, button_y, x, y));
  CloseBox(box);
}

void ConfirmBox(std::string_view line1, std::string_view line2, std::string_view line3,
                bool& answer) {
  const Box box = OpenBox();
  const int16_t ok_x = WrapAdd(box.x0, FirstButtonLeft);
  const int16_t cancel_x = WrapAdd(box.x0, SecondButtonLeft);
  const int16_t button_y = WrapAdd(box.y0, ButtonTop);
  DrawButton(ok_x, button_y, "ok");
  DrawButton(cancel_x, button_y, "cancel");
  DrawBoxLines(box, ConfirmLineTops, line1, line2, line3);
  MouseShow(true);
  answer = false;
  for (;;) {
    uint16_t x, y;
    WaitClick(x, y);
    if (InButtonZone(ok_x, button_y, x, y)) {
      answer = true;
      break;
    }
    if (InButtonZone(cancel_x, button_y, x, y)) break;
  }
  CloseBox(box);
}
