// The host: what the DOS machine gave the program besides the graphics card.
// The mouse driver (show cursor, hide cursor, read buttons and position), the
// keyboard, the speaker and the presentation of the framebuffer on a screen.
//
// Three hosts implement this header and a program links exactly one of them
// (platform/host_template.cpp is the starting point for another):
// host_sdl (platform/sdl/, a real window) for vgadraw on Linux, host_web
// (platform/web/, a canvas in a browser tab) for vgadraw in the browser, and
// host_script (platform/script/, scripted input, no window) for the tests
// and vgadraw-file. The program
// itself reaches the host only through devices/mouse.h, devices/keyboard.h,
// devices/speaker.h and devices/window_close.h.
//
// This header is also all a host needs from the rest of the platform: the
// key codes it delivers, the screen size and the framebuffer it presents
// (platform/graphics/graphics.h, implemented beside it) and the mouse
// driver's cursor state (platform/mouse_driver.h, shared by every host).
//
// The two window hosts (sdl, web) share the rest of what they do alike:
// platform/press_latch.h (a quick click seen as a held button),
// platform/key_queue.h (the queue of character codes) and
// platform/frame_presenter.h (when to present, and the frame with
// platform/arrow_cursor.h's arrow drawn over the framebuffer). Each keeps
// only how it takes its events, puts the frame on its screen and waits.
//
// Every call that polls (MouseDriverRead, HostKeyPressed, HostReadKey,
// HostDelay) is also where the real host handles its window: it presents the
// framebuffer when it has changed and lets the machine rest while nothing
// happens.
#pragma once

#include <cstdint>

#include "platform/graphics/graphics.h"   // the screen size and the framebuffer
#include "platform/mouse_driver.h"

// The keyboard's character codes as the hosts deliver them and the program's
// keyboard (devices/keyboard.h) reads them. Printable characters come as
// their ASCII codes; the keys below come as these codes, and a key without a
// character comes as 0 followed by its PC scan code.
constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEscape = 27;
constexpr uint8_t KeyTab = 9;

// Scan codes, each delivered after a 0.
constexpr uint8_t ScanF1 = 59;   // F1..F10 are 59..68
constexpr uint8_t ScanF10 = 68;
constexpr uint8_t ScanHome = 71;
constexpr uint8_t ScanUp = 72;
constexpr uint8_t ScanPageUp = 73;
constexpr uint8_t ScanLeft = 75;
constexpr uint8_t ScanRight = 77;
constexpr uint8_t ScanEnd = 79;
constexpr uint8_t ScanDown = 80;
constexpr uint8_t ScanPageDown = 81;
constexpr uint8_t ScanInsert = 82;
constexpr uint8_t ScanDelete = 83;

// The mouse driver. Show and hide nest: the cursor starts hidden, each hide
// counts, and the cursor is shown only when every hide has been matched by a
// show; a show while the cursor is shown changes nothing.
void MouseDriverShowCursor();
void MouseDriverHideCursor();
// Button bits (1 left, 2 right, 4 middle) and the pointer position in
// framebuffer pixels, x 0..639 and y 0..479.
void MouseDriverRead(uint16_t& buttons, uint16_t& x, uint16_t& y);

// The keyboard. HostReadKey waits for and returns the next character code
// (the codes above): printable ASCII as typed, KeyEnter, KeyBackspace,
// KeyEscape, KeyTab; a key without a character gives 0 and then its PC scan
// code on the next call.
// HostKeyPressed tells whether a code is waiting, without taking it.
uint8_t HostReadKey();
bool HostKeyPressed();

// The speaker: a square wave of hz hertz until HostNoSound; HostDelay waits
// ms milliseconds.
void HostSound(uint16_t hz);
void HostNoSound();
void HostDelay(uint16_t ms);

// Presents the framebuffer now if it (or the cursor) changed since it was
// last shown. The polling calls above do this by themselves.
void HostPresent();

// Whether the user has asked to close the program's window. While
// HostExitOnClose is on (the default) the host does not wait for the program
// to look: on the close request it ends the program with status 0 from
// inside the polling call that saw it. A program whose own loop ends on
// HostQuitRequested switches it off.
bool HostQuitRequested();
void HostExitOnClose(bool on);
