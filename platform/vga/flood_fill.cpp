#include "devices/graph.h"
#include "platform/vga/vga_state.h"

// Placeholder until the flood fill lands.
void FloodFill(int16_t, int16_t, uint16_t) {}
