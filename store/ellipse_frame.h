// The ellipse that a recorded frame (top-left corner, signed width and
// height) stands for, shared by the ellipse tool and the replay so that both
// draw the same shape: the ellipse inscribed in the frame spanning its two
// corners, whichever way the width and height point.
#pragma once

#include <cstdint>

#include "program/words.h"

// Centre (x + Round(width / 2), y + Round(height / 2)), wrapping at 16 bits,
// and radii |Round(width / 2)|, |Round(height / 2)|.
void EllipseInFrame(int16_t x, int16_t y, int16_t width, int16_t height, int16_t& centre_x,
                    int16_t& centre_y, uint16_t& radius_x, uint16_t& radius_y);
