#include "desktop/desktop_icons.h"

#include <algorithm>
#include <cmath>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"

namespace {

constexpr int16_t MoveCommand = -1;
constexpr int16_t LineCommand = -2;
// Words from this position on are never read as commands.
constexpr int CommandPositions = 296;
constexpr double DesignSquare = 200.0;
// 200 design units span this share of the icon's side.
constexpr double PictureShare = 0.9;
// From this size on the strokes are three pixels wide.
constexpr int16_t ThickStrokeSize = 66;

// Round(corner + units * scale), halves away from zero; a point beyond the
// 16-bit range stays at its edge, far off the screen.
int16_t PicturePoint(int16_t corner, int16_t units, double scale) {
  const double at = std::round(corner + units * scale);
  return static_cast<int16_t>(std::clamp(at, double{INT16_MIN}, double{INT16_MAX}));
}

}   // namespace

void DrawIconPicture(int n, int16_t size, int16_t x, int16_t y) {
  const double scale = size / DesignSquare * PictureShare;
  const IconPicture& picture = IconPictures[n];
  const int16_t right = WrapAdd(x, size);
  const int16_t bottom = WrapAdd(y, size);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetFillStyle(SolidFill, static_cast<uint16_t>(DesktopLayout.FaceColour));
  Bar(x, y, right, bottom);
  SetColor(static_cast<uint16_t>(DesktopLayout.OutlineColour));
  Rectangle(x, y, right, bottom);
  if (size >= ThickStrokeSize) SetLineStyle(SolidLn, 0, ThickWidth);
  MoveTo(x, y);
  int k = 0;
  while (k < CommandPositions) {
    const int16_t word = picture[k];
    if (word == MoveCommand || word == LineCommand) {
      const int16_t px = PicturePoint(x, picture[k + 1], scale);
      const int16_t py = PicturePoint(y, picture[k + 2], scale);
      if (word == MoveCommand) {
        MoveTo(px, py);
      } else {
        LineTo(px, py);
      }
      k += 3;
    } else {
      ++k;
    }
  }
  SetLineStyle(SolidLn, 0, NormWidth);
}

void DrawDesktopIcon(int i) {
  SetColor(static_cast<uint16_t>(DesktopLayout.OutlineColour));
  DrawIconPicture(i, DesktopLayout.IconSize[i], DesktopLayout.IconX[i], DesktopLayout.IconY[i]);
}

void RedrawDesktop() {
  MouseShow(false);
  for (int i = 0; i < DesktopIconCount; ++i) {
    if (DesktopLayout.IconSize[i] > 0 && DesktopLayout.IconDirty[i]) {
      DrawDesktopIcon(i);
      DesktopLayout.IconDirty[i] = false;
    }
  }
  MouseShow(true);
}
