// The replay's walk over the records, apart from what it draws: a cursor that
// steps through a range of nodes as the replay visits them and reports each
// step. It owns the replay's rules of order: the range limits, the stop at
// an icon end, a text taking the chunks right after it, icon references
// searched in list 0 or 1 and entered with the origin at their screen point,
// references that recurse or nest too deep passed over, and the bound on one
// replay's icon work. The replay (store/replay.h) carries out each step on
// the graphics device; vgadraw-file follows the same steps to check a file
// and to write it as vector shapes, so all three see the same records.
#pragma once

#include <cstdint>

#include "platform/graphics/graphics.h"
#include "store/icon_library.h"
#include "store/object_list.h"

// Icon references nest at most this deep; deeper ones are passed over.
constexpr int MaxIconNesting = 16;

// What one replay spends on icons at most: the work of the records it
// replays inside icons, and the library nodes its icon searches pass. Each
// level of nesting may refer to the next several times, so a library of a
// few hundred bytes could otherwise keep a replay busy for hours. Once one
// bound is reached, the replay draws no more of any icon and goes on with
// its own records.
//
// The work of a record (IconRecordWork) is 1 for one that draws little, such
// as a freehand polyline's step, a short line or a setting, and grows with
// what it paints, so that a unit is at most about a fifth of a microsecond
// of drawing. The work bound lets every drawing of up to a million such
// records of icons draw whole, and keeps any redraw within a fraction of a
// second however the icons multiply.
constexpr int32_t MaxIconWork = 1200000;
constexpr int64_t MaxIconSearchSteps = 50000000;
// A flood fill may paint the whole canvas and visit each of its spans,
// hundreds of times the work of a line: its work, whatever it fills.
constexpr int32_t FloodFillWork = 600;

// The work a record inside an icon is counted for: 1, and for a shape its
// size cut to the screen's (the device draws nothing beyond it), weighed
// by what its pixels cost: lines by their length (taken three pixels
// thick), outlines by their perimeter, filled shapes by their area, a flood
// fill FloodFillWork. A polyline point's line runs from the point before it
// (pen_x, pen_y, in the record's own coordinates). A text's chunks count one
// each, on their own.
int32_t IconRecordWork(const ObjectRecord& r, int32_t pen_x, int32_t pen_y);

// Records whose first operands lie outside (ReplayLowest, FarCoordinate)
// are not replayed.
constexpr int16_t ReplayLowest = -100;

// Whether a record with these first operands is replayed at all: both lie
// above -100 and below 16000.
bool InReplayRange(int16_t a1, int16_t a2);

enum ReplayStepKind : uint8_t {
  StepRangeStart,    // a range begins: the walk's own, or an icon's
  StepRecord,        // a record within the range limits, to be carried out
  StepPassedOver,    // a record outside the range limits
  StepIconSkipped,   // a reference whose icon is not drawn (SkipReason says why)
  StepRangeEnd,      // the range of Frame ends
};

enum IconSkipReason : uint8_t {
  IconMissing,       // no icon of that identity and number in the list
  IconEmpty,         // its header is the library's last node: no records
  IconRecursion,     // the icon is being replayed further up
  IconTooDeep,       // MaxIconNesting icons are being replayed already
  IconWorkSpent,     // the budget of work inside icons is used up
  IconSearchSpent,   // the budget of search steps ran out before it was found
};

// One range being walked. The outermost range of a walk has no header.
struct ReplayFrame {
  const ObjectNode* Node;     // the next node to visit
  const ObjectNode* Last;     // the range ends after this node
  const ObjectNode* Header;   // the icon header, or null
  int16_t SavedOriginX;       // the drawing origin to restore on leaving
  int16_t SavedOriginY;
  bool Ended;
  bool BudgetSpent;   // it ended because the icon work ran out
  // Kept for the replay: the text style in force when the range began.
  TextSettingsType SavedText;
};

struct ReplayWalk {
  ReplayFrame Frames[MaxIconNesting + 1];
  int Count;       // frames in use
  bool HasRange;   // Frames[0] is a plain range (not an icon)
  bool Started;    // the first step has been taken
  // A reference just stepped over (or the one an icon walk starts from), to
  // be resolved by the next step.
  bool RefPending;
  const ObjectNode* RefNode;   // null for an icon walk's own reference
  ObjectRecord Ref;
  int32_t IconWorkLeft;
  int64_t IconSearchStepsLeft;
  // Tables that answer the searches in list 0 and list 1 (null: the list
  // itself is searched), with the same results and steps.
  const IconSearchTable* SearchTables[2];
  // The last polyline point the walk passed inside an icon, on the screen,
  // for the work of the next one.
  int32_t PenX, PenY;
};

struct ReplayWalkStep {
  ReplayStepKind Kind;
  int Frame;                // index into ReplayWalk::Frames of the range it belongs to
  int Icons;                // icons entered around it (0: the walk's own range)
  const ObjectNode* Node;   // the record, or the reference; null for a range end
  ObjectRecord Record;      // a copy of the node's record
  // Texts (StepRecord of a KindText): the characters of the chunks taken,
  // at most MaxTextLength, and how many chunks were taken.
  char Text[MaxTextLength];
  int TextLength;
  int ChunksTaken;
  // An icon end that stops its range before the range's last node.
  bool StopsRange;
  // References: the list searched, and why the icon is not drawn.
  int List;
  IconSkipReason Skip;
  // StepRangeStart of an icon: its header; StepRangeEnd: whether it ended
  // because the icon work ran out.
  const ObjectNode* Header;
  bool BudgetSpent;
};

// A walk over first..last, up to and including last or the first KindIconEnd,
// with a fresh icon budget. first may be null: the range is empty.
void StartReplayWalk(ReplayWalk& walk, const ObjectNode* first, const ObjectNode* last);

// A walk of the icon (identity, number) of list 0 or 1 as a reference at
// screen point (x, y) replays it; any other list gives a walk of no steps.
void StartIconWalk(ReplayWalk& walk, int list, int16_t x, int16_t y, int16_t identity,
                   int16_t number);

// A walk of the icon whose header (a node of library list 0 or 1) is given,
// as a reference that found it replays it, the drawing origin left as it is.
void StartIconBodyWalk(ReplayWalk& walk, const ObjectList& library, const ObjectNode* header);

// Answers the walk's icon searches from the tables (either may be null),
// which must have been made from lists 0 and 1 as they stand: after a Start
// call, before the first step.
void UseIconSearchTables(ReplayWalk& walk, const IconSearchTable* list0,
                         const IconSearchTable* list1);

// Ends the icon range that the last step started (a StepRangeStart of an
// icon) as though its records had been walked: the origin put back and the
// given work and search steps spent, which the budgets must hold. For a
// check that already knows everything the walk of that icon meets, and
// whose records include no polyline (the walk's pen is left as it is).
void PassOverIconRange(ReplayWalk& walk, int32_t work, int64_t search_steps);

// The next step into step; false when the walk is over. Entering an icon sets
// DrawingOriginX/Y to the reference's point and its range end restores them.
bool NextReplayStep(ReplayWalk& walk, ReplayWalkStep& step);

// The characters of the text at node as the replay takes them: Round(n / 4)
// + 1 chunks at most (n = its operand 3), no more than limit, only the
// KindTextChunk nodes right after it and none beyond last. node moves to the
// last chunk taken; text receives up to MaxTextLength characters. Returns the
// chunks taken.
int32_t CollectText(const ObjectNode*& node, const ObjectNode* last, int32_t limit,
                    char (&text)[MaxTextLength], int& length);
