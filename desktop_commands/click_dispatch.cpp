/*
 * Turns mouse presses into commands. WaitForCommand blocks for a press, hands it to DispatchClick
 * and repaints when that reports a change, until an icon or menu item is chosen. DispatchClick
 * tries the icons in index order and considers the menu only when none of them took the press.
 */
#include "desktop_commands/click_dispatch.h"

#include <cmath>

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "desktop/press_wait.h"
#include "desktop_commands/icon_moving.h"
#include "devices/mouse.h"
#include "dialogs/beep.h"
#include "dialogs/popup_menu.h"
#include "platform/graphics/graphics.h"

namespace {
// The menu opens only this far from the right and bottom edges.
constexpr int32_t MenuRightMargin = 100;
constexpr int32_t MenuBottomMargin = 50;
constexpr int16_t ResizeZoneBase = 4;
}   // namespace

int16_t ResizeZone(int16_t size) {
  // Dividing by 10.0 keeps the half for lround; with integer division size 25 would give 6, not 7.
  return static_cast<int16_t>(std::lround(size / 10.0) + ResizeZoneBase);
}

bool DispatchClick(uint16_t x, uint16_t y, int16_t& chosen_icon, int16_t& chosen_item) {
  bool changed = false;
  bool handled = false;
  chosen_icon = -1;
  for (int i = 0; i < DesktopIconCount; ++i) {
    const int32_t ix = DesktopLayout.IconX[i];
    const int32_t iy = DesktopLayout.IconY[i];
    const int32_t s = DesktopLayout.IconSize[i];
    const int32_t z = ResizeZone(DesktopLayout.IconSize[i]);
    if (s < 0) continue;
    const bool across = ix < x && x < ix + s;
    // Tested before moving and resizing, because a right press would satisfy those too; once
    // handled is set, overlapping icons of higher index are passed over.
    if (across && iy < y && y < iy + s && !handled && RightButtonAlone()) {
      chosen_icon = static_cast<int16_t>(i);
      handled = true;
      Beep();
    }
    if (across && iy < y && y < iy + s - z && !handled) {
      MoveIcon(i);
      changed = true;
      handled = true;
    }
    if (across && iy + s - z < y && y < iy + s && !handled) {
      ResizeIcon(i);
      changed = true;
      handled = true;
    }
  }
  if (!handled && MouseButtons() == RightButton && x < GetMaxX() - MenuRightMargin &&
      y < GetMaxY() - MenuBottomMargin) {
    chosen_item = -1;
    PopupMenu(static_cast<int16_t>(x), static_cast<int16_t>(y), chosen_item);
    handled = true;
    changed = true;
  }
  return changed;
}

void WaitForCommand(int16_t& chosen_icon, int16_t& chosen_item) {
  SetLineStyle(SolidLn, 0, NormWidth);
  chosen_icon = -1;
  chosen_item = -1;
  do {
    uint16_t x, y;
    WaitClick(x, y);
    // Choosing an icon returns false, so that press ends the loop without a repaint.
    if (DispatchClick(x, y, chosen_icon, chosen_item)) RedrawDesktop();
  } while (chosen_icon == -1 && chosen_item == -1);
}
