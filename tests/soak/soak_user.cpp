#include "tests/soak/soak_user.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "desktop_commands/click_dispatch.h"
#include "devices/mouse.h"
#include "platform/host.h"
#include "platform/script/script_host.h"
#include "program/drawing_settings.h"

namespace fs = std::filesystem;

namespace soak {

// ---------------------------------------------------------------------------
// Randomness: splitmix64, the same on every machine.

Random Rng;

// ---------------------------------------------------------------------------
// The screen as the session aims at it.

bool InCanvasInside(Point p) {
  return p.x >= InsideLeft && p.x <= InsideRight && p.y >= InsideTop && p.y <= InsideBottom;
}

Point CanvasPoint() {
  return {Rng.Range(InsideLeft, InsideRight), Rng.Range(InsideTop, InsideBottom)};
}

Point ScreenPoint() { return {Rng.Below(ScreenWidth), Rng.Below(ScreenHeight)}; }

// Somewhere off the canvas; the pointer goes there with no button down.
Point OffCanvas() {
  if (Rng.Chance(50)) return {Rng.Range(PanelRight + 1, ScreenWidth - 1), Rng.Below(ScreenHeight)};
  return {Rng.Below(ScreenWidth), Rng.Range(PanelBottom + 1, ScreenHeight - 1)};
}

// A button's click zone, as the boxes and dialogs take it: the pixels from
// x + 1 to x + 59 and y + 1 to y + 19 of the button drawn at (x, y).
Point InZone(int x, int y) { return {x + Rng.Range(1, 59), y + Rng.Range(1, 19)}; }
bool InZoneOf(Point p, int x, int y) { return p.x > x && p.x < x + 60 && p.y > y && p.y < y + 20; }

// ---------------------------------------------------------------------------
// The script, as given to the host and as logged for replay.

std::FILE* Log = nullptr;
std::vector<bool> StepOptional;        // per step: may be left over at a command's end
std::vector<uint64_t> StepFirstRead;   // per step: the mouse read that gives it first
uint64_t PollsGiven = 0;

void LogLine(const std::string& line) {
  if (Log != nullptr) std::fprintf(Log, "%s\n", line.c_str());
}

// How long a button stays up after a press: longer than any command reads
// the mouse after it has seen a press and before it looks at the buttons
// again, as with a person, whose hand is slow beside the program's polls.
int ReleasePolls() { return Rng.Range(6, 12); }

// How long a press lasts: longer than one cycle of any tool's loop, which
// reads the mouse a dozen times a cycle, so that no press goes unseen.
int PressPolls() { return Rng.Range(14, 22); }

// A mouse step. An optional step is one that the command before it may or
// may not read (the rest of a press that closes a box, a closer for a box
// that may not have opened): whatever reads it then takes it harmlessly.
void Step(Point p, uint16_t buttons, int polls, bool optional) {
  p.x = std::clamp(p.x, 0, ScreenWidth - 1);
  p.y = std::clamp(p.y, 0, ScreenHeight - 1);
  ScriptMouse(static_cast<uint16_t>(p.x), static_cast<uint16_t>(p.y), buttons,
              static_cast<uint32_t>(polls));
  StepOptional.push_back(optional);
  StepFirstRead.push_back(PollsGiven);
  PollsGiven += static_cast<uint64_t>(polls);
  LogLine("ScriptMouse(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
          std::to_string(buttons) + ", " + std::to_string(polls) + ");");
}

void Keys(const std::vector<uint8_t>& codes) {
  if (codes.empty()) return;
  std::string line = "for (int c : {";
  for (size_t i = 0; i < codes.size(); ++i) {
    ScriptKey(codes[i]);
    line += (i ? ", " : "") + std::to_string(codes[i]);
  }
  LogLine(line + "}) ScriptKey(static_cast<uint8_t>(c));");
}

// The pointer moved to p, and a press and release of one button there.
void Click(Point p, uint16_t buttons, bool optional = false, int longest_hold = 0) {
  Step(p, NoButton, Rng.Range(1, 3), optional);
  Step(p, buttons, longest_hold > 0 ? Rng.Range(1, longest_hold) : PressPolls(), optional);
  Step(p, NoButton, ReleasePolls(), optional);
}

// A press with the button where it closes or answers something and may
// reach whatever waits next: the rest of it is optional.
void ClosingClick(Point p, uint16_t button) {
  Step(p, NoButton, Rng.Range(1, 3));
  Step(p, button, PressPolls());
  Step(p, NoButton, ReleasePolls(), true);
}

void AnswerClick(Point p) { ClosingClick(p, Rng.Chance(25) ? RightButton : LeftButton); }

// ---------------------------------------------------------------------------
// The desktop icons as the session expects them.

IconRect Icons[DesktopIconCount];

void ReadIcons() {
  for (int i = 0; i < DesktopIconCount; ++i) {
    Icons[i] = {DesktopLayout.IconX[i], DesktopLayout.IconY[i], DesktopLayout.IconSize[i]};
  }
}

bool InsideRect(const IconRect& r, Point p, int grow) {
  return p.x > r.x - grow && p.x < r.x + r.s + grow && p.y > r.y - grow && p.y < r.y + r.s + grow;
}

Point Centre(const IconRect& r) { return {r.x + r.s / 2, r.y + r.s / 2}; }

// No icon takes a press here.
bool FreePoint(Point p) {
  for (const IconRect& r : Icons) {
    if (r.s > 0 && InsideRect(r, p, EraseMargin)) return false;
  }
  return true;
}

Point FreeScreenPoint() {
  for (;;) {
    const Point p = ScreenPoint();
    if (FreePoint(p)) return p;
  }
}

// The icon DispatchClick gives a press at p to (the first whose square holds
// p strictly), or -1.
int IconTaking(Point p) {
  for (int i = 0; i < DesktopIconCount; ++i) {
    if (Icons[i].s > 0 && InsideRect(Icons[i], p, 0)) return i;
  }
  return -1;
}

// Where icon i may stand: on the screen, off the canvas panel, and with no
// other icon's centre under it nor its centre under another icon, so that
// every icon keeps a point where a press takes it and no other.
bool IconPlaceAllowed(int i, const IconRect& r) {
  if (r.x < 0 || r.x + r.s > ScreenWidth - 1 || r.y < 16 || r.y + r.s > ScreenHeight - 1) {
    return false;
  }
  if (r.x - EraseMargin <= PanelRight && r.y - EraseMargin <= PanelBottom) return false;
  for (int j = 0; j < DesktopIconCount; ++j) {
    if (j == i || Icons[j].s <= 0) continue;
    if (InsideRect(r, Centre(Icons[j]), 4) || InsideRect(Icons[j], Centre(r), 4)) return false;
  }
  return true;
}

// A press that chooses icon i: the right button alone at its centre, held for
// exactly the reads of the command wait when the command reads no mouse
// itself, longer otherwise.
void ChooseIcon(int i, bool exact_hold, bool release_optional) {
  const Point c = Centre(Icons[i]);
  Step(c, RightButton, exact_hold ? 4 : Rng.Range(4, 9));
  Step(c, NoButton, ReleasePolls(), release_optional);
}

// A left press on an icon's body and a release where it was: the icon is
// erased and drawn again in place.
void IconClickInPlace(int i) {
  const IconRect& r = Icons[i];
  const int zone = ResizeZone(static_cast<int16_t>(r.s));
  if (r.s - zone < 4) return;
  const Point p = {r.x + Rng.Range(1, r.s - 1), r.y + Rng.Range(1, r.s - zone - 1)};
  if (IconTaking(p) != i) return;
  Step(p, LeftButton, Rng.Range(6, 10));
  Step(p, NoButton, ReleasePolls());
}

// A drag of icon i by its body, or a resize by its bottom strip, to a place
// the session allows; the expected place is kept in Icons.
void IconDrag(int i, bool resize) {
  IconRect& r = Icons[i];
  const int zone = ResizeZone(static_cast<int16_t>(r.s));
  if (r.s - zone < 4) return;
  for (int attempt = 0; attempt < 20; ++attempt) {
    IconRect moved = r;
    Point press, release;
    if (resize) {
      press = {r.x + Rng.Range(1, r.s - 1), r.y + Rng.Range(r.s - zone + 1, r.s - 1)};
      // A vertical pull of more than 25 pixels: the new size is that pull.
      const int size = Rng.Range(26, 110);
      moved.s = size;
      release = {r.x + Rng.Range(0, 150), r.y + size};
    } else {
      press = {r.x + Rng.Range(1, r.s - 1), r.y + Rng.Range(1, r.s - zone - 1)};
      release = {press.x + Rng.Range(-300, 120), press.y + Rng.Range(-250, 250)};
      moved.x = r.x + release.x - press.x;
      moved.y = std::max(16, r.y + release.y - press.y);
    }
    if (release.x < 0 || release.x >= ScreenWidth || release.y < 0 || release.y >= ScreenHeight) {
      continue;
    }
    if (IconTaking(press) != i || !IconPlaceAllowed(i, moved)) continue;
    // Held at the press long enough for the drag to read where it began.
    Step(press, LeftButton, 8);
    const int waypoints = Rng.Range(0, 3);
    for (int w = 0; w < waypoints; ++w) Step(ScreenPoint(), LeftButton, Rng.Range(1, 4));
    Step(release, LeftButton, 5);
    Step(release, NoButton, ReleasePolls());
    r = moved;
    return;
  }
}

// ---------------------------------------------------------------------------
// Typing.

// A key that changes nothing in the line editor, or one that does and is
// taken back at once.
void NoiseKeys(std::vector<uint8_t>& codes) {
  switch (Rng.Below(5)) {
    case 0: codes.push_back(KeyEscape); break;
    case 1: codes.push_back(KeyTab); break;
    case 2:
      codes.push_back(static_cast<uint8_t>(Rng.Range(32, 126)));
      codes.push_back(KeyBackspace);
      break;
    case 3:   // a key without a character: 0 and its scan code, which types nothing
      codes.push_back(0);
      codes.push_back(static_cast<uint8_t>(Rng.Range(ScanF1, ScanDelete)));
      break;
    default: codes.push_back(static_cast<uint8_t>(Rng.Range(127, 255))); break;
  }
}

// The keys that type exactly value into a field and end it with Enter.
std::vector<uint8_t> TypeExactly(const std::string& value) {
  std::vector<uint8_t> codes;
  for (char c : value) {
    if (Rng.Chance(10)) NoiseKeys(codes);
    codes.push_back(static_cast<uint8_t>(c));
  }
  if (Rng.Chance(10)) NoiseKeys(codes);
  codes.push_back(KeyEnter);
  return codes;
}

// Anything a person might type into a free text field, Enter at the end.
std::vector<uint8_t> TypeAnything() {
  std::vector<uint8_t> codes;
  const int length = Rng.Chance(3) ? Rng.Range(250, 300) : Rng.Range(0, 16);
  for (int k = 0; k < length; ++k) {
    const int what = Rng.Below(20);
    if (what == 0) {
      codes.push_back(KeyBackspace);
    } else if (what == 1) {
      NoiseKeys(codes);
    } else {
      codes.push_back(static_cast<uint8_t>(Rng.Range(32, 126)));
    }
  }
  codes.push_back(KeyEnter);
  return codes;
}

// A number as a person types one into a form, now and then not a number.
std::string NumberText(int lo, int hi) {
  switch (Rng.Below(12)) {
    case 0: return "";
    case 1: return "x" + std::to_string(Rng.Range(lo, hi));
    case 2: return " " + std::to_string(Rng.Range(lo, hi));
    case 3: return std::to_string(Rng.Range(lo, hi)) + " ";
    case 4: return "$" + std::to_string(Rng.Range(0, 9));
    case 5: return std::to_string(Rng.Range(-70000, 70000));
    default: return std::to_string(Rng.Range(lo, hi));
  }
}

// ---------------------------------------------------------------------------
// Dialogs.

void NoisePressesOutside(const std::vector<Point>& zones_at) {
  const int count = Rng.Chance(30) ? Rng.Range(1, 3) : 0;
  for (int k = 0; k < count; ++k) {
    Point p = ScreenPoint();
    bool in_zone = false;
    for (Point z : zones_at) in_zone = in_zone || InZoneOf(p, z.x, z.y);
    if (in_zone) continue;
    const uint16_t buttons = static_cast<uint16_t>(Rng.Range(1, 4));
    Click(p, buttons);
  }
}

// Answers a confirm box: "ok" (true) or "cancel".
bool AnswerConfirm(int ok_percent) {
  const Point ok = {BoxLeft + 20, BoxTop + 60}, cancel = {BoxLeft + 100, BoxTop + 60};
  NoisePressesOutside({ok, cancel});
  const bool yes = Rng.Chance(ok_percent);
  const Point at = yes ? ok : cancel;
  AnswerClick(InZone(at.x, at.y));
  return yes;
}

// Closes a message box that may or may not be open: a press on "fine!",
// which the command wait takes harmlessly when no box opened.
void CloseMessageIfAny() {
  const Point p = InZone(BoxLeft + 20, BoxTop + 60);
  Step(p, NoButton, Rng.Range(1, 3), true);
  Step(p, LeftButton, Rng.Range(1, 5), true);
  Step(p, NoButton, ReleasePolls(), true);
}

// Fills a form of one or two rows and closes it; "cancel" lets every row be
// typed again. With exact, row i gets exactly make(i), typed with keys that
// take themselves back; otherwise anything. typed holds what the last pass
// typed (exact only). True for "ok", false for "abort".
bool AnswerForm(int rows, std::vector<std::string>& typed, bool exact,
                std::string (*make)(int row)) {
  const Point ok = {FormLeft + 20, FormTop + 160}, cancel = {FormLeft + 100, FormTop + 160},
              abort = {FormLeft + 180, FormTop + 160};
  for (;;) {
    typed.assign(static_cast<size_t>(rows), "");
    for (int row = 0; row < rows; ++row) {
      if (exact) {
        typed[static_cast<size_t>(row)] = make(row);
        Keys(TypeExactly(typed[static_cast<size_t>(row)]));
      } else {
        Keys(TypeAnything());
      }
    }
    NoisePressesOutside({ok, cancel, abort});
    const int choice = Rng.Below(100);
    if (choice < 10) {
      // Released by the time the rows have been typed again: the form reads
      // the mouse only to see the press and where it is.
      Click(InZone(cancel.x, cancel.y), LeftButton, false, 3);
      continue;
    }
    const bool yes = choice < 80;
    const Point at = yes ? ok : abort;
    AnswerClick(InZone(at.x, at.y));
    return yes;
  }
}

// A menu opened with the right button on the canvas, then a left press on
// item k (1-based); with k = 0 a press that closes it with nothing chosen,
// with k = -1 one on the band's rows past the last item.
void MenuPress(int items, int k) {
  const int top_limit = std::min(InsideBottom, ScreenHeight - 1 - (16 * items + 48));
  const Point at = {Rng.Range(InsideLeft, std::min(InsideRight, MenuMaxX)),
                    Rng.Range(InsideTop, std::min(top_limit, MenuMaxY))};
  Step(at, NoButton, Rng.Range(1, 3));
  Step(at, RightButton, Rng.Range(4, 8));
  Step(at, NoButton, ReleasePolls());
  if (Rng.Chance(15)) Click(ScreenPoint(), RightButton);   // ignored while the menu is open
  Point press;
  if (k > 0) {
    press = {at.x + Rng.Range(1, 199), at.y + 16 * k + Rng.Range(26, 38)};
    if (k == 1) press.y = at.y + Rng.Range(49, 55);
  } else if (k < 0) {
    // Below the last item's text: a number that names no item, which ends
    // the command wait with no command to run.
    press = {at.x + Rng.Range(1, 199), at.y + 16 * items + Rng.Range(40, 47)};
  } else {
    press = {at.x + Rng.Range(1, 199), at.y + Rng.Range(0, 47)};   // title and margin
  }
  // The menu takes the press while the left button is down, then waits for
  // the release.
  Step(press, NoButton, Rng.Range(1, 3));
  Step(press, LeftButton, Rng.Range(5, 9));
  Step(press, NoButton, ReleasePolls());
}

// ---------------------------------------------------------------------------
// What a person does in the command wait before choosing: clicks on empty
// desktop, a menu opened and closed, icons clicked, dragged and resized.

void WaitNoise(int menu_items, bool may_move_icons) {
  const int count = Rng.Chance(40) ? Rng.Range(1, 3) : 0;
  for (int k = 0; k < count; ++k) {
    switch (Rng.Below(7)) {
      case 0: Click(FreeScreenPoint(), LeftButton); break;
      case 1: Click(FreeScreenPoint(), BothButtons); break;
      case 2: {   // a right press where no menu opens
        const Point p = {Rng.Range(MenuMaxX, ScreenWidth - 1),
                         Rng.Range(MenuMaxY, ScreenHeight - 1)};
        if (FreePoint(p)) Click(p, RightButton);
        break;
      }
      case 3: MenuPress(menu_items, 0); break;
      case 4: IconClickInPlace(Rng.Below(DesktopIconCount)); break;
      default:
        if (may_move_icons) IconDrag(Rng.Below(DesktopIconCount), Rng.Chance(30));
        break;
    }
  }
}

// ---------------------------------------------------------------------------
// The tools, each from its start to the pointer leaving the canvas.

// Long enough for a wait for the canvas, which reads the pointer four times.
void Move(Point p) { Step(p, NoButton, Rng.Range(5, 10)); }

// The pointer leaves the canvas; the command wait takes the rest.
void Leave() {
  Step(OffCanvas(), NoButton, Rng.Range(1, 4));
  Step(OffCanvas(), NoButton, Rng.Range(30, 60), true);
}

// The pointer resting with no button down: whatever waits reads it, and a
// command still finishing takes what it needs.
void Rest() { Step(OffCanvas(), NoButton, Rng.Range(30, 60), true); }

void Path(int points, uint16_t buttons) {
  Point p = CanvasPoint();
  for (int k = 0; k < points; ++k) {
    p.x = std::clamp(p.x + Rng.Range(-30, 30), InsideLeft, InsideRight);
    p.y = std::clamp(p.y + Rng.Range(-30, 30), InsideTop, InsideBottom);
    Step(p, buttons, Rng.Range(1, 3));
  }
}

void LineToolInput(bool polyline) {
  Move(CanvasPoint());
  int rights = 0;
  const int gestures = Rng.Range(0, 10);
  for (int g = 0; g < gestures; ++g) {
    const int what = Rng.Below(10);
    if (what < 3) {
      Path(Rng.Range(1, 4), NoButton);
    } else if (what < 6) {
      Click(CanvasPoint(), LeftButton);
    } else if (what < 7) {
      Click(CanvasPoint(), Rng.Chance(50) ? BothButtons : 4);
    } else if (what < 8 && polyline) {
      Path(Rng.Range(2, 12), LeftButton);   // freehand
      Step(CanvasPoint(), NoButton, 1);
    } else {
      const Point p = CanvasPoint();
      Click(p, RightButton);
      ++rights;
      if (polyline && rights == 2) {
        // The second right press ends the polyline and the tool; the rest
        // of it reaches the command wait and may open the menu there, which
        // a left press beside it closes.
        Step({p.x - 3, p.y}, LeftButton, 2, true);
        Step({p.x - 3, p.y}, NoButton, ReleasePolls(), true);
        Rest();
        return;
      }
    }
  }
  Leave();
}

void ShapeToolInput() {
  Move(CanvasPoint());
  const int gestures = Rng.Range(0, 8);
  for (int g = 0; g < gestures; ++g) {
    const int what = Rng.Below(10);
    if (what < 3) {
      Path(Rng.Range(1, 4), NoButton);
    } else if (what < 6) {
      Click(CanvasPoint(), LeftButton);
    } else if (what < 7) {
      Click(CanvasPoint(), BothButtons);
    } else {
      // The frame's corner dragged with the right button, now and then
      // beyond the canvas, where the release ends the tool.
      Step(CanvasPoint(), RightButton, PressPolls());
      const bool beyond = Rng.Chance(20);
      const int waypoints = Rng.Range(1, 5);
      for (int w = 0; w < waypoints; ++w) {
        Step(beyond ? ScreenPoint() : CanvasPoint(), RightButton, Rng.Range(1, 3));
      }
      const Point release = beyond ? OffCanvas() : CanvasPoint();
      Step(release, RightButton, 2);
      if (!InCanvasInside(release)) {
        Step(release, NoButton, ReleasePolls(), true);
        return;
      }
      Step(release, NoButton, ReleasePolls());
    }
  }
  Leave();
}

void FloodFillInput() {
  Move(CanvasPoint());
  const int gestures = Rng.Range(0, 4);
  for (int g = 0; g < gestures; ++g) {
    const int what = Rng.Below(10);
    if (what < 3) {
      Path(Rng.Range(1, 3), NoButton);
    } else if (what < 8) {
      Click(CanvasPoint(), LeftButton);
    } else {
      Click(CanvasPoint(), Rng.Chance(50) ? RightButton : BothButtons);
    }
  }
  Leave();
}

std::string NoRowValue(int) { return ""; }

void TextToolInput() {
  std::vector<std::string> typed;
  const bool ok = AnswerForm(1, typed, false, NoRowValue);
  if (!ok) {
    // "abort": one cycle of the tool, with no button down, which may or may
    // not read these.
    Step(CanvasPoint(), NoButton, Rng.Range(1, 4), true);
    Step(OffCanvas(), NoButton, Rng.Range(1, 4), true);
    return;
  }
  Path(Rng.Range(0, 5), NoButton);
  if (Rng.Chance(80)) {
    const Point p = CanvasPoint();
    Step(p, NoButton, Rng.Range(1, 3));
    Click(p, Rng.Chance(50) ? LeftButton : RightButton);
    Step(OffCanvas(), NoButton, Rng.Range(1, 5), true);
    return;
  }
  Leave();
}

// ---------------------------------------------------------------------------
// The main menu's commands.

std::string GridRow(int) {
  return Rng.Chance(85) ? std::to_string(Rng.Range(1, 24)) : NumberText(0, 40);
}

std::string FontRow(int row) {
  if (row == 0) return Rng.Chance(85) ? std::to_string(Rng.Range(0, 9)) : NumberText(0, 12);
  return Rng.Chance(85) ? std::to_string(Rng.Range(1, 6)) : NumberText(0, 12);
}

CanvasExpectation MenuCommandInput(int item) {
  switch (item) {
    case 1:
    case 4: AnswerConfirm(50); return CanvasUnchanged;
    case 2: {   // a press on the line-style panel, usually on a sample band
      Point p = FreeScreenPoint();
      for (int attempt = 0; attempt < 20 && Rng.Chance(80); ++attempt) {
        const Point band = {Rng.Below(ScreenWidth), PanelTop + Rng.Range(1, 99)};
        if (FreePoint(band)) {
          p = band;
          break;
        }
      }
      AnswerClick(p);
      return CanvasUnchanged;
    }
    case 3: {   // the colour row, the fill row, or elsewhere
      const int row = Rng.Below(3);
      Point p = FreeScreenPoint();
      if (row < 2)
        p = {PanelLeft + Rng.Range(20, 380), PanelTop + (row ? 60 : 20) + Rng.Range(1, 19)};
      AnswerClick(p);
      return CanvasUnchanged;
    }
    case 5: {
      std::vector<std::string> typed;
      return AnswerForm(1, typed, true, GridRow) ? CanvasRepainted : CanvasUnchanged;
    }
    case 6: return AnswerConfirm(50) ? CanvasGridShown : CanvasRepainted;
    case 7: return AnswerConfirm(70) ? CanvasRepainted : CanvasUnchanged;
    case 8: return AnswerConfirm(15) ? CanvasRepainted : CanvasUnchanged;
    default: {
      std::vector<std::string> typed;
      AnswerForm(2, typed, true, FontRow);
      return CanvasUnchanged;
    }
  }
}

// ---------------------------------------------------------------------------
// Files. The session's folder holds the data files, the drawings and icon
// libraries the session saves, and files it never writes: a folder, an
// empty file, one whose length is not a multiple of 10 and a valid drawing
// made elsewhere.

const char* const DataFiles[DataFileCount] = {"icons.dat", "icons2.dat", "desktop.inf"};
const char* const SavedNames[] = {"d1", "d2", "drawing.dat", "l1", "lib.ico"};
const char* const ForeignNames[] = {"empty", "odd", "other.dat"};
const char* const FolderName = "folder";

// Names a person types into a file dialog.
std::string FileName(bool saving) {
  const int what = Rng.Below(100);
  if (what < 60) return SavedNames[Rng.Below(5)];
  if (what < 66) return saving ? "eleven.char" : "missing";
  if (what < 70) return "";
  if (what < 74) return FolderName;
  if (what < 78) return "nofolder/d1";
  if (what < 84) return Rng.Chance(50) ? "twelve.chars" : std::string(Rng.Range(12, 40), 'n');
  if (what < 88) return "eleven.char";
  if (saving) return SavedNames[Rng.Below(5)];
  return ForeignNames[Rng.Below(3)];
}

// Whether a save under this name must write the file.
bool SaveWrites(const std::string& name) {
  if (name == "eleven.char") return true;
  for (const char* saved : SavedNames) {
    if (name == saved) return true;
  }
  return false;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every entry of the folder but the data files, with its content ("/" for a
// folder).
std::map<std::string, std::string> FolderContents() {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && name.substr(name.size() - 4) == ".CHR") continue;
    if (std::find(std::begin(DataFiles), std::end(DataFiles), name) != std::end(DataFiles))
      continue;
    contents[name] = entry.is_directory() ? "/" : ReadBytes(entry.path());
  }
  return contents;
}

void MakeForeignFiles() {
  fs::create_directory(FolderName);
  std::ofstream("empty", std::ios::binary);
  std::ofstream("odd", std::ios::binary) << "seven b";
  // head, a colour, a line and a rectangle far off the canvas
  const int16_t words[] = {0,  16000, 16000, 0,   0,   -50, 4,   0,   0,   0,
                           -1, 5,     5,     300, 200, -4,  -40, 350, 900, 70};
  std::string bytes;
  for (int16_t w : words) {
    bytes.push_back(static_cast<char>(static_cast<uint16_t>(w) & 0xFF));
    bytes.push_back(static_cast<char>(static_cast<uint16_t>(w) >> 8));
  }
  std::ofstream("other.dat", std::ios::binary) << bytes;
}

// ---------------------------------------------------------------------------
// Icon mode: one visit, from the right press on icon 2 to the one on icon 6.

std::string IdentityRow(int) {
  return Rng.Chance(90) ? std::to_string(Rng.Range(-3, 3)) : NumberText(-5, 5);
}

void SelectInput() {
  Move(CanvasPoint());
  const int clicks = Rng.Range(0, 4);
  for (int k = 0; k < clicks; ++k) {
    Point p = CanvasPoint();
    // Often on a record's reference point, where the hit test picks it.
    const ObjectList& list = DrawingList;
    std::vector<Point> points;
    for (const ObjectNode* n = list.Head; n != nullptr; n = NextInList(list, n)) {
      if (n->Record.Kind < 0 && n->Record.Kind >= LowestGeometricKind) {
        const Point q = {DrawingOriginX + n->Record.Operand1, DrawingOriginY + n->Record.Operand2};
        if (InCanvasInside(q)) points.push_back(q);
      }
    }
    if (!points.empty() && Rng.Chance(70))
      p = points[static_cast<size_t>(Rng.Below(static_cast<int>(points.size())))];
    Move(p);
    Click(p, Rng.Chance(85) ? LeftButton : RightButton);
  }
  Leave();
}

void FileCommandInput(bool saving, int list, PendingSave* pending) {
  std::vector<std::string> typed;
  static std::string chosen;
  chosen = FileName(saving);
  const bool ok = AnswerForm(1, typed, true, [](int) { return chosen; });
  if (saving && pending != nullptr) {
    pending->expected = ok && SaveWrites(chosen);
    pending->name = chosen;
    pending->list = list;
  }
  CloseMessageIfAny();
}

void IconModeCommandInput() {
  switch (Rng.Below(10)) {
    case 0:
      ChooseIcon(LoadDrawingIcon, false);
      FileCommandInput(false, DrawingListNumber, nullptr);
      break;
    case 1:
      MenuPress(IconModeMenuItems, 2);
      FileCommandInput(false, IconLibraryList, nullptr);
      break;
    case 2:
      ChooseIcon(SelectIcon, false);
      SelectInput();
      break;
    case 3: ChooseIcon(DeleteIcon, true); break;
    case 4:
    case 5: {
      const bool create = Rng.Chance(50);
      ChooseIcon(create ? CreateIconIcon : InsertIconIcon, false);
      std::vector<std::string> typed;
      AnswerForm(2, typed, true, IdentityRow);
      CloseMessageIfAny();
      break;
    }
    case 6: {   // the datum edge: a left press anywhere, then "Datum edge set"
      MenuPress(IconModeMenuItems, 1);
      Move(CanvasPoint());
      Path(Rng.Range(0, 3), NoButton);
      if (Rng.Chance(30)) Click(CanvasPoint(), RightButton);
      ClosingClick(Rng.Chance(90) ? CanvasPoint() : ScreenPoint());
      CloseMessageIfAny();
      break;
    }
    case 7:
      if (Rng.Chance(50)) {
        ChooseIcon(EmptyIcon, true);
      } else {
        MenuPress(IconModeMenuItems, -1);   // a menu number with no command
      }
      break;
    default: WaitNoise(IconModeMenuItems, false); break;
  }
}

void IconModeVisitInput(PendingSave& pending) {
  const int commands = Rng.Range(0, 6);
  for (int k = 0; k < commands; ++k) IconModeCommandInput();
  // At most one save, the visit's last command, so that the list it wrote
  // is still the list when the visit ends.
  if (Rng.Chance(60)) {
    if (Rng.Chance(60)) {
      ChooseIcon(SaveDrawingIcon, false);
      FileCommandInput(true, DrawingListNumber, &pending);
    } else {
      MenuPress(IconModeMenuItems, 3);
      FileCommandInput(true, IconLibraryList, &pending);
    }
  }
  WaitNoise(IconModeMenuItems, false);
  ChooseIcon(LeaveIcon, false);
}

}   // namespace soak
