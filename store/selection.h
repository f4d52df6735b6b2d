// Selection, deletion and undo on the DrawingList. The user picks single
// records by clicking near their reference point (DrawingOrigin + operands 1
// and 2, for every kind), sees the pick marked by XOR handles, and deletes
// it; a text goes together with its chunks. Undo deletes the last record.
// SelectedNode and MarkedNode themselves live in store/object_list.h.
#pragma once

#include <cstdint>

#include "store/object_list.h"

// Whether some DrawingList node is near the screen point (or, for a text,
// inside its box); the latest such node becomes the SelectedNode. On a miss
// the selection stays.
bool HitTest(int16_t x, int16_t y);

// |px - cx| < 8 and |py - cy| < 16.
bool NearPoint(int16_t px, int16_t py, int16_t cx, int16_t cy);

// Whether the click lies strictly inside the box of n 8 x 8 cells with its
// top-left corner at (px, py), comparing as unsigned 16-bit numbers.
bool InTextBox(int16_t cx, int16_t cy, int16_t px, int16_t py, int16_t n);

// A 9 x 9 square outline around (x, y), thick, in colour 9, with XOR, clipped
// to the canvas panel, which every redraw repaints; drawn again at the same
// place it disappears. Leaves copy mode, solid thin lines, colour 9 and the
// caller's clip window.
void DrawHandle(int16_t x, int16_t y);

// The handles of a DrawingList node by its kind; settings, chunks, heads and
// markers have none.
void DrawHandles(const ObjectNode* node);

// Erases the MarkedNode's handles, draws the SelectedNode's and marks it.
// The MarkedNode's handles are on the screen: a redraw, which paints them
// over, marks nothing (store/replay.h).
void ShowSelection();

// Erases the MarkedNode's handles; then nothing is selected or marked.
void ResetSelection();

// Removes the SelectedNode from the DrawingList and resets the selection,
// erasing the marked handles before any node goes. With the node go the
// chunks that follow it; a text's last chunk takes its run of chunks and the
// text record right before the run with it, never any other record. The
// head, or a node not in the list, is not removed, and then nothing changes.
void DeleteSelected();

// Deletes the DrawingList's tail, if the list is not empty.
void UndoLast();
