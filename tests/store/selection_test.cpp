// Selection, deletion and undo: the hit test, the handles, every case of
// DeleteSelected, a selection whose node was freed, and undo sequences.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "canvas/canvas_clip.h"
#include "platform/graphics/graphics.h"
#include "program/drawing_settings.h"
#include "program/words.h"
#include "store/icon_library.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "store/replay.h"
#include "store/selection.h"
#include "tests/store/store_fixture.h"

namespace {

using Records = std::vector<ObjectRecord>;

// Appends the records to the drawing as they stand, so a case can set up a sequence of its own
// choosing, chunks without a text included. The node indexes used below count the head as 0, the
// start-up colour as 1 and the start-up line style as 2, which makes the first added record node
// 3.
void Add(const Records& records) { Append(DrawingListNumber, records); }

struct HitCase {
  const char* name;
  Records records;   // after the start-up records
  int16_t x, y;
  int selected;   // node index of the pick, or -1 for a miss
};
// googletest finds PrintTo by the type of its argument and shows the name when a case fails;
// without it a failing case would be shown as raw bytes.
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class HitTestTest : public FreshStartUp, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestTest, PicksTheLatestRecordNearTheClick) {
  const HitCase& c = GetParam();
  Add(c.records);
  // The selection starts on a real node and not on the head, so that a miss which cleared the
  // selection would show.
  ObjectNode* before = NodeAt(2, 1);
  SelectedNode = before;
  const bool hit = HitTest(c.x, c.y);
  EXPECT_EQ(hit, c.selected >= 0);
  EXPECT_EQ(SelectedNode, c.selected >= 0 ? NodeAt(2, c.selected) : before);
}

// The canvas origin is at (16, 16) on the screen, so the first end of this line, which is its pick
// point, lies at (116, 116). A click counts from 109 to 123 across and from 101 to 131 down.
const Records OneLine = {{KindLine, 100, 100, 200, 150}};
// The pick point is the reference point moved right by half the width, with half of 51 taken as
// 26: x is 16 + 100 + 26 = 142 and y is 16 + 50 = 66. Clicks count from x 135 to 149, so the
// reference point itself, at (116, 66), is a miss.
const Records OneEllipse = {{KindEllipse, 100, 50, 51, 20}};
// Three letters take one chunk with its last operand zero, and a chunk of zeros closes the text.
// At 8 pixels a letter the box spans x 66 to 90, and its edges do not count: x 89 hits and 90
// misses, y 67 hits and 66 misses.
const Records ThreeLetters = {
    {KindText, 50, 50, 3, 0}, {KindTextChunk, 'a', 'b', 'c', 0}, {KindTextChunk, 0, 0, 0, 0}};
const Records EllipseLeftward = {{KindEllipse, 100, 50, -51, 20}};   // pick point x 16 + 100 - 26
// Three letters under a text record of length n; a negative n is what a
// loaded file may hold.
Records TextOfLength(int16_t n) {
  return {{KindText, 50, 50, n, 0}, {KindTextChunk, 'a', 'b', 'c', 0}, {KindTextChunk, 0, 0, 0, 0}};
}

// Edges are tried in pairs, the last pixel that hits and the first that misses. In LaterRecordWins
// the points (116, 116) and (117, 115) are both near the click, and node 4 is taken over node 3. A
// KindNoSelect record at the same point is passed over and the line before it is found. The
// settings records have reference points too, so clicks near the canvas origin pick the start-up
// records.
INSTANTIATE_TEST_SUITE_P(
    Clicks, HitTestTest,
    ::testing::Values(
        HitCase{"LineTopLeftOfZone", OneLine, 109, 101, 3},
        HitCase{"LineBottomRightOfZone", OneLine, 123, 131, 3},
        HitCase{"LineCentre", OneLine, 116, 116, 3},
        HitCase{"LineRightMiss", OneLine, 124, 116, -1},
        HitCase{"LineLeftMiss", OneLine, 108, 116, -1},
        HitCase{"LineBelowMiss", OneLine, 116, 132, -1},
        HitCase{"LineAboveMiss", OneLine, 116, 100, -1},
        HitCase{"LineOtherEndIsNoPickPoint", OneLine, 216, 166, -1},
        HitCase{"EllipsePickPoint", OneEllipse, 142, 66, 3},
        HitCase{"EllipseZoneLeft", OneEllipse, 135, 66, 3},
        HitCase{"EllipseZoneLeftMiss", OneEllipse, 134, 66, -1},
        HitCase{"EllipseZoneRight", OneEllipse, 149, 66, 3},
        HitCase{"EllipseZoneRightMiss", OneEllipse, 150, 66, -1},
        HitCase{"EllipseCornerMiss", OneEllipse, 116, 66, -1},
        HitCase{"TextBoxFarCorner", ThreeLetters, 89, 73, 3},
        HitCase{"TextBoxInside", ThreeLetters, 85, 67, 3},
        HitCase{"TextBoxRightEdgeMiss", ThreeLetters, 90, 70, -1},
        HitCase{"TextBoxBottomEdgeMiss", ThreeLetters, 85, 74, -1},
        HitCase{"TextBoxTopEdgeMiss", ThreeLetters, 85, 66, -1},
        // The box's right edge is 66 + 8 n, wrapping at 16 bits: left of
        // its left edge for n = -3, at 1602 for n = -8000.
        HitCase{"TextNegativeLengthHasNoBox", TextOfLength(-3), 85, 70, -1},
        HitCase{"TextNegativeLengthWrapsToAWideBox", TextOfLength(-8000), 600, 70, 3},
        HitCase{"TextNegativeLengthWideBoxRightEdgeMiss", TextOfLength(-8000), 1602, 70, -1},
        HitCase{"EllipseNegativeWidthZoneLeft", EllipseLeftward, 83, 66, 3},
        HitCase{"EllipseNegativeWidthZoneLeftMiss", EllipseLeftward, 82, 66, -1},
        HitCase{"EllipseNegativeWidthZoneRightMiss", EllipseLeftward, 98, 66, -1},
        // 16 + 32767 wraps to -32753.
        HitCase{"ReferencePointWrapsAt16Bits", {{KindLine, 32767, 100, 0, 0}}, -32753, 116, 3},
        HitCase{
            "LaterRecordWins", {{KindLine, 100, 100, 0, 0}, {KindBar, 101, 99, 5, 5}}, 116, 116, 4},
        HitCase{"NoSelectIsNeverPicked",
                {{KindLine, 100, 100, 0, 0}, {KindNoSelect, 100, 100, 0, 0}},
                116,
                116,
                3},
        HitCase{
            "IconReferencePickedOffsetByTheOrigin", {{KindIconRef0, 200, 100, 5, 1}}, 216, 116, 3},
        HitCase{"StartUpColourRecord", {}, 31, 17, 1},
        HitCase{"StartUpLineStyleRecord", {}, 16, 17, 2}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

// Both limits are inclusive and are tested separately: (107, 115) is at the two limits at once and
// still near, while one pixel beyond either of them is a miss even when the other distance is
// zero.
TEST(NearPointTest, SevenAcrossFifteenUpOrDown) {
  const struct {
    int16_t cx, cy;
    bool near;
  } cases[] = {
      {100, 100, true}, {107, 115, true},  {93, 85, true},   {108, 100, false},
      {92, 100, false}, {100, 116, false}, {100, 84, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NearPoint(100, 100, c.cx, c.cy), c.near) << c.cx << ", " << c.cy;
}

TEST(InTextBoxTest, ComparesUnsigned) {
  // A box starting at x -10 reads as 65526 unsigned: no click on the screen is
  // inside it, and its right edge wraps to 22.
  EXPECT_FALSE(InTextBox(5, 5, -10, 0, 4));
  EXPECT_TRUE(InTextBox(67, 67, 66, 66, 3));
  // With no letters the right edge falls on the left one at x 66, and since the edges do not
  // count, no click can be inside.
  EXPECT_FALSE(InTextBox(67, 67, 66, 66, 0));
}

// Draws what DrawHandle must draw: a thick XOR square outline in colour 9.
void DirectHandle(int16_t x, int16_t y) {
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(9);
  // XOR lets a second drawing erase the first. Write mode and line width belong to the device and
  // would carry over into later drawing, so both are put back; the colour stays at 9, just as
  // DrawHandle leaves it.
  SetWriteMode(XORPut);
  Rectangle(x - 4, y + 4, x + 4, y - 4);
  SetWriteMode(CopyPut);
  SetLineStyle(SolidLn, 0, NormWidth);
}

// The handle is clipped to the canvas, which the start-up sets.
TEST_F(FreshStartUp, HandleIsAThickXorSquareThatASecondDrawErases) {
  FreshDevice();
  DrawHandle(100, 100);
  // A copy is needed here, because the second draw erases these pixels and the device is then
  // started afresh for the reference picture.
  const std::vector<uint8_t> once = Screen();
  EXPECT_GT(InkedPixels(), 0);
  EXPECT_EQ(GetColor(), 9);
  DrawHandle(100, 100);
  EXPECT_EQ(InkedPixels(), 0);
  FreshDevice();
  DirectHandle(100, 100);
  EXPECT_TRUE(Screen() == once);
}

struct HandleCase {
  const char* name;
  Records records;   // after the start-up records
  int node;          // node index whose handles are drawn
  // Centres of the expected handles in screen coordinates, the canvas origin already added; empty
  // when nothing may show.
  std::vector<std::pair<int16_t, int16_t>> handles;
};
void PrintTo(const HandleCase& c, std::ostream* out) { *out << c.name; }

class DrawHandlesTest : public FreshStartUp, public ::testing::WithParamInterface<HandleCase> {};

// The handles from the list and those drawn directly each go on an empty screen, and the two
// pictures must match in every pixel. XOR makes the order of the handles irrelevant, but a point
// listed twice would cancel itself. DirectHandle does not clip, so a case's handles must lie
// wholly inside the canvas or wholly off the screen.
TEST_P(DrawHandlesTest, DrawsTheHandlesOfTheKind) {
  const HandleCase& c = GetParam();
  Add(c.records);
  FreshDevice();
  DrawHandles(NodeAt(2, c.node));
  const std::vector<uint8_t> drawn = Screen();
  FreshDevice();
  for (const auto& [x, y] : c.handles) DirectHandle(x, y);
  EXPECT_TRUE(Screen() == drawn);
  // Two blank screens would also be equal, so a case that lists handles must have left some
  // pixels.
  EXPECT_EQ(InkedPixels() > 0, !c.handles.empty());
}

// A polyline start (-2) has handles at its own point and at the last of the -3 records that follow
// it, so (70, 80) gives (86, 96). With no vertex behind it the next record's point is used, and at
// the tail there is no second handle. Two handles on one spot cancel under XOR, so a line with
// coincident ends shows nothing. Rectangles and ellipses store a width and height: 16 + 100 + 40 =
// 156. Flood fills and icon references have four handles, each 10 pixels across and down from
// their point.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DrawHandlesTest,
    ::testing::Values(
        HandleCase{"LineBothEnds", {{KindLine, 100, 100, 200, 150}}, 3, {{116, 116}, {216, 166}}},
        HandleCase{"LineWithCoincidentEndsShowsNothing", {{KindLine, 100, 100, 100, 100}}, 3, {}},
        HandleCase{
            "PolylineStartAndLastVertex",
            {{-2, 50, 50, 0, 0}, {-3, 60, 50, 0, 0}, {-3, 70, 80, 0, 0}, {KindLine, 0, 0, 9, 9}},
            3,
            {{66, 66}, {86, 96}}},
        HandleCase{"PolylineVertexRunEndsAtTheTail",
                   {{-2, 50, 50, 0, 0}, {-3, 60, 50, 0, 0}, {-3, 70, 80, 0, 0}},
                   3,
                   {{66, 66}, {86, 96}}},
        HandleCase{"PolylineStartFollowedByAnotherKind",
                   {{-2, 50, 50, 0, 0}, {KindLine, 200, 210, 0, 0}},
                   3,
                   {{66, 66}, {216, 226}}},
        HandleCase{"PolylineStartAsTailGetsOneHandle", {{-2, 50, 50, 0, 0}}, 3, {{66, 66}}},
        HandleCase{"RectangleCorners",
                   {{KindRectangle, 100, 100, 40, -20}},
                   3,
                   {{116, 116}, {156, 116}, {156, 96}, {116, 96}}},
        HandleCase{"EllipseFrameCorners",
                   {{KindFilledEllipse, 100, 100, 40, 30}},
                   3,
                   {{116, 116}, {156, 116}, {156, 146}, {116, 146}}},
        HandleCase{"TextBox", ThreeLetters, 3, {{66, 66}, {66, 76}, {90, 66}, {90, 76}}},
        HandleCase{"TextNegativeLengthRightHandlesToTheLeft",
                   TextOfLength(-1),
                   3,
                   {{66, 66}, {66, 76}, {58, 66}, {58, 76}}},
        // 66 + 8 * -8142 = -65070, which wraps to 466.
        HandleCase{"TextNegativeLengthWrapsAt16Bits",
                   TextOfLength(-8142),
                   3,
                   {{66, 66}, {66, 76}, {466, 66}, {466, 76}}},
        // 16 + 32767 wraps to -32753, and -32753 - 32700 to 83.
        HandleCase{"ReferencePointWrapsAt16Bits",
                   {{KindBar, 32767, 100, -32700, 20}},
                   3,
                   {{-32753, 116}, {83, 116}, {83, 136}, {-32753, 136}}},
        HandleCase{"FloodFillSquare",
                   {{KindFloodFill, 100, 100, 15, 0}},
                   3,
                   {{106, 106}, {126, 106}, {106, 126}, {126, 126}}},
        HandleCase{"IconReferenceAtOriginPlusOperands",
                   {{KindIconRef1, 200, 100, 1, 1}},
                   3,
                   {{206, 106}, {226, 106}, {206, 126}, {226, 126}}},
        HandleCase{"SettingsRecordHasNone", {}, 1, {}},
        HandleCase{"ChunkHasNone", ThreeLetters, 4, {}}, HandleCase{"HeadHasNone", {}, 0, {}}),
    [](const ::testing::TestParamInfo<HandleCase>& info) { return info.param.name; });

// SelectedNode is the pick and MarkedNode the record whose handles are on the screen;
// ShowSelection brings the second in line with the first. It has to draw the old handles again to
// erase them, and must draw nothing when both already agree, or XOR would remove handles that
// should stay.
TEST_F(FreshStartUp, ShowSelectionMovesTheHandlesToTheNewPick) {
  Add({{KindLine, 100, 100, 200, 150}, {KindBar, 300, 200, 20, 20}});
  FreshDevice();
  SelectedNode = NodeAt(2, 3);
  ShowSelection();
  EXPECT_EQ(MarkedNode, NodeAt(2, 3));
  ShowSelection();   // the marked record picked again keeps its handles
  const std::vector<uint8_t> line_marked = Screen();
  SelectedNode = NodeAt(2, 4);
  ShowSelection();
  EXPECT_EQ(MarkedNode, NodeAt(2, 4));
  const std::vector<uint8_t> bar_marked = Screen();

  // Each picture is compared with handles drawn alone on an empty screen, so remains of the line's
  // handles would show up beside the bar's.
  FreshDevice();
  DrawHandles(NodeAt(2, 3));
  EXPECT_GT(InkedPixels(), 0);
  EXPECT_TRUE(Screen() == line_marked);
  FreshDevice();
  DrawHandles(NodeAt(2, 4));
  EXPECT_TRUE(Screen() == bar_marked);
}

TEST_F(FreshStartUp, ResetSelectionErasesTheMarkedHandles) {
  Add({{KindLine, 100, 100, 200, 150}});
  FreshDevice();
  SelectedNode = NodeAt(2, 3);
  ShowSelection();
  ASSERT_GT(InkedPixels(), 0);
  // The erasing is a second XOR drawing made from the marked record, so that record must still be
  // in the list and its handles still on the screen at this point. The head stands for no
  // selection.
  ResetSelection();
  EXPECT_EQ(SelectedNode, DrawingList.Head);
  EXPECT_EQ(MarkedNode, DrawingList.Head);
  EXPECT_EQ(InkedPixels(), 0);
  ResetSelection();   // nothing marked: draws nothing
  ShowSelection();
  EXPECT_EQ(InkedPixels(), 0);
}

TEST_F(FreshStartUp, RedrawLeavesNothingMarked) {
  // The caller paints the empty canvas over the handles before a redraw; a
  // later reset must not draw them back.
  Add({{KindLine, 100, 100, 200, 150}});
  SelectedNode = NodeAt(2, 3);
  ShowSelection();
  // This takes the place of the caller's painting: the handles are gone from the screen, but
  // MarkedNode still points at the line.
  FreshDevice();
  RedrawDrawing();
  EXPECT_EQ(MarkedNode, DrawingList.Head);
  EXPECT_EQ(SelectedNode, NodeAt(2, 3)) << "the pick stays for a deletion";
  const std::vector<uint8_t> redrawn = Screen();
  ResetSelection();
  EXPECT_TRUE(Screen() == redrawn);
}

TEST_F(FreshStartUp, HandlesAtTheCanvasEdgeAreClippedToTheCanvas) {
  // A bar over the whole canvas: every handle lies three quarters outside.
  const int16_t width = WrapSub(Canvas.CanvasRight, Canvas.CanvasLeft);
  const int16_t height = WrapSub(Canvas.CanvasBottom, Canvas.CanvasTop);
  // With the canvas from (16, 16) to (500, 390) the bar is 484 wide and 374 high, which puts its
  // corners exactly on the canvas corners.
  Add({{KindBar, 0, 0, width, height}});
  FreshDevice();
  DrawHandles(NodeAt(2, 3));
  const std::vector<uint8_t> drawn = Screen();
  int16_t x1, y1, x2, y2;
  GetClipWindow(x1, y1, x2, y2);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, GetMaxX()) << "the caller's clip window comes back";
  FreshDevice();
  // DirectHandle does no clipping of its own, so the window is set around the reference handles
  // and widened again before the comparison.
  ClipToCanvas();
  for (const auto& [x, y] :
       std::vector<std::pair<int16_t, int16_t>>{{16, 16}, {500, 16}, {500, 390}, {16, 390}}) {
    DirectHandle(x, y);
  }
  ClipToScreen();
  EXPECT_GT(InkedPixels(), 0);
  EXPECT_TRUE(Screen() == drawn);
  // The two pictures could also agree if ClipToCanvas let too much through, so the pixels outside
  // the canvas are checked one by one against the background.
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const bool inside = x >= Canvas.CanvasLeft && x <= Canvas.CanvasRight &&
                          y >= Canvas.CanvasTop && y <= Canvas.CanvasBottom;
      if (!inside) {
        ASSERT_EQ(drawn[y * ScreenWidth + x], 0) << x << ", " << y;
      }
    }
  }
}

TEST_F(FreshStartUp, MissKeepsSelectionAndHandles) {
  Add({{KindLine, 100, 100, 200, 150}});
  FreshDevice();
  ASSERT_TRUE(HitTest(116, 116));
  ShowSelection();
  const std::vector<uint8_t> marked = Screen();
  // A miss must neither move the pick nor draw, or the pick and the handles on the screen would no
  // longer belong together.
  EXPECT_FALSE(HitTest(400, 300));
  EXPECT_EQ(SelectedNode, NodeAt(2, 3));
  EXPECT_TRUE(Screen() == marked);
}

// The operands of the three lines all differ, so a wrong survivor cannot pass for the right one.
const ObjectRecord L1 = {KindLine, 1, 1, 2, 2};
const ObjectRecord L2 = {KindLine, 3, 3, 4, 4};
const ObjectRecord L3 = {KindLine, 5, 5, 6, 6};
// A chunk holds up to four letters, one in each operand. Five letters take two chunks, and with
// the closing chunk of zeros the whole text fills four nodes.
const Records TextABCDE = {{KindText, 50, 50, 5, 0},
                           {KindTextChunk, 'a', 'b', 'c', 'd'},
                           {KindTextChunk, 'e', 0, 0, 0},
                           {KindTextChunk, 0, 0, 0, 0}};
// Ten letters take three chunks, the third half full, so with the closing one there are four
// chunks after the text record.
const Records TextOf10 = {{KindText, 50, 50, 10, 0},
                          {KindTextChunk, 'a', 'b', 'c', 'd'},
                          {KindTextChunk, 'e', 'f', 'g', 'h'},
                          {KindTextChunk, 'i', 'j', 0, 0},
                          {KindTextChunk, 0, 0, 0, 0}};

// Strings the parts together in the order given, so that a whole text can be placed between single
// records; {L1} serves as a part of one record.
Records Join(std::initializer_list<Records> parts) {
  Records all;
  for (const Records& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct DeleteCase {
  const char* name;
  Records records;    // after the start-up records
  int selected;       // node index
  Records expected;   // the drawing after the start-up records
};
void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.name; }

class DeleteSelectedTest : public FreshStartUp, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteSelectedTest, RemovesTheRecordAndItsChunks) {
  const DeleteCase& c = GetParam();
  Add(c.records);
  SelectedNode = NodeAt(2, c.selected);
  // The mark is set without drawing anything, as this test looks only at the list and the two
  // pointers; the pixels are left to DeleteErasesTest.
  MarkedNode = SelectedNode;
  DeleteSelected();
  const Records drawing = DrawingRecords();   // also checks links and tail
  ASSERT_GE(drawing.size(), 2u);
  EXPECT_EQ(drawing[0], StartColour);
  EXPECT_EQ(drawing[1], StartLineStyle);
  EXPECT_EQ(Records(drawing.begin() + 2, drawing.end()), c.expected);
  EXPECT_EQ(SelectedNode, DrawingList.Head);
  EXPECT_EQ(MarkedNode, DrawingList.Head);
}

// A text goes with the chunks after it. A chunk that is not the tail takes only the chunks behind
// it: in SecondOfFourChunksAndTheRestGo the text is node 3 with chunks 4 to 7, so picking 5
// removes 5 to 7 and keeps 3 and 4. A tail chunk works backwards up to its text: in
// TailChunkTakesTheWholeText picking 7 removes 4 to 7. That walk ends at the nearest text, or
// before any other record, so a line in front of stray chunks stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteSelectedTest,
    ::testing::Values(
        DeleteCase{"LineInTheMiddle", {L1, L2, L3}, 4, {L1, L3}},
        DeleteCase{"TailLine", {L1, L2}, 4, {L1}},
        DeleteCase{"HeadDoesNothing", {L1, L2}, 0, {L1, L2}},
        DeleteCase{"MiddleTextWithItsChunks", Join({{L1}, TextABCDE, {L2, L3}}), 4, {L1, L2, L3}},
        DeleteCase{"MiddleTextLineAfterItIsTail", Join({{L1}, TextABCDE, {L2}}), 4, {L1, L2}},
        DeleteCase{"SecondOfFourChunksAndTheRestGo", Join({TextOf10, {L1}}), 5,
                   Join({Records(TextOf10.begin(), TextOf10.begin() + 2), {L1}})},
        DeleteCase{"MiddleChunkOfTheLastText", Join({{L1}, TextABCDE}), 6,
                   Join({{L1}, Records(TextABCDE.begin(), TextABCDE.begin() + 2)})},
        DeleteCase{"TailChunkTakesTheWholeText", Join({{L1}, TextABCDE}), 7, {L1}},
        DeleteCase{"TailChunkTakesOnlyTheLatestText", Join({TextABCDE, TextABCDE}), 10, TextABCDE},
        DeleteCase{"TextRecordAsTailGoesAlone", {L1, {KindText, 50, 50, 2, 0}}, 4, {L1}},
        DeleteCase{"TailChunkAfterALineTakesNoOtherRecord",
                   Join({TextABCDE, {L1, {KindTextChunk, 1, 2, 3, 4}}}), 8,
                   Join({TextABCDE, {L1}})},
        DeleteCase{
            "TailChunksAfterALineGoWithoutIt",
            Join({TextABCDE, {L1, {KindTextChunk, 1, 2, 3, 4}, {KindTextChunk, 0, 0, 0, 0}}}), 9,
            Join({TextABCDE, {L1}})}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

TEST_F(FreshStartUp, DeletingTheStartUpColourRemovesItFromTheDrawing) {
  // The click picks node 1; start-up records can be selected and deleted like drawn ones.
  ASSERT_TRUE(HitTest(31, 17));
  DeleteSelected();
  EXPECT_EQ(DrawingRecords(), (Records{StartLineStyle}));
}

TEST_F(FreshStartUp, TextLeftAsTailByAChunkDeletionGoesAloneAfterwards) {
  Add({L1, {KindText, 50, 50, 2, 0}, {KindTextChunk, 'a', 'b', 0, 0}, {KindTextChunk, 0, 0, 0, 0}});
  // Node 5 is the first chunk and not the tail, so nodes 5 and 6 go and the text, node 4, is left
  // last. Tail has to move back to it, because the second deletion starts there.
  SelectedNode = NodeAt(2, 5);
  DeleteSelected();
  ASSERT_EQ(DrawingList.Tail->Record, (ObjectRecord{KindText, 50, 50, 2, 0}));
  SelectedNode = DrawingList.Tail;
  DeleteSelected();
  EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle, L1}));
}

TEST_F(FreshStartUp, LoneChunksAtTheTailGoWithoutTheRecordsBeforeThem) {
  Add({L1, {KindTextChunk, 1, 2, 3, 4}, {KindTextChunk, 0, 0, 0, 0}});
  SelectedNode = DrawingList.Tail;
  DeleteSelected();
  EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle, L1}));
  EXPECT_EQ(DrawingList.Tail->Record, L1);
  ClearList(2);
  // Now only the head comes before the chunks. The walk back must stop there, leaving an empty
  // list whose Tail is the head again.
  Add({{KindTextChunk, 1, 2, 3, 4}, {KindTextChunk, 0, 0, 0, 0}});
  SelectedNode = DrawingList.Tail;
  DeleteSelected();
  EXPECT_TRUE(DrawingRecords().empty());
  EXPECT_EQ(DrawingList.Tail, DrawingList.Head);
}

TEST_F(FreshStartUp, DeletingAPickedChunkLeavesTheRecordsAfterTheTextOnTheCanvas) {
  // The text keeps its length of 10 but loses all its chunks.
  RecordObject(KindText, 200, 200, 0, 0, "abcdefghij");
  RecordObject(KindLine, 100, 300, 300, 300);
  RecordObject(KindRectangle, 350, 250, 50, 40);
  // The first chunk ('a', 'b') has its reference point at (16 + 97, 16 + 98),
  // the second ('e', 'f') at (117, 118): a click at (107, 110) picks only
  // the first.
  ASSERT_TRUE(HitTest(107, 110));
  ASSERT_EQ(SelectedNode, NodeAt(2, 4));
  DeleteSelected();
  // The picked chunk is the text's first and not the tail, so all the chunks go. The two start-up
  // records, the bare text, the line and the rectangle remain.
  ASSERT_EQ(DrawingRecords().size(), 2u + 1 + 2);
  FreshDevice();
  // The replay meets a length of 10 with no letters behind it. If it counted letters off the
  // records that follow, the line and the rectangle would be swallowed as text.
  RedrawDrawing();
  const std::vector<uint8_t> replayed = Screen();
  FreshDevice();
  Line(100, 300, 300, 300);
  // The rectangle was recorded as a corner with a width and height: 350 + 50 = 400 and 250 + 40 =
  // 290.
  Rectangle(350, 290, 400, 250);
  EXPECT_TRUE(Screen() == replayed);
}

// What DeleteSelected erases before the nodes go: the marked handles, drawn
// from the list as it was.
struct EraseCase {
  const char* name;
  Records records;   // after the start-up records
  // Node indexes of the record that carries the handles and of the one deleted; the two may
  // differ.
  int marked, selected;
};
void PrintTo(const EraseCase& c, std::ostream* out) { *out << c.name; }

class DeleteErasesTest : public FreshStartUp, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(DeleteErasesTest, LeavesNoHandleOnTheScreen) {
  const EraseCase& c = GetParam();
  Add(c.records);
  FreshDevice();
  SelectedNode = NodeAt(2, c.marked);
  ShowSelection();
  ASSERT_GT(InkedPixels(), 0);
  // The pick moves without another ShowSelection, so the handles on the screen are still those of
  // the marked node, and these are the ones DeleteSelected has to erase.
  SelectedNode = NodeAt(2, c.selected);
  DeleteSelected();
  EXPECT_EQ(InkedPixels(), 0);
  EXPECT_EQ(MarkedNode, DrawingList.Head);
  EXPECT_EQ(SelectedNode, DrawingList.Head);
}

// The polyline case shows why the erasing comes before the removal. Its handles are at (66, 66)
// and (86, 96); with node 5 gone the last vertex would be node 4 at (76, 66), and drawing then
// would leave the old handle and add a new one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteErasesTest,
    ::testing::Values(
        EraseCase{"MarkedLineInTheMiddle", {{KindLine, 100, 100, 200, 150}, L2}, 3, 3},
        EraseCase{"MarkedTail", {L2, {KindBar, 100, 100, 40, 40}}, 4, 4},
        EraseCase{"MarkedText", Join({TextABCDE, {L2}}), 3, 3},
        EraseCase{"MarkedTailText", TextABCDE, 3, 6},
        // The start's second handle sits on the vertex that goes.
        EraseCase{"PolylineStartMarkedItsLastVertexDeleted",
                  {{-2, 50, 50, 0, 0}, {-3, 60, 50, 0, 0}, {-3, 70, 80, 0, 0}},
                  3,
                  5},
        EraseCase{"OtherRecordMarked", {{KindLine, 100, 100, 200, 150}, L2}, 3, 4}),
    [](const ::testing::TestParamInfo<EraseCase>& info) { return info.param.name; });

TEST_F(FreshStartUp, DeletingNothingLeavesTheHandles) {
  Add({{KindLine, 100, 100, 200, 150}});
  FreshDevice();
  SelectedNode = NodeAt(2, 3);
  ShowSelection();
  const std::vector<uint8_t> marked = Screen();
  // With the head selected there is nothing to delete, and the call must leave before it erases,
  // so that the handles and MarkedNode still agree.
  SelectedNode = DrawingList.Head;
  DeleteSelected();
  EXPECT_TRUE(Screen() == marked);
  EXPECT_EQ(MarkedNode, NodeAt(2, 3));
}

// The ways a selected node can be freed without a deletion.
enum class Freeing { ClearScreen, LoadDrawing, InsertIcon };

class FreedSelectionTest : public StoreFiles, public ::testing::WithParamInterface<Freeing> {};

TEST_P(FreedSelectionTest, SelectionGoesBackToTheHeadAndDeletingDoesNothing) {
  Add({L1, L2});
  const std::string file = Path("drawing");
  ASSERT_EQ(SaveList(2, file), FileDone);
  // Gives InsertIcon an icon to find in list 0: the first record holds the -5 and the 1 that are
  // passed to it below, and KindIconEnd closes the icon.
  Append(0, {{-5, 1, 0, 0, 0}, L3, {KindIconEnd, 0, 0, 0, 0}});
  // Pick and mark are on different nodes, so resetting one of the pointers does not cover for the
  // other.
  SelectedNode = NodeAt(2, 4);
  MarkedNode = NodeAt(2, 3);

  switch (GetParam()) {
    case Freeing::ClearScreen: ClearList(2); break;
    case Freeing::LoadDrawing: ASSERT_EQ(LoadList(2, file), FileDone); break;
    case Freeing::InsertIcon: ASSERT_TRUE(InsertIcon(0, -5, 1)); break;
  }
  EXPECT_EQ(SelectedNode, DrawingList.Head);
  EXPECT_EQ(MarkedNode, DrawingList.Head);

  // New nodes may reuse the freed blocks; none of them is selected.
  for (int i = 0; i < 8; ++i) RecordObject(KindLine, 1, 2, 3, 4);
  const Records before = ListRecords(2);
  // A stale pointer could now equal the address of one of the new lines, and this call would then
  // remove that line.
  DeleteSelected();
  EXPECT_EQ(ListRecords(2), before);
  FreshDevice();
  ShowSelection();
  EXPECT_EQ(InkedPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, FreedSelectionTest,
                         ::testing::Values(Freeing::ClearScreen, Freeing::LoadDrawing,
                                           Freeing::InsertIcon));

// Undo takes the tail record, so a polyline loses one vertex at a time and keeps its start and the
// earlier vertices.
TEST_F(FreshStartUp, UndoRemovesTheLastVertexOfAPolyline) {
  Add({{-2, 10, 10, 0, 0}, {-3, 20, 10, 0, 0}, {-3, 20, 20, 0, 0}, {-3, 30, 30, 0, 0}});
  UndoLast();
  EXPECT_EQ(DrawingRecords(), (Records{StartColour,
                                       StartLineStyle,
                                       {-2, 10, 10, 0, 0},
                                       {-3, 20, 10, 0, 0},
                                       {-3, 20, 20, 0, 0}}));
}

// Nine letters are spread over several chunks, so the tail is a chunk and a single undo has to
// remove the chunks together with their text record.
TEST_F(FreshStartUp, UndoRemovesAWholeText) {
  Add({L1});
  RecordObject(KindText, 40, 40, 0, 0, "abcdefghi");
  UndoLast();
  EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle, L1}));
}

// Undo does not spare the start-up records; they go last first. On the empty list it changes
// nothing, and Tail stays on the head.
TEST_F(FreshStartUp, UndoOnAFreshDrawingRemovesLineStyleThenColourThenNothing) {
  UndoLast();
  EXPECT_EQ(DrawingRecords(), (Records{StartColour}));
  UndoLast();
  EXPECT_TRUE(DrawingRecords().empty());
  UndoLast();
  EXPECT_TRUE(DrawingRecords().empty());
  EXPECT_EQ(DrawingList.Tail, DrawingList.Head);
}

}   // namespace
