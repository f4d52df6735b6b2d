// Start-up: the state it leaves, and that running it again leaves the same.
#include "start_up/start_up.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "desktop/desktop_layout.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "program/drawing_settings.h"
#include "store/object_list.h"
#include "tests/fixture/records.h"
#include "tests/fixture/session.h"

namespace {

TEST_F(SessionTest, StartUpLeavesTheDefaultsTheDesktopAndTwoRecords) {
  EXPECT_EQ(Canvas.CanvasLeft, 16);
  EXPECT_EQ(Canvas.CanvasTop, 16);
  EXPECT_EQ(Canvas.CanvasRight, 500);
  EXPECT_EQ(Canvas.CanvasBottom, 390);
  EXPECT_EQ(DrawingSettings.CurrentColour, 15);
  EXPECT_EQ(DrawingSettings.FillPattern, 1);
  EXPECT_EQ(DrawingSettings.GridSize, 8);
  EXPECT_EQ(DrawingSettings.FontNumber, 0);
  EXPECT_EQ(DrawingSettings.PointSize, 1);
  EXPECT_TRUE(DrawingSettings.SoundOn);   // although loading the layout switched it off
  EXPECT_FALSE(DrawingSettings.GridSnap);
  EXPECT_EQ(DrawingSettings.MaxColour, 15);
  EXPECT_EQ(DrawingOriginX, 16);
  EXPECT_EQ(DrawingOriginY, 16);
  EXPECT_TRUE(MouseCursorShown());
  EXPECT_EQ(ListRecords(DrawingListNumber),
            (std::vector<ObjectRecord>{
                HeadRecord, {KindColour, 15, 1, 0, 0}, {KindLineStyle, 0, 1, 0, 0}}));
  // The empty canvas panel: its face inside, its frame in colour 1.
  EXPECT_TRUE(AllPixels(17, 17, 499, 389, 7));
  EXPECT_TRUE(AllPixels(16, 16, 500, 16, 1));
  EXPECT_TRUE(AllPixels(501, 20, 504, 394, 1));
  // Every icon drawn: none is left dirty.
  for (int i = 0; i < DesktopIconCount; ++i) {
    EXPECT_EQ(DesktopLayout.IconDirty[i], DesktopLayout.IconSize[i] <= 0) << i;
  }
}

TEST_F(SessionTest, StartUpAgainLeavesTheSameStateAndScreen) {
  const Pixels first_screen = ScreenPixels();
  const DesktopLayoutRecord first_layout = DesktopLayout;
  // Change what start-up sets, then start again.
  RecordObject(KindLine, 20, 20, 40, 40);
  AppendRecord(ObjectLists[0], {KindBar, 1, 2, 3, 4});
  DesktopLayout.IconX[0] = 3;
  DrawingSettings.CurrentColour = 4;
  DrawingSettings.GridSnap = true;
  PutPixel(300, 300, 4);
  StartUp();   // LeakSanitizer reports what the first start-up left unfreed
  EXPECT_EQ(DifferingPixels(first_screen, ScreenPixels()), 0);
  EXPECT_EQ(std::memcmp(&DesktopLayout, &first_layout, sizeof first_layout), 0);
  EXPECT_EQ(DrawingSettings.CurrentColour, 15);
  EXPECT_FALSE(DrawingSettings.GridSnap);
  EXPECT_EQ(ListRecords(DrawingListNumber).size(), 3u);
  EXPECT_EQ(ObjectLists[0].Head, ObjectLists[0].Tail);
  EXPECT_TRUE(MouseCursorShown());
}

}   // namespace
