#include "platform/web/web_screen.h"

#include <emscripten.h>

#include "platform/host.h"

namespace {

// The frame as the canvas takes it: red, green, blue, alpha per pixel.
uint8_t Rgba[ScreenWidth * ScreenHeight * 4];

// Puts the RGBA frame into the canvas. The page reads vgPresents (how many
// frames were shown) and vgFirstFrameMs (when the first one was, from the
// start of the page's load).
// The EM_JS bodies from here on are JavaScript, which clang-format would
// rewrite as C++ (it splits "!==").
// clang-format off
EM_JS(void, WebPutFrame, (const uint8_t* rgba, int w, int h), {
  if (!Module.vgContext) Module.vgContext = document.getElementById('screen').getContext('2d');
  var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4);
  Module.vgContext.putImageData(new ImageData(pixels, w, h), 0, 0);
  Module.vgPresents = (Module.vgPresents || 0) + 1;
  if (!Module.vgFirstFrameMs) Module.vgFirstFrameMs = performance.now();
});

}  // namespace

void ScreenPresent(const uint8_t* frame) {
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) {
    // Little-endian: the bytes red, green, blue, alpha.
    uint32_t rgb = Palette[i];
    colours[i] = 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  }
  auto* out = reinterpret_cast<uint32_t*>(Rgba);
  for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) out[i] = colours[frame[i] & 15];
  WebPutFrame(Rgba, ScreenWidth, ScreenHeight);
}
// clang-format on
