/*
 * Holds the drawing settings, clip window and pixels of the software screen in one global, Vga,
 * which the setters change and the getters read. InitGraph must run before drawing: until then the
 * zeroed clip window covers only the pixel at (0, 0). Styles out of range are ignored, while
 * colours wrap to 0..15. PutPixel advances the generation counter, by which a presenter notices
 * changed pixels.
 */
#include <algorithm>
#include <cstring>

#include "platform/graphics/device_state.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/text/stroked_fonts.h"

VgaState Vga;

const uint32_t Palette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {
constexpr uint16_t StylePatterns[4] = {SolidLinePattern, 0xCCCC, 0xFC78, 0xF8F8};
}

const uint8_t* FramebufferPixels() { return &Vga.pixels[0][0]; }
uint64_t FramebufferGeneration() { return Vga.generation; }

void DetectGraph(int& driver, int& mode) {
  driver = VGA;
  mode = VGAHi;
}

void InitGraph(int& driver, int& mode, std::string_view) {
  driver = VGA;
  mode = VGAHi;
  // The counter must survive the clearing and move on: if it restarted, FrameStale could meet the
  // number it last recorded and keep the old picture.
  uint64_t generation = Vga.generation;
  std::memset(&Vga, 0, sizeof Vga);
  Vga.generation = generation + 1;
  Vga.colour = 15;
  Vga.line_style = SolidLn;
  Vga.line_pattern = SolidLinePattern;
  Vga.thickness = NormWidth;
  Vga.fill_pattern = SolidFill;
  Vga.fill_colour = 15;
  Vga.write_mode = CopyPut;
  Vga.text = {DefaultFont, HorizDir, 1};
  SetClipWindow(0, 0, ScreenWidth - 1, ScreenHeight - 1);
  // A fresh start reads the font files again.
  ForgetLoadedFonts();
}

void CloseGraph() {}

int16_t GetMaxX() { return ScreenWidth - 1; }
int16_t GetMaxY() { return ScreenHeight - 1; }
int16_t GetMaxColor() { return 15; }

void SetColor(uint16_t colour) { Vga.colour = colour & 15; }
uint16_t GetColor() { return Vga.colour; }

void SetLineStyle(uint16_t style, uint16_t pattern, uint16_t thickness) {
  if (style > UserBitLn) return;
  Vga.line_style = style;
  // The caller's pattern counts only for UserBitLn, which is tested first so that it never indexes
  // the table.
  Vga.line_pattern = style == UserBitLn ? pattern : StylePatterns[style];
  Vga.thickness = thickness == ThickWidth ? ThickWidth : NormWidth;
}

void GetLineSettings(LineSettingsType& settings) {
  settings = {Vga.line_style, Vga.line_pattern, Vga.thickness};
}

void SetFillStyle(uint16_t pattern, uint16_t colour) {
  if (pattern > CloseDotFill) return;
  Vga.fill_pattern = static_cast<uint8_t>(pattern);
  Vga.fill_colour = colour & 15;
}

void GetFillSettings(FillSettingsType& settings) { settings = {Vga.fill_pattern, Vga.fill_colour}; }

void SetWriteMode(int16_t mode) { Vga.write_mode = mode == XORPut ? XORPut : CopyPut; }
int16_t GetWriteMode() { return Vga.write_mode; }

// The window is the rectangle between the corners cut to the screen; when
// nothing of it is on the screen it is empty (left 0 past right -1).
void SetClipWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // The corners may come in either order: x of 50 and -20 gives 0..50, while -20 and -5 gives left
  // 0 past right -5, an empty window.
  const int32_t left = std::max<int32_t>(std::min(x1, x2), 0);
  const int32_t right = std::min<int32_t>(std::max(x1, x2), ScreenWidth - 1);
  const int32_t top = std::max<int32_t>(std::min(y1, y2), 0);
  const int32_t bottom = std::min<int32_t>(std::max(y1, y2), ScreenHeight - 1);
  if (left > right || top > bottom) {
    Vga.clip_left = Vga.clip_top = 0;
    Vga.clip_right = Vga.clip_bottom = -1;
    return;
  }
  Vga.clip_left = static_cast<int16_t>(left);
  Vga.clip_top = static_cast<int16_t>(top);
  Vga.clip_right = static_cast<int16_t>(right);
  Vga.clip_bottom = static_cast<int16_t>(bottom);
}

void GetClipWindow(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
  // Handing the stored 0 and -1 back to SetClipWindow would sort them into the one-pixel window
  // 0..0, so an empty window is reported as EmptyWindowCorner throughout.
  if (WindowEmpty()) {
    x1 = y1 = x2 = y2 = EmptyWindowCorner;
    return;
  }
  x1 = Vga.clip_left;
  y1 = Vga.clip_top;
  x2 = Vga.clip_right;
  y2 = Vga.clip_bottom;
}

void MoveTo(int16_t x, int16_t y) {
  Vga.x = x;
  Vga.y = y;
}
int16_t GetX() { return Vga.x; }
int16_t GetY() { return Vga.y; }

// A clipped pixel leaves the generation alone; the write mode plays no part here.
void PutPixel(int16_t x, int16_t y, uint16_t colour) {
  if (!InWindow(x, y)) return;
  Vga.pixels[y][x] = colour & 15;
  MarkChanged();
}

// Reading is bounded by the screen, not by the clip window.
uint16_t GetPixel(int16_t x, int16_t y) { return OnScreen(x, y) ? Vga.pixels[y][x] : 0; }
