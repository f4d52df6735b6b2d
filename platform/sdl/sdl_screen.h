// The real host's window: opens it at the largest whole scale that fits the
// display, and presents a 640 x 480 frame of colour indices into its surface,
// nearest-neighbour and letterboxed, without any accelerated renderer.
#pragma once

#include <cstdint>

#include "platform/frame_presenter.h"
#include "platform/sdl/window_geometry.h"

// Opens the window titled "vgadraw" with first_frame (ScreenWidth *
// ScreenHeight colour indices) already in it, so that the window's first
// pixels are the frame's; false (with SDL_GetError set) when there is no
// display. The window lasts as long as the program.
bool ScreenOpen(const uint8_t* first_frame);

// The window changed size or lost its contents: the next present fetches
// the window surface again and repaints the borders.
void ScreenInvalidate();

// Where the picture stands in the window now.
FrameRect ScreenFrame();

// Shows the frame (ScreenWidth * ScreenHeight colour indices): the part in
// the changed box, where it differs from the frame shown before, or all of
// it when the window's contents were lost.
void ScreenPresent(const uint8_t* frame, const FrameBox& changed);
