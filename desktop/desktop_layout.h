// The desktop layout: where each of the eight desktop icons stands and how
// large it is, the pictures of the current icon set, the eight text windows
// of the layout file (stored, never shown), the colour slots the desktop and
// every dialog draw in, the one save-under slot, and the screen centre.
// One instance, owned by the desktop; its icon table is written only by the
// layout files and the moving and resizing of icons.
#pragma once

#include <cstdint>

constexpr int DesktopIconCount = 8;
constexpr int TextWindowCount = 8;

// An icon picture: a stroke program of 300 words in a 200 x 200 design
// square (see desktop/desktop_icons.h).
constexpr int IconPictureWords = 300;
using IconPicture = int16_t[IconPictureWords];

// The icons of the main desktop; icon mode gives them other meanings.
constexpr int LineIcon = 0;
constexpr int RectangleIcon = 1;
constexpr int IconModeIcon = 2;
constexpr int FloodFillIcon = 3;
constexpr int PolylineIcon = 4;
constexpr int EllipseIcon = 5;
constexpr int TextIcon = 6;
constexpr int ExitIcon = 7;

// The colour slots' values, fixed for the whole run.
constexpr int16_t DefaultTextColour = 0;          // black
constexpr int16_t DefaultWindowFrameColour = 0;   // black
constexpr int16_t DefaultOutlineColour = 0;       // black
constexpr int16_t DefaultFaceColour = 7;          // light grey
constexpr int16_t DefaultDesktopPattern = 9;      // the interleave fill
constexpr int16_t DefaultRubberBandColour = 8;    // dark grey

struct DesktopLayoutRecord {
  // The icon table, indexed by icon number. An icon whose size is 0 or less
  // is neither drawn nor clickable.
  int16_t IconX[DesktopIconCount];      // left edge of the icon square
  int16_t IconY[DesktopIconCount];      // top edge
  int16_t IconSize[DesktopIconCount];   // side of the square
  bool IconDirty[DesktopIconCount];     // repaint at the next RedrawDesktop
  // The text windows, indexed by window number.
  int16_t WindowX[TextWindowCount];
  int16_t WindowY[TextWindowCount];
  int16_t WindowWidth[TextWindowCount];
  int16_t WindowHeight[TextWindowCount];
  // Colour slots.
  int16_t TextColour;          // button captions, menu items, dialog and editor text
  int16_t WindowFrameColour;   // frames of text windows
  int16_t OutlineColour;       // icon frames and strokes, button outlines
  int16_t FaceColour;          // icon squares, panels, buttons, fields, the desktop
  int16_t DesktopPattern;      // fill pattern of the desktop background
  int16_t RubberBandColour;    // the XOR outline of a dragged or resized icon
  // The save-under slot (dialogs/save_under.h): a 32-bit byte count, since a
  // saved region can hold more than 64 KiB, and the image, null when empty.
  uint32_t SaveUnderSize;
  uint8_t* SaveUnderImage;
};

extern DesktopLayoutRecord DesktopLayout;

// The pictures of the current icon set, picture n for desktop icon n.
extern IconPicture IconPictures[DesktopIconCount];

// Half the screen's width and height, rounded (320, 240): dialogs and panels
// are centred on it. Set by StartGraphics.
extern int16_t ScreenCentreX;
extern int16_t ScreenCentreY;

// Every field of the layout at its initial value: icon i at (100 + 60 i, 16)
// of size 25 and dirty, window i at (10 + 25 i, 50 + 10 i) of 350 x 120, the
// colour slots as above. A held save-under image is freed.
void SetLayoutDefaults();
