/*
 * Holds the desktop's shared state, the layout record, the icon pictures and the screen centre,
 * and gives the layout record its starting values. SetLayoutDefaults leaves the pictures and the
 * centre alone; they are filled elsewhere.
 */
#include "desktop/desktop_layout.h"

DesktopLayoutRecord DesktopLayout;
IconPicture IconPictures[DesktopIconCount];
int16_t ScreenCentreX;
int16_t ScreenCentreY;

namespace {
// Initial places, always replaced by the layout file.
constexpr int16_t FirstIconX = 100;
constexpr int16_t IconSpacing = 60;
constexpr int16_t FirstIconY = 16;
constexpr int16_t InitialIconSize = 25;
constexpr int16_t FirstWindowX = 10;
constexpr int16_t WindowStepX = 25;
constexpr int16_t FirstWindowY = 50;
constexpr int16_t WindowStepY = 10;
constexpr int16_t InitialWindowWidth = 350;
constexpr int16_t InitialWindowHeight = 120;
}   // namespace

void SetLayoutDefaults() {
  // Freed before the record is cleared, since clearing drops the only pointer kept here. On the
  // first call the pointer is null, as the record has static storage, and delete[] then does
  // nothing. An image put in this slot must come from new[].
  delete[] DesktopLayout.SaveUnderImage;
  DesktopLayout = {};
  for (int i = 0; i < DesktopIconCount; ++i) {
    // The last icon, i = 7, starts at x = 100 + 420 = 520.
    DesktopLayout.IconX[i] = static_cast<int16_t>(FirstIconX + IconSpacing * i);
    DesktopLayout.IconY[i] = FirstIconY;
    DesktopLayout.IconSize[i] = InitialIconSize;
    DesktopLayout.IconDirty[i] = true;
  }
  for (int i = 0; i < TextWindowCount; ++i) {
    DesktopLayout.WindowX[i] = static_cast<int16_t>(FirstWindowX + WindowStepX * i);
    DesktopLayout.WindowY[i] = static_cast<int16_t>(FirstWindowY + WindowStepY * i);
    DesktopLayout.WindowWidth[i] = InitialWindowWidth;
    DesktopLayout.WindowHeight[i] = InitialWindowHeight;
  }
  DesktopLayout.TextColour = DefaultTextColour;
  DesktopLayout.WindowFrameColour = DefaultWindowFrameColour;
  DesktopLayout.OutlineColour = DefaultOutlineColour;
  DesktopLayout.FaceColour = DefaultFaceColour;
  DesktopLayout.DesktopPattern = DefaultDesktopPattern;
  DesktopLayout.RubberBandColour = DefaultRubberBandColour;
  DesktopLayout.SaveUnderSize = 0;
  DesktopLayout.SaveUnderImage = nullptr;
}
