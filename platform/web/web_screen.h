// The browser host's screen: a 640 x 480 frame of colour indices shown in
// the page's canvas "#screen" through the 16-colour palette. The page
// scales the canvas by the largest whole factor that fits, pixels crisp.
#pragma once

#include <cstdint>

// Shows the frame (ScreenWidth * ScreenHeight colour indices).
void ScreenPresent(const uint8_t* frame);
