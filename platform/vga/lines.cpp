#include "devices/graph.h"
#include "platform/vga/vga_state.h"

// Placeholder until the line drawing lands.
void LineTo(int16_t x, int16_t y) { MoveTo(x, y); }
void Line(int16_t, int16_t, int16_t, int16_t) {}
void Rectangle(int16_t, int16_t, int16_t, int16_t) {}
