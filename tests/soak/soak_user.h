// The user model of the long random sessions: the input a person gives the
// program, made from the seed and from what the program shows, given to the
// script host and logged as script lines. What the session expects of the
// screen is kept here with it: where the icons stand, the boxes and
// dialogs' places, which save must write its file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/graphics/graphics.h"
#include "store/object_list.h"

namespace soak {

// Randomness: splitmix64, the same on every machine.
struct Random {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }   // lo..hi
  bool Chance(int percent) { return Below(100) < percent; }
};

extern Random Rng;

// The screen as the session aims at it.
struct Point {
  int x, y;
};

// Strictly inside the canvas frame lines.
constexpr int InsideLeft = 17, InsideTop = 17, InsideRight = 499, InsideBottom = 389;
// The canvas panel with its shadow: nothing but the canvas may cover it, so
// the icons are kept off it (with the 2 pixels the erase of a moved icon
// paints around it).
constexpr int PanelRight = 504, PanelBottom = 394;
constexpr int EraseMargin = 2;
// Where a right press opens no menu.
constexpr int MenuMaxX = ScreenWidth - 1 - 100, MenuMaxY = ScreenHeight - 1 - 50;
// The boxes, the form dialog and the panels, placed from the screen centre.
constexpr int BoxLeft = 320 - 119, BoxTop = 240 - 50;
constexpr int FormLeft = 320 - 119, FormTop = 240 - 80;
constexpr int PanelLeft = 320 - 250, PanelTop = 240 - 100;
constexpr int MainMenuItems = 9, IconModeMenuItems = 3;

// A button's click zone, as the boxes and dialogs take it: the pixels from
// x + 1 to x + 59 and y + 1 to y + 19 of the button drawn at (x, y).
Point InZone(int x, int y);

// The script, as given to the host and as logged for replay.
extern std::FILE* Log;
extern std::vector<bool> StepOptional;        // per step: may be left over at a command's end
extern std::vector<uint64_t> StepFirstRead;   // per step: the mouse read that gives it first
void LogLine(const std::string& line);
// A mouse step. An optional step is one that the command before it may or
// may not read: whatever reads it then takes it harmlessly.
void Step(Point p, uint16_t buttons, int polls, bool optional = false);
void Keys(const std::vector<uint8_t>& codes);
// A press with the button where it closes or answers something and may
// reach whatever waits next: the rest of it is optional.
void ClosingClick(Point p, uint16_t button = LeftButton);
// The press that answers a box, a form or a panel, which any button does:
// now and then the right one, which must not reach the command wait (where
// a right press opens the menu).
void AnswerClick(Point p);
// The pointer resting with no button down.
void Rest();

// The desktop icons as the session expects them.
struct IconRect {
  int x, y, s;
};
extern IconRect Icons[DesktopIconCount];
void ReadIcons();
void ChooseIcon(int i, bool exact_hold, bool release_optional = false);

// Typing.
std::vector<uint8_t> TypeExactly(const std::string& value);

// A press on item k of a menu of the given items (-1: outside every item).
void MenuPress(int items, int k);

// What a person does in the command wait before choosing.
void WaitNoise(int menu_items, bool may_move_icons);

// The tools, each from its start to the pointer leaving the canvas.
void LineToolInput(bool polyline);
void ShapeToolInput();
void FloodFillInput();
void TextToolInput();

// The main menu's commands, and what each leaves on the canvas.
enum CanvasExpectation { CanvasUnchanged, CanvasRepainted, CanvasGridShown };
CanvasExpectation MenuCommandInput(int item);

// Files. The session's folder holds the data files, the drawings and icon
// libraries the session saves, and files it never writes.
constexpr int DataFileCount = 3;
extern const char* const DataFiles[DataFileCount];
// Every entry of the folder but the data files, with its content ("/" for a
// folder).
std::map<std::string, std::string> FolderContents();
void MakeForeignFiles();

// Icon mode: one visit, from the right press on icon 2 to the one on icon 6.
struct PendingSave {
  bool expected = false;   // the save must have written the file
  std::string name;
  int list = DrawingListNumber;
};

// Icon mode's numbers of its own icons and menu items.
constexpr int SaveDrawingIcon = 0, LoadDrawingIcon = 1, SelectIcon = 2, CreateIconIcon = 3,
              DeleteIcon = 4, InsertIconIcon = 5, LeaveIcon = 6, EmptyIcon = 7;
constexpr int LoadLibraryItem = 2;
// The main menu's "Clear screen".
constexpr int16_t ClearScreenItem = 8;

void IconModeVisitInput(PendingSave& pending);

}   // namespace soak
