// The framebuffer behind devices/graph.h, as the hosts and tests see it: one
// byte per pixel holding a colour index 0..15, rows top to bottom, and the
// standard 16-colour palette.
#pragma once

#include <cstdint>

// ScreenWidth * ScreenHeight bytes, row by row.
const uint8_t* FramebufferPixels();

// Grows whenever a drawing operation may have changed a pixel; a host
// presents the screen again when it differs from what it last showed.
uint64_t FramebufferGeneration();

// 0xRRGGBB of colour index i.
extern const uint32_t Palette[16];
