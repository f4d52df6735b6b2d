// Where the 640 x 480 framebuffer goes in the window, and back: the largest
// whole scale that fits the display, the picture centred (letterboxed) in a
// window of any size, and window coordinates mapped to framebuffer pixels.
#pragma once

#include <cstdint>

// The picture's rectangle in window pixels.
struct FrameRect {
  int x, y, w, h;
};

// The largest whole factor by which the framebuffer fits in w x h, at least 1.
int WindowScale(int w, int h);

// The picture in a window of w x h: scaled by the largest whole factor that
// fits and centred; in a window smaller than 640 x 480, shrunk to fit with
// its proportions kept. Never empty.
FrameRect FitFrame(int w, int h);

// The framebuffer pixel under window point (wx, wy), clamped to the screen.
void WindowToFramebuffer(const FrameRect& frame, int wx, int wy, uint16_t& x, uint16_t& y);
