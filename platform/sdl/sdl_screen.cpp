#include "platform/sdl/sdl_screen.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host.h"

namespace {

struct ScreenState {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;   // the window's, valid until invalidated
  bool fresh = false;               // fetched, and not yet put in the window
  FrameRect frame = {0, 0, ScreenWidth, ScreenHeight};
  uint32_t colours[16] = {};   // the palette in the surface's format
  std::vector<int> source_x;   // framebuffer column of each picture column
  std::vector<uint32_t> row;   // one picture row, for surfaces not 32-bit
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
  // Black around the picture; the picture's own pixels are all written by
  // the first present.
  const FrameRect& f = Screen.frame;
  const int w = Screen.surface->w, h = Screen.surface->h;
  const SDL_Rect borders[] = {{0, 0, w, f.y},
                              {0, f.y + f.h, w, h - f.y - f.h},
                              {0, f.y, f.x, f.h},
                              {f.x + f.w, f.y, w - f.x - f.w, f.h}};
  const Uint32 black = SDL_MapRGB(Screen.surface->format, 0, 0, 0);
  for (const SDL_Rect& border : borders) {
    if (border.w > 0 && border.h > 0) SDL_FillRect(Screen.surface, &border, black);
  }
  Screen.fresh = true;
  return true;
}

// Columns x0 <= x < x1 of one picture row in ARGB8888, converted into the
// surface's format; destination is the row's first column.
void WriteConvertedRow(const uint8_t* source, uint8_t* destination, int x0, int x1) {
  Screen.row.resize(Screen.frame.w);
  for (int x = x0; x < x1; ++x) {
    Screen.row[x] = 0xFF000000u | Palette[source[Screen.source_x[x]] & 15];
  }
  SDL_ConvertPixels(
      x1 - x0, 1, SDL_PIXELFORMAT_ARGB8888, Screen.row.data() + x0, (x1 - x0) * 4,
      Screen.surface->format->format,
      destination + static_cast<ptrdiff_t>(x0) * Screen.surface->format->BytesPerPixel,
      Screen.surface->pitch);
}

// The first picture column (or row) that shows framebuffer column (or row)
// n or a later one, of a picture `size` wide (or high) showing `screen`.
int PictureStart(int n, int size, int screen) {
  return static_cast<int>((int64_t{n} * size + screen - 1) / screen);
}

// Writes the part of the frame in the box into the fetched window surface,
// with the part of the window it covers in rect (empty when no picture pixel
// shows the box); false when the surface cannot be locked.
bool WriteFrame(const uint8_t* frame, const FrameBox& box, SDL_Rect& rect) {
  SDL_Surface* surface = Screen.surface;
  const FrameRect& f = Screen.frame;
  const int x0 = PictureStart(box.x0, f.w, ScreenWidth),
            x1 = PictureStart(box.x1, f.w, ScreenWidth);
  const int y0 = PictureStart(box.y0, f.h, ScreenHeight),
            y1 = PictureStart(box.y1, f.h, ScreenHeight);
  rect = SDL_Rect{f.x + x0, f.y + y0, x1 - x0, y1 - y0};
  if (x0 >= x1 || y0 >= y1) {
    rect.w = rect.h = 0;
    return true;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const int bytes = surface->format->BytesPerPixel;
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  int last_source_y = -1;
  uint8_t* last_row = nullptr;
  for (int y = y0; y < y1; ++y) {
    int source_y = static_cast<int>(int64_t{y} * ScreenHeight / f.h);
    uint8_t* destination = pixels + static_cast<ptrdiff_t>(f.y + y) * surface->pitch +
                           static_cast<ptrdiff_t>(f.x) * bytes;
    if (source_y == last_source_y) {
      std::memcpy(destination + static_cast<ptrdiff_t>(x0) * bytes,
                  last_row + static_cast<ptrdiff_t>(x0) * bytes,
                  static_cast<size_t>(x1 - x0) * bytes);
      continue;
    }
    const uint8_t* source = frame + source_y * ScreenWidth;
    if (bytes == 4) {
      auto* out = reinterpret_cast<uint32_t*>(destination);
      for (int x = x0; x < x1; ++x) out[x] = Screen.colours[source[Screen.source_x[x]] & 15];
    } else {
      WriteConvertedRow(source, destination, x0, x1);
    }
    last_source_y = source_y;
    last_row = destination;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

// Puts the box of the frame in the window: the whole window when its
// surface was fetched afresh (its borders are new too).
void Present(const uint8_t* frame, FrameBox box) {
  if (!Screen.surface && !FetchSurface()) return;
  const bool fresh = Screen.fresh;
  if (fresh) box = FrameBox{0, 0, ScreenWidth, ScreenHeight};
  SDL_Rect rect;
  if (!WriteFrame(frame, box, rect)) {
    ScreenInvalidate();   // not written: the next present writes it all
    return;
  }
  if (rect.w == 0 && !fresh) return;
  int failed = fresh ? SDL_UpdateWindowSurface(Screen.window)
                     : SDL_UpdateWindowSurfaceRects(Screen.window, &rect, 1);
  if (failed != 0) {
    ScreenInvalidate();
  } else {
    Screen.fresh = false;
  }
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

// Starts SDL's video. The keyboard's text reaches the program as printable
// ASCII only, so SDL's X input method is opened in the C locale, whose
// compose table still makes ASCII characters of the dead keys: the table of
// a UTF-8 locale holds thousands of sequences, and reading it took more
// than a third of the time to the first frame.
bool InitVideo() {
  const char* previous = std::getenv("LC_ALL");
  const std::string kept = previous ? previous : "";
  setenv("LC_ALL", "C", 1);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (previous) {
    setenv("LC_ALL", kept.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  return started;
}

}   // namespace

bool ScreenOpen(const uint8_t* first_frame) {
  if (!DisplayNamed()) {
    SDL_SetError("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return false;
  }
  // The window surface must stay a plain X image: a texture behind it would
  // bring in OpenGL, which costs far more than copying the pixels.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A drawing program has no reason to keep the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!InitVideo()) return false;
  SDL_Rect usable;
  int scale = 1;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) scale = WindowScale(usable.w, usable.h);
  // Hidden until the first frame is in its surface.
  Screen.window = SDL_CreateWindow("vgadraw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   ScreenWidth * scale, ScreenHeight * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!Screen.window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  ScreenInvalidate();
  SDL_Rect all;
  const bool written =
      FetchSurface() && WriteFrame(first_frame, FrameBox{0, 0, ScreenWidth, ScreenHeight}, all);
  SDL_ShowWindow(Screen.window);
  if (written && SDL_UpdateWindowSurface(Screen.window) == 0) {
    Screen.fresh = false;
  } else {
    ScreenInvalidate();
  }
  // After the first frame, which they need not hold up.
  SDL_SetWindowMinimumSize(Screen.window, ScreenWidth / 4, ScreenHeight / 4);
  // The host draws its own cursor, only while the program shows it.
  SDL_ShowCursor(SDL_DISABLE);
  return true;
}

void ScreenInvalidate() { Screen.surface = nullptr; }

FrameRect ScreenFrame() {
  if (!Screen.surface && Screen.window) FetchSurface();
  return Screen.frame;
}

void ScreenPresent(const uint8_t* frame, const FrameBox& changed) {
  if (Screen.window) Present(frame, changed);
}
