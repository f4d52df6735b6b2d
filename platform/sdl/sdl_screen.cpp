#include "platform/sdl/sdl_screen.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/host.h"

namespace {

struct ScreenState {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;   // the window's, valid until invalidated
  FrameRect frame = {0, 0, ScreenWidth, ScreenHeight};
  uint32_t colours[16] = {};        // the palette in the surface's format
  std::vector<int> source_x;        // framebuffer column of each picture column
  std::vector<uint32_t> row;        // one picture row, for surfaces not 32-bit
};

ScreenState Screen;

// Fetches the window surface and lays the picture out in it.
bool FetchSurface() {
  Screen.surface = SDL_GetWindowSurface(Screen.window);
  if (!Screen.surface) return false;
  Screen.frame = FitFrame(Screen.surface->w, Screen.surface->h);
  for (int i = 0; i < 16; ++i) {
    Screen.colours[i] = SDL_MapRGB(Screen.surface->format, (Palette[i] >> 16) & 0xFF,
                                   (Palette[i] >> 8) & 0xFF, Palette[i] & 0xFF);
  }
  Screen.source_x.resize(Screen.frame.w);
  for (int x = 0; x < Screen.frame.w; ++x) {
    Screen.source_x[x] = static_cast<int>(int64_t{x} * ScreenWidth / Screen.frame.w);
  }
  SDL_FillRect(Screen.surface, nullptr, SDL_MapRGB(Screen.surface->format, 0, 0, 0));
  return true;
}

// One picture row in ARGB8888, converted into the surface's format.
void WriteConvertedRow(const uint8_t* source, uint8_t* destination) {
  Screen.row.resize(Screen.frame.w);
  for (int x = 0; x < Screen.frame.w; ++x) {
    Screen.row[x] = 0xFF000000u | Palette[source[Screen.source_x[x]] & 15];
  }
  SDL_ConvertPixels(Screen.frame.w, 1, SDL_PIXELFORMAT_ARGB8888, Screen.row.data(),
                    Screen.frame.w * 4, Screen.surface->format->format, destination,
                    Screen.surface->pitch);
}

// Whether there is a display to open the window on: an X or Wayland display
// named in the environment, or a video driver the user chose. Without one
// SDL would fall back to a driver that shows nothing.
bool DisplayNamed() {
  for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(variable);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

}  // namespace

bool ScreenOpen() {
  if (!DisplayNamed()) {
    SDL_SetError("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return false;
  }
  // The window surface must stay a plain X image: a texture behind it would
  // bring in OpenGL, which costs far more than copying the pixels.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A drawing program has no reason to keep the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_Rect usable;
  int scale = 1;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) scale = WindowScale(usable.w, usable.h);
  Screen.window = SDL_CreateWindow("vgadraw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   ScreenWidth * scale, ScreenHeight * scale,
                                   SDL_WINDOW_RESIZABLE);
  if (!Screen.window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_SetWindowMinimumSize(Screen.window, ScreenWidth / 4, ScreenHeight / 4);
  // The host draws its own cursor, only while the program shows it.
  SDL_ShowCursor(SDL_DISABLE);
  ScreenInvalidate();
  return true;
}

void ScreenInvalidate() { Screen.surface = nullptr; }

FrameRect ScreenFrame() {
  if (!Screen.surface && Screen.window) FetchSurface();
  return Screen.frame;
}

void ScreenPresent(const uint8_t* frame) {
  if (!Screen.window) return;
  if (!Screen.surface && !FetchSurface()) return;
  SDL_Surface* surface = Screen.surface;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const FrameRect& f = Screen.frame;
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  int last_source_y = -1;
  uint8_t* last_row = nullptr;
  for (int y = 0; y < f.h; ++y) {
    int source_y = static_cast<int>(int64_t{y} * ScreenHeight / f.h);
    uint8_t* destination = pixels + static_cast<ptrdiff_t>(f.y + y) * surface->pitch +
                           static_cast<ptrdiff_t>(f.x) * surface->format->BytesPerPixel;
    if (source_y == last_source_y) {
      std::memcpy(destination, last_row,
                  static_cast<size_t>(f.w) * surface->format->BytesPerPixel);
      continue;
    }
    const uint8_t* source = frame + source_y * ScreenWidth;
    if (surface->format->BytesPerPixel == 4) {
      auto* out = reinterpret_cast<uint32_t*>(destination);
      for (int x = 0; x < f.w; ++x) out[x] = Screen.colours[source[Screen.source_x[x]] & 15];
    } else {
      WriteConvertedRow(source, destination);
    }
    last_source_y = source_y;
    last_row = destination;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (SDL_UpdateWindowSurface(Screen.window) != 0) ScreenInvalidate();
}
