// Saved images of screen regions.
//
// An image holds only the on-screen part of the region it was taken from: a
// header of five 16-bit words (a tag, the offset of the on-screen part from
// the region's top-left corner, its width and height) and then its pixels,
// one byte each, row by row. A region wholly off the screen saves the header
// alone. PutImage places the part at the same offset from the given corner,
// clipped to the screen, and ignores a buffer without the tag.
#include <algorithm>
#include <cstring>

#include "platform/graphics/device_state.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/spans.h"

namespace {

constexpr uint16_t ImageTag = 0x4956;

struct ImageHeader {
  uint16_t tag;
  uint16_t offset_x, offset_y;
  uint16_t width, height;
};
static_assert(sizeof(ImageHeader) == 10);

// The on-screen part of the region with corners (x1, y1) and (x2, y2).
ImageHeader VisiblePart(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t& left,
                        int32_t& top) {
  int32_t region_left = std::min(x1, x2), region_top = std::min(y1, y2);
  int32_t right = std::max(x1, x2), bottom = std::max(y1, y2);
  left = region_left;
  top = region_top;
  ImageHeader header{ImageTag, 0, 0, 0, 0};
  if (!ClipRange(left, right, ScreenWidth) || !ClipRange(top, bottom, ScreenHeight)) return header;
  header.offset_x = static_cast<uint16_t>(left - region_left);
  header.offset_y = static_cast<uint16_t>(top - region_top);
  header.width = static_cast<uint16_t>(right - left + 1);
  header.height = static_cast<uint16_t>(bottom - top + 1);
  return header;
}

}   // namespace

uint32_t ImageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  int32_t left, top;
  ImageHeader header = VisiblePart(x1, y1, x2, y2, left, top);
  return static_cast<uint32_t>(sizeof header) + uint32_t{header.width} * header.height;
}

void GetImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2, void* buffer) {
  if (buffer == nullptr) return;
  int32_t left, top;
  ImageHeader header = VisiblePart(x1, y1, x2, y2, left, top);
  auto* out = static_cast<uint8_t*>(buffer);
  std::memcpy(out, &header, sizeof header);
  out += sizeof header;
  for (int32_t row = 0; row < header.height; ++row, out += header.width)
    std::memcpy(out, &Vga.pixels[top + row][left], header.width);
}

void PutImage(int16_t x, int16_t y, const void* buffer, uint16_t op) {
  MarkChanged();
  if (buffer == nullptr) return;
  ImageHeader header;
  const auto* in = static_cast<const uint8_t*>(buffer);
  std::memcpy(&header, in, sizeof header);
  if (header.tag != ImageTag || header.width > ScreenWidth || header.height > ScreenHeight) return;
  in += sizeof header;
  const int32_t left = x + header.offset_x, top = y + header.offset_y;
  int32_t x1 = left, x2 = left + header.width - 1;
  int32_t y1 = top, y2 = top + header.height - 1;
  if (!ClipRange(x1, x2, ScreenWidth) || !ClipRange(y1, y2, ScreenHeight)) return;
  const size_t count = static_cast<size_t>(x2 - x1 + 1);
  for (int32_t row = y1; row <= y2; ++row) {
    const uint8_t* source = in + static_cast<size_t>(row - top) * header.width + (x1 - left);
    uint8_t* target = &Vga.pixels[row][x1];
    switch (op) {
      case XORPut:
        for (size_t i = 0; i < count; ++i) target[i] ^= source[i];
        break;
      case ORPut:
        for (size_t i = 0; i < count; ++i) target[i] |= source[i];
        break;
      case ANDPut:
        for (size_t i = 0; i < count; ++i) target[i] &= source[i];
        break;
      case NOTPut:
        for (size_t i = 0; i < count; ++i) target[i] = ~source[i] & 15;
        break;
      default:   // CopyPut, and any op not named
        std::memcpy(target, source, count);
    }
  }
}
