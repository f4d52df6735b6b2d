// The datum edge: the minimum over the geometric records, and the move.
#include <gtest/gtest.h>

#include <vector>

#include "store/datum_edge.h"
#include "store/object_list.h"
#include "tests/store/store_fixture.h"

namespace {

using Records = std::vector<ObjectRecord>;

// One call of SetDatumEdge with what it must leave behind. Records and head take the same
// displacement, so each case checks it twice: (-10, +84) turns a start at (40, 50) into (30, 134)
// and the head's (16000, 16000) into (15990, 16084).
struct DatumCase {
  const char* name;
  Records records;     // after the start-up records
  // The drawing origin, 16 on both axes, comes off before the comparison with the minimum: (56,
  // 66) means (40, 50).
  int16_t x, y;        // the screen point
  Records expected;    // those records afterwards
  ObjectRecord head;   // the head afterwards
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const DatumCase& c, std::ostream* out) { *out << c.name; }

class SetDatumEdgeTest : public FreshStartUp, public ::testing::WithParamInterface<DatumCase> {};

TEST_P(SetDatumEdgeTest, MovesTheGeometricRecords) {
  const DatumCase& c = GetParam();
  Append(2, c.records);
  SetDatumEdge(c.x, c.y);
  // The two settings records from start-up stay in front and must never move.
  Records expected = {StartColour, StartLineStyle};
  expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  EXPECT_EQ(DrawingRecords(), expected);
  // DrawingRecords leaves the head out, so its displacement needs a check of its own.
  EXPECT_EQ(DrawingList.Head->Record, c.head);
}

// Its minimum is (40, 50); the second end (90, 70) has to move along with the first.
const Records OneLine = {{KindLine, 40, 50, 90, 70}};

// On each axis an offset below the minimum is subtracted and one above it is added; an equal one
// moves nothing. The minimum may mix records: (80, 20) and (30, 90) give (30, 20). Settings, text
// chunks and icon references neither move nor count, so the reference at (5, 6) leaves the text's
// (40, 50) as minimum. With no geometric record the head still moves, by (-10, -84). Sums wrap:
// 32000 + 17000 = 49000 is stored as -16536.
INSTANTIATE_TEST_SUITE_P(
    Points, SetDatumEdgeTest,
    ::testing::Values(
        // dx = 10 < 40 moves left by 10, dy = 84 > 50 moves down by 84.
        DatumCase{"LeftAndDown",
                  OneLine,
                  26,
                  100,
                  {{KindLine, 30, 134, 80, 154}},
                  {0, 15990, 16084, 0, 0}},
        DatumCase{"AtTheMinimumNothingMoves", OneLine, 56, 66, OneLine, {0, 16000, 16000, 0, 0}},
        // dx = 65530 read unsigned: every x grows by 65530, which is 6 to the left.
        DatumCase{"SixPixelsLeftOfTheCorner",
                  OneLine,
                  10,
                  66,
                  {{KindLine, 34, 50, 84, 70}},
                  {0, 15994, 16000, 0, 0}},
        DatumCase{"TextMovesChunksAndSettingsStay",
                  {{KindText, 40, 50, 2, 0},
                   {KindTextChunk, 'a', 'b', 0, 0},
                   {KindTextChunk, 0, 0, 0, 0},
                   {KindColour, 3, 4, 0, 0},
                   {KindIconRef0, 5, 6, 7, 8}},
                  26,
                  100,
                  {{KindText, 30, 134, 2, 0},
                   {KindTextChunk, 'a', 'b', 0, 0},
                   {KindTextChunk, 0, 0, 0, 0},
                   {KindColour, 3, 4, 0, 0},
                   {KindIconRef0, 5, 6, 7, 8}},
                  {0, 15990, 16084, 0, 0}},
        DatumCase{"ShapesKeepTheirSize",
                  {{KindRectangle, 40, 50, 30, 20}, {KindFloodFill, 60, 60, 15, 0}},
                  26,
                  100,
                  {{KindRectangle, 30, 134, 30, 20}, {KindFloodFill, 50, 144, 15, 0}},
                  {0, 15990, 16084, 0, 0}},
        DatumCase{"SmallestOfSeveral",
                  {{KindBar, 80, 20, 0, 0}, {KindPolylineStart, 30, 90, 0, 0}},
                  16 + 50,
                  16 + 50,
                  {{KindBar, 130, 70, 0, 0}, {KindPolylineStart, 80, 140, 0, 0}},
                  {0, 16050, 16050, 0, 0}},
        // A negative x, then 30: the 30 replaces the negative minimum; dx = 40 > 30.
        DatumCase{"LaterOperandReplacesANegativeMinimum",
                  {{KindLine, -5, 50, 0, 50}, {KindLine, 30, 50, 0, 50}},
                  56,
                  66,
                  {{KindLine, 35, 50, 40, 50}, {KindLine, 70, 50, 40, 50}},
                  {0, 16040, 16000, 0, 0}},
        // 30, then a negative x: the minimum reads 65531 unsigned; dx = 40 < it.
        DatumCase{"NegativeOperandLast",
                  {{KindLine, 30, 50, 0, 50}, {KindLine, -5, 50, 0, 50}},
                  56,
                  66,
                  {{KindLine, -10, 50, -40, 50}, {KindLine, -45, 50, -40, 50}},
                  {0, 15960, 16000, 0, 0}},
        DatumCase{"OnlySettingsChangeNothingVisible", {}, 26, 100, {}, {0, 15990, 15916, 0, 0}},
        DatumCase{"WrapsAt16Bits",
                  {{KindLine, 32000, 100, -32000, 100}},
                  16 + 17000,
                  116,
                  {{KindLine, -16536, 100, -15000, 100}},
                  {0, -32536, 16000, 0, 0}}),
    [](const ::testing::TestParamInfo<DatumCase>& info) { return info.param.name; });

// The point is a displacement, not a destination, so repeating a call is not harmless: x goes 40,
// 30, 20, while y goes 50, 134 and back to 50 as the direction flips.
TEST_F(FreshStartUp, SettingTheDatumEdgeTwiceMovesTwice) {
  Append(2, OneLine);
  SetDatumEdge(26, 100);
  SetDatumEdge(26, 100);
  // Second time: minimum (30, 134); dx = 10 < 30, dy = 84 < 134.
  EXPECT_EQ(DrawingList.Tail->Record, (ObjectRecord{KindLine, 20, 50, 70, 70}));
}

}   // namespace
