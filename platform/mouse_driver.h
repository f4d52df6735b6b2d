// The mouse driver's cursor visibility, shared by both hosts: the counter
// behind MouseDriverShowCursor and MouseDriverHideCursor (platform/host.h).
// The hosts ask it whether to draw the cursor; tests ask it what the program
// left shown.
#pragma once

// True when every hide has been matched by a show.
bool MouseCursorShown();

// Back to the driver's start: the cursor hidden by one hide.
void MouseCursorReset();
