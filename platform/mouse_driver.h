// The mouse driver's cursor visibility, shared by every host: the counter
// behind MouseDriverShowCursor and MouseDriverHideCursor (platform/host.h).
// The hosts ask it whether to draw the cursor; tests ask it what the program
// left shown, and whether the program drew while the cursor was shown.
#pragma once

#include <cstdint>

// True when every hide has been matched by a show.
bool MouseCursorShown();

// Back to the driver's start: the cursor hidden by one hide, and no drawing
// under a shown cursor counted.
void MouseCursorReset();

// How many times the framebuffer changed while the cursor was shown, since
// the last MouseCursorReset. The driver sees the framebuffer only at its own
// calls: at every show and hide, and at this query, it compares
// FramebufferGeneration with what it was at the previous one and counts one
// when it grew while the cursor was shown. So a program that hides the cursor
// before its first pixel change and shows it again after its last one adds
// nothing, and one that draws with the cursor shown adds at least one.
// The real host draws its cursor over the picture and does not mind; the
// count is for tests of code that must keep the cursor out of its drawing.
uint64_t MouseDrawnWhileShown();
