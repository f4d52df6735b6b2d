// GetImage, PutImage and ImageSize: round trips of regions on, partly off and
// wholly off the screen, the size against the bytes written, moved images.
#include <algorithm>
#include <cstring>

#include "tests/platform/graphics/graphics_fixture.h"

namespace {

struct Region {
  const char* name;
  int32_t x1, y1, x2, y2;
};

const Region Regions[] = {
    {"inside", 100, 50, 300, 200},
    {"corners reversed", 300, 200, 100, 50},
    {"one pixel", 7, 9, 7, 9},
    {"half off the left", -100, 30, 99, 130},
    {"half off the top", 200, -60, 260, 59},
    {"half off the right and bottom", 600, 440, 700, 520},
    {"whole screen and more", -32768, -32768, 32767, 32767},
    {"the screen exactly", 0, 0, 639, 479},
    {"wholly off to the left", -500, 10, -1, 100},
    {"wholly off below", 10, 480, 100, 32767},
    {"wholly off, far away", 32767, 32767, 32767, 32767},
};

// The on-screen part of a region, or an empty box.
struct Part {
  int32_t left, top, right, bottom;
  bool empty() const { return left > right || top > bottom; }
};
// Sorts the corners before clamping them. A region wholly off the screen comes out crossed and so
// empty: x from -500 to -1 gives left 0 and right -1.
Part OnScreenPart(const Region& r) {
  return {std::max(std::min(r.x1, r.x2), 0), std::max(std::min(r.y1, r.y2), 0),
          std::min(std::max(r.x1, r.x2), ScreenWidth - 1),
          std::min(std::max(r.y1, r.y2), ScreenHeight - 1)};
}

using ImageTest = VgaTest;

// The region is saved from one random background and put onto another. The expected screen is the
// second background with just the visible part of the first copied in, so a pixel missed or
// painted too many shows up.
TEST_F(ImageTest, ARegionPutBackAtItsCornerRestoresExactlyItsOnScreenPart) {
  for (const Region& r : Regions) {
    SCOPED_TRACE(r.name);
    OpenScreen();
    PaintRandom(31);
    Screen saved = Snapshot();
    std::vector<uint8_t> image(ImageSize(r.x1, r.y1, r.x2, r.y2));
    GetImage(r.x1, r.y1, r.x2, r.y2, image.data());
    PaintRandom(32);
    Screen expected = Snapshot();
    Part part = OnScreenPart(r);
    if (!part.empty())
      for (int32_t y = part.top; y <= part.bottom; ++y)
        for (int32_t x = part.left; x <= part.right; ++x) At(expected, x, y) = At(saved, x, y);
    // The corner is that of the whole region, not of its visible part: "half off the left" goes
    // back at x = -100, and the image itself has to know where its saved pixels start.
    PutImage(std::min(r.x1, r.x2), std::min(r.y1, r.y2), image.data(), 0);
    EXPECT_TRUE(SameScreen(Snapshot(), expected));
  }
}

// Bytes GetImage writes are the ones that come out the same from buffers
// filled with 0x00 and with 0xFF; they must be exactly the first ImageSize.
TEST_F(ImageTest, ImageSizeIsExactlyTheBytesGetImageWrites) {
  PaintRandom(8);
  // Spare bytes behind the image, which must keep their fill value in both buffers.
  const size_t canary = 64;
  for (const Region& r : Regions) {
    SCOPED_TRACE(r.name);
    uint32_t size = ImageSize(r.x1, r.y1, r.x2, r.y2);
    std::vector<uint8_t> zeros(size + canary, 0x00), ones(size + canary, 0xFF);
    GetImage(r.x1, r.y1, r.x2, r.y2, zeros.data());
    GetImage(r.x1, r.y1, r.x2, r.y2, ones.data());
    for (size_t i = 0; i < size; ++i)
      ASSERT_EQ(zeros[i], ones[i]) << "byte " << i << " not written";
    for (size_t i = size; i < size + canary; ++i) {
      ASSERT_EQ(zeros[i], 0x00) << "byte " << i << " written past the size";
      ASSERT_EQ(ones[i], 0xFF) << "byte " << i << " written past the size";
    }
    Part part = OnScreenPart(r);
    // One byte for each visible pixel: "inside" covers 201 x 151, which makes 30351. A region
    // wholly off the screen has none and needs the header alone.
    uint32_t pixels =
        part.empty() ? 0 : (part.right - part.left + 1) * (part.bottom - part.top + 1);
    // A single pixel's image is the header and one byte, so taking 1 away leaves the header size
    // without naming it here.
    EXPECT_EQ(size, ImageSize(0, 0, 0, 0) - 1 + pixels);   // the header plus the visible pixels
  }
}

TEST_F(ImageTest, AnImagePutElsewhereMovesItsSavedPartAndIsClipped) {
  PaintRandom(41);
  Screen saved = Snapshot();
  const Region r{"half off the left", -50, 100, 49, 149};   // on screen: x 0..49
  std::vector<uint8_t> image(ImageSize(r.x1, r.y1, r.x2, r.y2));
  GetImage(r.x1, r.y1, r.x2, r.y2, image.data());
  struct Target {
    int32_t x, y;
  } targets[] = {{200, 300}, {600, 450}, {-60, -20}, {-32768, 0}, {32767, 32767}};
  for (Target t : targets) {
    SCOPED_TRACE(::testing::Message() << t.x << "," << t.y);
    OpenScreen();
    PutImage(t.x, t.y, image.data(), 0);
    Screen expected(ScreenWidth * ScreenHeight, 0);
    for (int32_t y = 0; y < 50; ++y)
      for (int32_t x = 0; x < 50; ++x) {
        // The saved part starts 50 columns into the region, so it lands 50 to the right of the
        // target. For x = -60 it begins at -10, and its columns 10 to 49 show at 0 to 39.
        int32_t sx = t.x + 50 + x, sy = t.y + y;
        if (Inside(sx, sy)) At(expected, sx, sy) = At(saved, x, 100 + y);
      }
    EXPECT_TRUE(SameScreen(Snapshot(), expected));
  }
}

TEST_F(ImageTest, PutImageCopiesWhateverTheWriteMode) {
  PaintRandom(51);
  std::vector<uint8_t> image(ImageSize(10, 10, 60, 60));
  GetImage(10, 10, 60, 60, image.data());
  Screen saved = Snapshot();
  // The image goes back over its own pixels: XOR would turn every one of them to 0, while a copy
  // leaves the screen as it was.
  SetWriteMode(XORPut);
  PutImage(10, 10, image.data(), 0);
  EXPECT_TRUE(SameScreen(Snapshot(), saved));
}

TEST_F(ImageTest, XorPutTwiceRestoresTheScreen) {
  PaintRandom(52);
  std::vector<uint8_t> image(ImageSize(0, 0, 99, 99));
  GetImage(0, 0, 99, 99, image.data());
  Screen saved = Snapshot();
  PutImage(37, 21, image.data(), 1);
  // Without this check a put that painted nothing would also pass the comparison after the second
  // put.
  EXPECT_FALSE(SameScreen(Snapshot(), saved));
  PutImage(37, 21, image.data(), 1);
  EXPECT_TRUE(SameScreen(Snapshot(), saved));
}

// Neither bytes that form no image nor a null pointer may change the screen, and reading a region
// into null must simply return.
TEST_F(ImageTest, ABufferThatIsNotAnImageIsIgnored) {
  PaintRandom(61);
  Screen saved = Snapshot();
  std::vector<uint8_t> junk(4096, 0x5A);
  PutImage(0, 0, junk.data(), 0);
  PutImage(0, 0, nullptr, 0);
  GetImage(0, 0, 10, 10, nullptr);
  EXPECT_TRUE(SameScreen(Snapshot(), saved));
}

}   // namespace
