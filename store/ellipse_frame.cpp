/*
 * Halves each signed side once, for centre and radius alike: x 50 with width -10 gives centre 45
 * and radius 5, the sign dropped.
 */
#include "store/ellipse_frame.h"

#include <cstdlib>

void EllipseInFrame(int16_t x, int16_t y, int16_t width, int16_t height, int16_t& centre_x,
                    int16_t& centre_y, uint16_t& radius_x, uint16_t& radius_y) {
  const int32_t half_width = HalfRounded(width);
  const int32_t half_height = HalfRounded(height);
  centre_x = WrapAdd(x, half_width);
  centre_y = WrapAdd(y, half_height);
  radius_x = static_cast<uint16_t>(std::abs(half_width));
  radius_y = static_cast<uint16_t>(std::abs(half_height));
}
