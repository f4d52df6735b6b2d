// The drawing store's records and lists. Every drawn object and every change
// of a drawing setting is one ObjectRecord of five signed 16-bit words in a
// singly linked ObjectList; list 2, the DrawingList, is the current drawing
// and the others are icon libraries. This unit owns the five lists, their
// nodes (each a heap block freed only by the store), the drawing origin and
// the selection pointers, and appends to and empties the lists.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/record_kinds.h"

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
