/*
 * GetImage leaves the caller's buffer untouched, PutImage draws nothing and ImageSize reports 0
 * bytes.
 */
#include "devices/graph.h"
#include "platform/vga/vga_state.h"

// Placeholder until images land.
uint32_t ImageSize(int16_t, int16_t, int16_t, int16_t) { return 0; }
void GetImage(int16_t, int16_t, int16_t, int16_t, void*) {}
void PutImage(int16_t, int16_t, const void*, uint16_t) {}
