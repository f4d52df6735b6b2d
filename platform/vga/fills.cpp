#include "devices/graph.h"
#include "platform/vga/vga_state.h"

// Placeholder until the fills land.
bool FillPatternBit(int, int32_t, int32_t) { return false; }
void Bar(int16_t, int16_t, int16_t, int16_t) {}
