#include "devices/graph.h"
#include "platform/vga/vga_state.h"

// Placeholder until the ellipses land.
void Ellipse(int16_t, int16_t, uint16_t, uint16_t, uint16_t, uint16_t) {}
void FillEllipse(int16_t, int16_t, uint16_t, uint16_t) {}
