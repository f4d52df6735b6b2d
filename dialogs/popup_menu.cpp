#include "dialogs/popup_menu.h"

#include "desktop/desktop_layout.h"
#include "desktop/press_wait.h"
#include "devices/mouse.h"
#include "dialogs/beep.h"
#include "dialogs/dialog_text.h"
#include "dialogs/draw_button.h"
#include "dialogs/draw_panel.h"
#include "dialogs/form_lines.h"
#include "dialogs/save_under.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"

namespace {

constexpr int16_t MenuWidth = 200;
constexpr int16_t ItemHeight = 16;
// Offsets from the menu's top-left corner.
constexpr int16_t FirstItemTop = 48;   // also the panel's height without items
constexpr int16_t ItemLeft = 8;
constexpr int16_t TitleLeft = 66;
constexpr int16_t TitleTop = 8;

}   // namespace

void PopupMenu(int16_t x, int16_t y, int16_t& chosen) {
  chosen = -1;
  int count = 0;
  for (const std::string& item : MenuItems) count += !item.empty();
  const int16_t height = static_cast<int16_t>(FirstItemTop + ItemHeight * count);
  const int16_t right = WrapAdd(x, MenuWidth);
  const int16_t band_top = WrapAdd(y, FirstItemTop);
  const int16_t band_bottom = WrapAdd(y, height);

  MouseShow(false);
  const DialogPen pen = TakeDialogPen();
  SaveUnder(x, y, WrapAdd(right, PanelShadowWidth), WrapAdd(band_bottom, PanelShadowWidth));
  DrawPanel(x, y, MenuWidth, height);
  DrawButton(WrapAdd(x, TitleLeft), WrapAdd(y, TitleTop), "MENU");
  SetColor(DesktopLayout.TextColour);
  for (int i = 0; i < count; ++i) {
    OutTextUpTo(WrapAdd(x, ItemLeft), WrapAdd(band_top, ItemHeight * i), MenuItems[i], right);
  }
  MouseShow(true);

  // Each item owns its text row and the eight pixel rows above it; a press
  // is taken to the nearest multiple of 16 from the band's top, halves up.
  uint16_t mx, my;
  do {
    WaitClick(mx, my);
    if (x < mx && mx < right && band_top < my && my < band_bottom && MouseButtons() == LeftButton) {
      chosen = static_cast<int16_t>((my - band_top + ItemHeight / 2) / ItemHeight + 1);
    }
  } while (MouseButtons() != LeftButton);

  Beep();
  MouseShow(false);
  RestoreUnder(x, y);
  RestoreDialogPen(pen);
  MouseShow(true);
  // The press that closed the menu must not reach what follows it.
  WaitButtonsReleased();
}
