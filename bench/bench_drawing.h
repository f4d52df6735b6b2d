// The drawings the benchmarks work on, built the same every time after the
// program's own start-up.
#pragma once

#include "store/object_list.h"

// The nodes of the list, its head included.
int CountNodes(const ObjectList& list);

// StartUp, then a drawing of about `records` nodes on the canvas: lines,
// rectangles, bars with patterns, ellipses, filled ellipses, texts,
// polylines and setting changes.
void BuildMixedDrawing(int records);
