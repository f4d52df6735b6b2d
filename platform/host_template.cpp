// A template for a new host: every function of the host seam
// (platform/host.h) with what it must do. Copy it into a folder of its own
// (platform/NAME/NAME_host.cpp), fill in the bodies, make the folder's
// CMakeLists call vgadraw_host(host_NAME ...) as platform/script/ does, and
// add NAME to VGADRAW_HOST's choices. A program links exactly one host.
//
// The host owns the screen, the pointer, the keys and the speaker; the
// program owns the framebuffer (platform/graphics/graphics.h) and the cursor
// counter of the mouse driver (platform/mouse_driver.h, already shared by
// every host: MouseDriverShowCursor and MouseDriverHideCursor are not yours).
// Every polling call below (MouseDriverRead, HostKeyPressed, HostReadKey,
// HostDelay) is also where the host keeps its window alive: it presents the
// framebuffer when FramebufferGeneration or MouseCursorShown changed since
// it last did, and lets the machine rest while nothing happens. The window
// hosts share platform/press_latch.h, platform/key_queue.h and
// platform/frame_presenter.h for that; use them.
//
// This file is compiled with the tree (not linked into any program), so it
// keeps matching the seam.
#include "platform/host.h"

// Button bits (1 left, 2 right, 4 middle) and the pointer in framebuffer
// pixels, x 0..639, y 0..479, clamped to the screen. A press that came and
// went since the last read must still be seen as down by this read
// (platform/press_latch.h). Presents, and rests when nothing changed.
void MouseDriverRead(uint16_t& buttons, uint16_t& x, uint16_t& y) {
  buttons = 0;
  x = 0;
  y = 0;
}

// Waits for the next character code and returns it: printable ASCII as
// typed, KeyEnter, KeyBackspace, KeyEscape, KeyTab; a key without a
// character gives 0 now and its PC scan code at the next call. Presents and
// rests while it waits; a close request while HostExitOnClose is on ends
// the program with status 0 from here.
uint8_t HostReadKey() { return 0; }

// Whether a code is waiting for HostReadKey, without taking it. Presents.
bool HostKeyPressed() { return false; }

// A square wave of hz hertz from now until HostNoSound (or the next
// HostSound).
void HostSound(uint16_t /*hz*/) {}
void HostNoSound() {}

// Waits ms milliseconds, presenting and keeping the window alive meanwhile.
void HostDelay(uint16_t /*ms*/) {}

// Presents the framebuffer, with the arrow over it where MouseCursorShown
// says, if either changed since the last time it was shown.
void HostPresent() {}

// Whether the user has asked to close the program's window.
bool HostQuitRequested() { return false; }

// While on (the start), a close request ends the program with status 0 from
// inside the polling call that sees it; a program whose own loop ends on
// HostQuitRequested turns it off.
void HostExitOnClose(bool /*on*/) {}
