#include "dialogs/draw_button.h"

#include <cstdlib>

#include "desktop/desktop_layout.h"
#include "dialogs/dialog_text.h"
#include "platform/graphics/graphics.h"
#include "program/words.h"

namespace {

constexpr uint16_t ButtonRingColour = 3;
constexpr int16_t ButtonWidth = 64;
constexpr int16_t ButtonHeight = 24;
constexpr int16_t ButtonRing = 4;    // width of the ring around the face
constexpr int16_t CaptionLeft = 6;   // caption's x before centring, from x
constexpr int16_t CaptionTop = 8;
constexpr int32_t CaptionRoom = 60;   // the width captions are centred on
constexpr int16_t ZoneWidth = 60;     // the click zone ends left of x + 60
constexpr int16_t ZoneHeight = 20;    // and above y + 20

}   // namespace

void DrawButton(int16_t x, int16_t y, std::string_view caption) {
  const int16_t right = WrapAdd(x, ButtonWidth), bottom = WrapAdd(y, ButtonHeight);
  const int16_t face_left = WrapAdd(x, ButtonRing), face_top = WrapAdd(y, ButtonRing);
  const int16_t face_right = WrapSub(right, ButtonRing);
  const int16_t face_bottom = WrapSub(bottom, ButtonRing);
  SetFillStyle(SolidFill, ButtonRingColour);
  Bar(x, y, right, bottom);
  SetFillStyle(SolidFill, DesktopLayout.FaceColour);
  Bar(face_left, face_top, face_right, face_bottom);
  SetColor(DesktopLayout.OutlineColour);
  Rectangle(x, y, right, bottom);
  Rectangle(face_left, face_top, face_right, face_bottom);
  Line(x, y, face_left, face_top);
  Line(x, bottom, face_left, face_bottom);
  Line(right, y, face_right, face_top);
  Line(right, bottom, face_right, face_bottom);
  SetColor(DesktopLayout.TextColour);
  const int32_t d = HalfRounded(std::abs(CaptionRoom - TextWidth(caption)));
  // A caption too wide for the button is cut at its outline.
  OutTextUpTo(WrapAdd(x, CaptionLeft + d), WrapAdd(y, CaptionTop), caption, right);
}

bool InButtonZone(int16_t x, int16_t y, uint16_t px, uint16_t py) {
  return x < px && px < WrapAdd(x, ZoneWidth) && y < py && py < WrapAdd(y, ZoneHeight);
}
