/*
 * Keeps the text style in Vga.text and measures text with it. Setting, measuring and drawing share
 * ActiveTextFont's rule: a stroked font that cannot be loaded gives way to the bitmap font at size
 * 1. A null font pointer stands for the bitmap font.
 */
#include "platform/graphics/text/text_style.h"

#include "platform/graphics/device_state.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/text/stroke_scale.h"
#include "platform/graphics/text/stroked_fonts.h"

namespace {

uint16_t Clamp16(uint64_t value) { return value > 65535 ? 65535 : static_cast<uint16_t>(value); }

}   // namespace

void ActiveTextFont(const StrokedFont*& font, int& size) {
  font = nullptr;
  size = Vga.text.char_size < MinCharSize   ? MinCharSize
         : Vga.text.char_size > MaxCharSize ? MaxCharSize
                                            : Vga.text.char_size;
  if (Vga.text.font == DefaultFont) return;
  // Looked up on each call, since ForgetLoadedFonts may have dropped the font after the style was
  // set; this can read its file again.
  font = StrokedFontFor(Vga.text.font);
  if (!font) size = 1;
}

void SetTextStyle(uint16_t font, uint16_t direction, uint16_t char_size) {
  int size = char_size < MinCharSize   ? MinCharSize
             : char_size > MaxCharSize ? MaxCharSize
                                       : char_size;
  if (font != DefaultFont && !StrokedFontFor(font)) {
    font = DefaultFont;
    size = 1;
  }
  Vga.text.font = static_cast<int16_t>(font);
  Vga.text.direction = static_cast<int16_t>(direction);
  Vga.text.char_size = static_cast<uint16_t>(size);
}

void GetTextSettings(TextSettingsType& settings) { settings = Vga.text; }

uint16_t TextWidth(std::string_view text) {
  const StrokedFont* font;
  int size;
  ActiveTextFont(font, size);
  if (!font) return Clamp16(static_cast<uint64_t>(text.size()) * BitmapCell * size);
  uint64_t units = 0;
  for (unsigned char c : text) units += font->width[c];
  // Units are summed before the single rounding. At size 1, two characters 4 units wide give 24/5,
  // so 5, where rounding each would give 4.
  return Clamp16(
      static_cast<uint64_t>(ScaleUnits(static_cast<int64_t>(units), StrokeScaleFor(size))));
}

uint16_t TextHeight(std::string_view) {
  const StrokedFont* font;
  int size;
  ActiveTextFont(font, size);
  if (!font) return static_cast<uint16_t>(BitmapCell * size);
  // ParseChrFont refuses a cap not above the baseline, so the difference is positive and the
  // unsigned cast keeps it.
  return Clamp16(
      static_cast<uint64_t>(ScaleUnits(font->cap - font->baseline, StrokeScaleFor(size))));
}
