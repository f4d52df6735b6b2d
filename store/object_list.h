// The drawing store's records and lists. Every drawn object and every change
// of a drawing setting is one ObjectRecord of five signed 16-bit words in a
// singly linked ObjectList; list 2, the DrawingList, is the current drawing
// and the others are icon libraries. This unit owns the five lists, their
// nodes (each a heap block freed only by the store), the drawing origin and
// the selection pointers, and appends to and empties the lists.
#pragma once

#include <cstdint>
#include <string_view>

using ObjectKind = int16_t;

// Kinds from LowestGeometricKind upwards (0 and all positive values too) are
// geometric: their operands 1 and 2 are relative to the drawing origin.
constexpr ObjectKind KindHead = 0;
constexpr ObjectKind KindLine = -1;             // x1, y1, x2, y2
constexpr ObjectKind KindPolylineStart = -2;    // x, y
constexpr ObjectKind KindPolylineVertex = -3;   // x, y
constexpr ObjectKind KindRectangle = -4;        // x, y, width, height
constexpr ObjectKind KindBar = -5;              // x, y, width, height
constexpr ObjectKind KindEllipse = -6;          // x, y, width, height of the frame
constexpr ObjectKind KindFilledEllipse = -7;    // x, y, width, height of the frame
constexpr ObjectKind KindText = -10;            // x, y, number of characters
constexpr ObjectKind KindFloodFill = -11;       // x, y, border colour
constexpr ObjectKind LowestGeometricKind = -49;
// Settings, markers and references: stored unchanged.
constexpr ObjectKind KindColour = -50;          // colour, 1 at start-up
constexpr ObjectKind KindFillPattern = -51;     // pattern
constexpr ObjectKind KindLineStyle = -52;       // style, thickness
constexpr ObjectKind KindFont = -53;            // font
constexpr ObjectKind KindCharSize = -54;        // character size
constexpr ObjectKind KindTextChunk = -55;       // four character codes
constexpr ObjectKind KindIconRef1 = -60;        // screen x, y, identity, number (list 1)
constexpr ObjectKind KindIconRef0 = -61;        // screen x, y, identity, number (list 0)
constexpr ObjectKind KindNoSelect = -62;        // never picked by the hit test
constexpr ObjectKind KindIconEnd = -1000;       // ends an icon and its replay

inline bool IsGeometric(int16_t kind) { return kind >= LowestGeometricKind; }

// The most characters a text holds and draws.
constexpr int MaxTextLength = 255;

struct ObjectRecord {
  int16_t Kind;
  int16_t Operand1;
  int16_t Operand2;
  int16_t Operand3;
  int16_t Operand4;
};

struct ObjectNode {
  ObjectRecord Record;
  ObjectNode* Next;   // null at the tail
};

// Head is a sentinel that holds no object and is never freed; an empty list
// has Tail == Head.
struct ObjectList {
  ObjectNode* Head;
  ObjectNode* Tail;
};

constexpr int ListCount = 5;
constexpr int IconLibraryList = 0;   // the library of icon mode
constexpr int DrawingListNumber = 2;

// A coordinate beyond every drawing: list heads stand there, so the replay
// passes them over and the datum edge's minimum starts from it.
constexpr int16_t FarCoordinate = 16000;

// Every list head holds this record.
constexpr ObjectRecord HeadRecord = {KindHead, FarCoordinate, FarCoordinate, 0, 0};

extern ObjectList ObjectLists[ListCount];
extern ObjectList& DrawingList;   // ObjectLists[DrawingListNumber]

// The screen point that recorded positions are relative to.
extern int16_t DrawingOriginX;
extern int16_t DrawingOriginY;

// The selection (store/selection.h): the node picked last and the node whose
// handles are on the screen. Both always name a live node of the DrawingList;
// its head stands for none.
extern ObjectNode* SelectedNode;
extern ObjectNode* MarkedNode;

// Frees whatever the lists held, creates the five empty lists, clears the
// selection and sets the replay state to its start values. May run again.
void SetUpStore();

// Appends one record (a text record and its chunks for KindText) to the
// DrawingList. Positions are screen points: a1, a2 of geometric kinds and a3,
// a4 of KindLine are made relative to the drawing origin. The text (at most
// 255 characters are kept) is used only for KindText, whose a3 and a4 are
// ignored. Draws nothing.
void RecordObject(int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4,
                  std::string_view text = {});

// Frees every node of list n but its head. Any n outside 0..4 does nothing.
void ClearList(int n);

// The node after node in list, or null after the list's tail: a walk from
// the head that stops at the tail, whatever the tail's link holds.
inline ObjectNode* NextInList(const ObjectList& list, const ObjectNode* node) {
  return node == list.Tail ? nullptr : node->Next;
}

// Frees every node of list after keep (a node of it) and makes keep the tail.
void FreeAfter(ObjectList& list, ObjectNode* keep);

// Whether n names one of the five lists.
inline bool ValidList(int n) { return n >= 0 && n < ListCount; }

// A new node holding the record, appended at the list's tail. Ends the
// program with run-time error 203 when the heap is exhausted.
ObjectNode* AppendRecord(ObjectList& list, const ObjectRecord& record);

// Frees one node already unlinked from its list; a selection or mark naming
// it goes back to the DrawingList head.
void FreeNode(ObjectNode* node);

// The node before node in list (node must not be the head), or null when
// node is not in the list.
ObjectNode* PredecessorOf(const ObjectList& list, const ObjectNode* node);
