#include "platform/sdl/window_geometry.h"

#include <algorithm>

#include "platform/host.h"

int WindowScale(int w, int h) { return std::max(1, std::min(w / ScreenWidth, h / ScreenHeight)); }

FrameRect FitFrame(int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  int fw, fh;
  if (w >= ScreenWidth && h >= ScreenHeight) {
    int scale = WindowScale(w, h);
    fw = ScreenWidth * scale;
    fh = ScreenHeight * scale;
  } else if (int64_t{w} * ScreenHeight <= int64_t{h} * ScreenWidth) {
    fw = w;
    fh = std::max(1, static_cast<int>(int64_t{w} * ScreenHeight / ScreenWidth));
  } else {
    fh = h;
    fw = std::max(1, static_cast<int>(int64_t{h} * ScreenWidth / ScreenHeight));
  }
  return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

void WindowToFramebuffer(const FrameRect& frame, int wx, int wy, uint16_t& x, uint16_t& y) {
  int64_t fx = (int64_t{wx} - frame.x) * ScreenWidth;
  int64_t fy = (int64_t{wy} - frame.y) * ScreenHeight;
  // Round towards minus infinity, so that a point left of the picture is
  // clamped to 0 and not rounded up to it from -0.x.
  fx = fx >= 0 ? fx / frame.w : -1;
  fy = fy >= 0 ? fy / frame.h : -1;
  x = static_cast<uint16_t>(std::clamp<int64_t>(fx, 0, ScreenWidth - 1));
  y = static_cast<uint16_t>(std::clamp<int64_t>(fy, 0, ScreenHeight - 1));
}
