/*
 * Opens the graphics screen and paints the desktop from the layout record, which must be filled
 * beforehand because the background's pattern and colour come from it. Switching the icon set
 * reuses the same steps of marking and redrawing.
 */
#include "desktop/graphics_start.h"

#include <cmath>

#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"
#include "desktop/layout_files.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"

namespace {
// The mode passed to InitGraph; under detection the device picks its own.
constexpr int DetectedMode = 1;

void MarkAllIconsDirty() {
  for (bool& dirty : DesktopLayout.IconDirty) dirty = true;
}
}   // namespace

void StartGraphics() {
  int driver = Detect;
  int mode = DetectedMode;
  InitGraph(driver, mode, "");
  // Dividing by 2.0 keeps the half: a largest x of 639 gives 319.5, rounded to 320, where integer
  // division would give 319.
  ScreenCentreX = static_cast<int16_t>(std::round(GetMaxX() / 2.0));
  ScreenCentreY = static_cast<int16_t>(std::round(GetMaxY() / 2.0));
  SetFillStyle(static_cast<uint16_t>(DesktopLayout.DesktopPattern),
               static_cast<uint16_t>(DesktopLayout.FaceColour));
  Bar(0, 0, ScreenWidth, ScreenHeight);
  // The bar has just covered the whole screen, so icons whose flags were already clear need
  // drawing too.
  MarkAllIconsDirty();
  RedrawDesktop();
  MouseShow(true);
}

void StopGraphics() { CloseGraph(); }

void SwitchIconSet(std::string_view file_name) {
  ReadIconPictures(file_name);
  MarkAllIconsDirty();
  RedrawDesktop();
}
