// The graphics operations the program draws with, by their classic BGI names:
// a 640 x 480 screen of 16 colours, origin top left, with a current colour,
// line style, fill style, text style, write mode and drawing position.
//
// Coordinates and sizes are signed 16-bit and radii unsigned 16-bit, as the
// program computes them; any value is safe: every operation clips to the
// screen and to the clip window and costs no more than the pixels it
// touches inside them. The device behind this header is the software
// framebuffer implemented by the other units of this folder, which the hosts
// present (platform/host.h). Colours are taken by their low four bits.
#pragma once

#include <cstdint>
#include <string_view>

// The size of the screen in pixels, the one definition shared by the hosts
// and the graphics operations.
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// The framebuffer, as the hosts present it and tests read it:
// ScreenWidth * ScreenHeight bytes, row by row from the top, each a colour
// index 0..15.
const uint8_t* FramebufferPixels();

// Grows whenever a drawing operation may have changed a pixel; a host
// presents the screen again when it differs from what it last showed.
uint64_t FramebufferGeneration();

// 0xRRGGBB of colour index i: the standard 16-colour palette.
extern const uint32_t Palette[16];

// InitGraph's driver and mode numbers.
constexpr int Detect = 0;
constexpr int VGA = 9;
constexpr int VGAHi = 2;

// Line styles (SetLineStyle).
constexpr int SolidLn = 0;                      // 0xFFFF
constexpr int DottedLn = 1;                     // 0xCCCC
constexpr int CenterLn = 2;                     // 0xFC78
constexpr int DashedLn = 3;                     // 0xF8F8
constexpr int UserBitLn = 4;                    // the pattern word given; 0 draws nothing
constexpr uint16_t SolidLinePattern = 0xFFFF;   // the pattern word of SolidLn
constexpr int NormWidth = 1;
constexpr int ThickWidth = 3;

// Fill patterns (SetFillStyle), 8 x 8 cells anchored to the screen.
constexpr int EmptyFill = 0;
constexpr int SolidFill = 1;
constexpr int LineFill = 2;
constexpr int LtSlashFill = 3;
constexpr int SlashFill = 4;
constexpr int BkSlashFill = 5;
constexpr int LtBkSlashFill = 6;
constexpr int HatchFill = 7;
constexpr int XHatchFill = 8;
constexpr int InterleaveFill = 9;
constexpr int WideDotFill = 10;
constexpr int CloseDotFill = 11;

// Write modes (SetWriteMode); XOR affects Line/LineTo and Rectangle only.
// CopyPut and XORPut are also PutImage's first two operations.
constexpr int CopyPut = 0;
constexpr int XORPut = 1;
// PutImage's other operations, each pixel of the screen against the image's.
constexpr int ORPut = 2;
constexpr int ANDPut = 3;
constexpr int NOTPut = 4;   // the image's pixel inverted, the screen's ignored

// Text.
constexpr int DefaultFont = 0;   // the 8 x 8 bitmap font
constexpr int HorizDir = 0;

struct LineSettingsType {
  uint16_t style;
  uint16_t pattern;   // the pattern word the style draws with
  uint16_t thickness;
};

struct FillSettingsType {
  uint16_t pattern;
  uint16_t colour;
};

struct TextSettingsType {
  int16_t font;
  int16_t direction;
  uint16_t char_size;
};

// Start and end. InitGraph opens the 640 x 480, 16-colour screen, cleared to
// colour 0 with every setting at its default (colour 15, solid thin lines,
// solid fill in colour 15, font 0 size 1, copy mode, position (0, 0)).
void DetectGraph(int& driver, int& mode);
void InitGraph(int& driver, int& mode, std::string_view driver_path);
void CloseGraph();
int16_t GetMaxX();       // 639
int16_t GetMaxY();       // 479
int16_t GetMaxColor();   // 15

// State.
void SetColor(uint16_t colour);
uint16_t GetColor();
void SetLineStyle(uint16_t style, uint16_t pattern, uint16_t thickness);
void GetLineSettings(LineSettingsType& settings);
// A pattern above 11 is refused and the fill setting stays as it was.
void SetFillStyle(uint16_t pattern, uint16_t colour);
void GetFillSettings(FillSettingsType& settings);
void SetWriteMode(int16_t mode);
int16_t GetWriteMode();
void SetTextStyle(uint16_t font, uint16_t direction, uint16_t char_size);
void GetTextSettings(TextSettingsType& settings);

// The clip window. Every drawing operation (lines, rectangles, bars,
// ellipses, fills, pixels and text) paints only inside it, edges included,
// and there exactly what it paints without a window; FloodFill takes its
// edges as a wall, neither painting nor reading beyond them. GetPixel and the
// images ignore it and are clipped by the screen alone.
// SetClipWindow takes the corners in either order and keeps the part of
// their rectangle on the screen; when none of it is, the window is empty and
// nothing is drawn. GetClipWindow reports the window in force as left, top,
// right, bottom, all on the screen, and the empty window as EmptyWindowCorner
// four times: the pixel (-1, -1), which SetClipWindow takes back as the empty
// window. InitGraph sets the whole screen.
constexpr int16_t EmptyWindowCorner = -1;
void SetClipWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void GetClipWindow(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);

// Drawing.
void MoveTo(int16_t x, int16_t y);
int16_t GetX();
int16_t GetY();
void LineTo(int16_t x, int16_t y);   // also moves the position to (x, y)
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2);   // no corner twice
void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);         // fill style, no outline
// Angles in degrees, counter-clockwise from three o'clock; 0 to 360 is the
// whole ellipse, from cx - rx to cx + rx and cy - ry to cy + ry.
void Ellipse(int16_t x, int16_t y, uint16_t start_angle, uint16_t end_angle, uint16_t x_radius,
             uint16_t y_radius);
// Filled in the fill style, outlined in the current colour.
void FillEllipse(int16_t x, int16_t y, uint16_t x_radius, uint16_t y_radius);
// 4-connected fill in the fill style of the region around (x, y) bounded by
// pixels of the border colour.
void FloodFill(int16_t x, int16_t y, uint16_t border);
// Where the last FloodFill reached: the smallest box holding every pixel it
// painted, whatever colour the pixel had and was given; false when it painted
// none. GetFloodFillReach then writes the box row by row into cells, 1 for
// each pixel the fill painted and 0 for the others. Both describe the last
// FloodFill until the next one.
bool FloodFillReachBox(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2);
void GetFloodFillReach(uint8_t* cells);
void PutPixel(int16_t x, int16_t y, uint16_t colour);
uint16_t GetPixel(int16_t x, int16_t y);   // 0 off the screen

// Text, top-left corner at (x, y), in the current colour and text style.
// Characters are bytes 0..255 of the classic PC character set.
void OutTextXY(int16_t x, int16_t y, std::string_view text);
uint16_t TextWidth(std::string_view text);
uint16_t TextHeight(std::string_view text);

// What OutTextXY(x, y, text) draws in the current text style, as shapes on
// the screen's pixel grid, unclipped, for drawing the same text by other
// means (vgadraw-file's vector pictures). A stroked font gives its strokes:
// the one-pixel line from (x1, y1) to (x2, y2), both ends included, stepped
// from (x1, y1) along the major axis, the pixel i steps along lying
// ceil(i m / n - 1/2) steps across towards (x2, y2) (n, m the major and minor
// extents). Font 0 gives blocks: the pixels x1..x2, y1..y2 of one run of set
// bits of a glyph row at the size. OutTextXY paints exactly the union of the
// pieces, character by character: `glyph` is the place in the text of the
// character a piece belongs to. Stores the first `capacity` pieces and
// returns how many there are.
struct TextPiece {
  int32_t x1, y1, x2, y2;
  bool block;
  uint16_t glyph;
};
uint32_t GetTextPieces(int16_t x, int16_t y, std::string_view text, TextPiece* pieces,
                       uint32_t capacity);

// Images: our own format, holding the on-screen part of a region of any size.
// ImageSize gives the bytes GetImage writes for the region; PutImage puts an
// image back with its saved top-left corner at (x, y) by op (CopyPut,
// XORPut, ORPut, ANDPut or NOTPut; any other op copies).
uint32_t ImageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void GetImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2, void* buffer);
void PutImage(int16_t x, int16_t y, const void* buffer, uint16_t op);
