// The kinds of record, and the one table of what each kind is: its name, what
// its four operands mean and the properties the store, the replay, the
// selection and vgadraw-file go by. A record's kind is any 16-bit value (a
// file may hold any, and an icon header's kind is the icon's identity); the
// values ObjectKind names are the ones the program knows. Every switch over
// kinds switches over ObjectKind and names each kind, with no default, so
// that the compiler names every place a new kind must be handled.
#pragma once

#include <cstdint>

enum ObjectKind : int16_t {
  KindHead = 0,
  KindLine = -1,
  KindPolylineStart = -2,
  KindPolylineVertex = -3,
  KindRectangle = -4,
  KindBar = -5,
  KindEllipse = -6,
  KindFilledEllipse = -7,
  KindText = -10,
  KindFloodFill = -11,
  KindColour = -50,
  KindFillPattern = -51,
  KindLineStyle = -52,
  KindFont = -53,
  KindCharSize = -54,
  KindTextChunk = -55,
  KindIconRef1 = -60,
  KindIconRef0 = -61,
  KindNoSelect = -62,
  KindIconEnd = -1000,
};

// Kinds from LowestGeometricKind upwards, known or not (0 and all positive
// values too), are geometric: their operands 1 and 2 are relative to the
// drawing origin. The kinds below it are stored unchanged.
constexpr int16_t LowestGeometricKind = -49;

struct KindFacts {
  ObjectKind Kind;
  const char* Name;       // as vgadraw-file names it
  const char* Operands;   // what operands 1 to 4 mean
  // Operands 3 and 4 are a second point, relative to the drawing origin as
  // operands 1 and 2 are.
  bool SecondPoint;
  // Operands 1 to 4 are a frame: its corner and signed width and height.
  bool Frame;
  // The KindTextChunk records right after it are its own: the replay takes
  // them with it and deleting it deletes them.
  bool TakesChunks;
  // The hit test may pick it.
  bool Selectable;
  // Replaying it changes the screen or the replay's settings.
  bool Acts;
};

inline constexpr KindFacts KindTable[] = {
    // kind, name, operands, second point, frame, takes chunks, selectable, acts
    {KindHead, "head", "", false, false, false, true, false},
    {KindLine, "line", "x1, y1, x2, y2", true, false, false, true, true},
    {KindPolylineStart, "polyline start", "x, y", false, false, false, true, true},
    {KindPolylineVertex, "polyline point", "x, y", false, false, false, true, true},
    {KindRectangle, "rectangle", "x, y, width, height", false, true, false, true, true},
    {KindBar, "bar", "x, y, width, height", false, true, false, true, true},
    {KindEllipse, "ellipse", "x, y, width, height of the frame", false, true, false, true, true},
    {KindFilledEllipse, "filled ellipse", "x, y, width, height of the frame", false, true, false,
     true, true},
    {KindText, "text", "x, y, number of characters", false, false, true, true, true},
    {KindFloodFill, "flood fill", "x, y, border colour", false, false, false, true, true},
    {KindColour, "colour", "colour (1 at start-up)", false, false, false, true, true},
    {KindFillPattern, "fill pattern", "pattern", false, false, false, true, true},
    {KindLineStyle, "line style", "style, thickness", false, false, false, true, true},
    {KindFont, "font", "font", false, false, false, true, true},
    {KindCharSize, "character size", "character size", false, false, false, true, true},
    {KindTextChunk, "text chunk", "four character codes", false, false, false, true, false},
    {KindIconRef1, "icon reference (list 1)", "screen x, y, identity, number", false, false, false,
     true, true},
    {KindIconRef0, "icon reference (list 0)", "screen x, y, identity, number", false, false, false,
     true, true},
    {KindNoSelect, "no-select marker", "", false, false, false, false, false},
    {KindIconEnd, "icon end", "", false, false, false, true, false},
};

// The table's entry for a kind, or null for a value that names no kind.
const KindFacts* FindKind(int16_t kind);

bool IsKnownKind(int16_t kind);
bool IsGeometric(int16_t kind);
// The properties of the table; a kind it does not name has none of them but
// Selectable.
bool HasSecondPoint(int16_t kind);
bool IsFrameKind(int16_t kind);
bool TakesChunks(int16_t kind);
bool IsSelectable(int16_t kind);
bool Acts(int16_t kind);
