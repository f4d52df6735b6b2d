/*
 * Keeps one screen image in DesktopLayout from a save to its restore; pointer and size are set and
 * cleared together, and a null SaveUnderImage marks the slot as empty.
 */
#include "dialogs/save_under.h"

#include <new>

#include "desktop/desktop_layout.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime_error.h"

namespace {

void FreeSaveUnder() {
  delete[] DesktopLayout.SaveUnderImage;
  DesktopLayout.SaveUnderImage = nullptr;
  DesktopLayout.SaveUnderSize = 0;
}

}   // namespace

void SaveUnder(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // Freed before the new allocation, so the heap does not have to hold the old and the new image
  // together.
  FreeSaveUnder();
  const uint32_t size = ImageSize(x1, y1, x2, y2);
  uint8_t* image = new (std::nothrow) uint8_t[size];
  if (image == nullptr) RuntimeError(ErrorHeapOverflow, "SaveUnder");
  GetImage(x1, y1, x2, y2, image);
  DesktopLayout.SaveUnderSize = size;
  DesktopLayout.SaveUnderImage = image;
}

void RestoreUnder(int16_t x, int16_t y) {
  if (DesktopLayout.SaveUnderImage == nullptr) return;
  PutImage(x, y, DesktopLayout.SaveUnderImage, CopyPut);
  FreeSaveUnder();
}
