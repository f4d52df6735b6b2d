#include "dialogs/save_under.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "desktop/desktop_layout.h"
#include "platform/graphics/graphics.h"
#include "tests/fixture/session.h"

namespace {

class SaveUnderTest : public SessionTest {};

// Covers the whole screen with a pattern that differs from one pixel to the
// next, so that a misplaced restore shows.
void PaintStripes(int seed) {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y),
               static_cast<uint16_t>((x * 7 + y * 3 + seed) % 16));
}

struct RegionCase {
  int16_t x1, y1, x2, y2;
};

TEST_F(SaveUnderTest, PutsBackExactlyTheOnScreenPartOfTheRegion) {
  const RegionCase cases[] = {
      {100, 100, 344, 194},   // a box inside the screen
      {538, 428, 742, 624},   // the menu with nine items at the opening limit
      {-119, -50, 125, 44},   // past the top-left corner
      {0, 0, 639, 479},       // the whole screen: more than 64 KiB
      {700, 10, 800, 20},     // wholly off the screen
  };
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "(" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << ")");
    PaintStripes(0);
    const Pixels before = ScreenPixels();
    SaveUnder(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(DesktopLayout.SaveUnderSize, ImageSize(c.x1, c.y1, c.x2, c.y2));
    ASSERT_NE(DesktopLayout.SaveUnderImage, nullptr);
    PaintStripes(5);
    const Pixels covered = ScreenPixels();
    RestoreUnder(c.x1, c.y1);
    const Pixels after = ScreenPixels();
    // Inside the region the first stripes are back, outside it the second
    // ones stay.
    const int left = std::max<int>(c.x1, 0), top = std::max<int>(c.y1, 0);
    const int right = std::min<int>(c.x2, ScreenWidth - 1);
    const int bottom = std::min<int>(c.y2, ScreenHeight - 1);
    int wrong = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) {
        const bool inside = x >= left && x <= right && y >= top && y <= bottom;
        const size_t i = static_cast<size_t>(y) * ScreenWidth + x;
        wrong += after[i] != (inside ? before[i] : covered[i]);
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr) << "the slot is empty again";
    EXPECT_EQ(DesktopLayout.SaveUnderSize, 0u);
  }
}

TEST_F(SaveUnderTest, TheWholeScreenNeedsMoreThanSixteenBitsOfSize) {
  SaveUnder(0, 0, 639, 479);
  EXPECT_GT(DesktopLayout.SaveUnderSize, 65535u);
  EXPECT_EQ(DesktopLayout.SaveUnderSize, ImageSize(0, 0, 639, 479));
  RestoreUnder(0, 0);
}

TEST_F(SaveUnderTest, SavingWhileHeldReplacesTheImage) {
  PaintStripes(0);
  SaveUnder(10, 10, 50, 50);
  PaintStripes(3);
  const Pixels second = ScreenPixels();
  SaveUnder(10, 10, 50, 50);   // the first image is freed (the sanitizer build checks)
  PaintStripes(9);
  RestoreUnder(10, 10);
  EXPECT_GT(DifferingPixels(ScreenPixels(), second), 0)
      << "outside the region the last paint stays";
  for (int y = 10; y <= 50; ++y)
    for (int x = 10; x <= 50; ++x)
      ASSERT_EQ(GetPixel(x, y), second[static_cast<size_t>(y) * ScreenWidth + x]) << x << ", " << y;
  EXPECT_EQ(DesktopLayout.SaveUnderImage, nullptr);
}

TEST_F(SaveUnderTest, RestoringAnEmptySlotDoesNothing) {
  PaintStripes(1);
  const Pixels before = ScreenPixels();
  ASSERT_EQ(DesktopLayout.SaveUnderImage, nullptr);
  RestoreUnder(0, 0);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), before), 0);
  // Also after a pair has been used up.
  SaveUnder(0, 0, 100, 100);
  RestoreUnder(0, 0);
  PaintStripes(2);
  const Pixels painted = ScreenPixels();
  RestoreUnder(0, 0);
  EXPECT_EQ(DifferingPixels(ScreenPixels(), painted), 0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

// Limits the process's address space to what it uses now, and uses up the
// heap's free space, so that no allocation of any size succeeds.
void LimitAddressSpace() {
  FILE* statm = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  if (statm) {
    if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  struct rlimit rl;
  rl.rlim_cur = limit;
  rl.rlim_max = limit;
  setrlimit(RLIMIT_AS, &rl);
  while (std::malloc(256) != nullptr) {
  }
}

TEST_F(SaveUnderTest, AFailedAllocationEndsWithRuntimeError203) {
  if (AddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator reserves its own memory";
  // In the child the whole screen's image (300 KiB) cannot be had.
  EXPECT_EXIT(
      {
        LimitAddressSpace();
        SaveUnder(0, 0, 639, 479);
      },
      testing::ExitedWithCode(203), "");
}

}   // namespace
