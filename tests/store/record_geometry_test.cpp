// The table of kinds and the geometry every reader of a record takes from it:
// the points, frames and pick points of records under a drawing origin.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "store/object_list.h"
#include "store/record_geometry.h"
#include "store/record_kinds.h"

namespace {

// The second member of insert's result is false when the value was already in the set, which
// exposes a repeated kind or name. FindKind must return the address of the table's own entry, not
// of an equal one, and null for a number without an entry.
TEST(KindTableTest, NamesEveryKindOnceByItsOwnName) {
  std::set<int16_t> kinds;
  std::set<std::string> names;
  for (const KindFacts& facts : KindTable) {
    EXPECT_TRUE(kinds.insert(facts.Kind).second) << "kind " << facts.Kind << " twice";
    EXPECT_TRUE(names.insert(facts.Name).second) << facts.Name << " twice";
    EXPECT_EQ(FindKind(facts.Kind), &facts) << facts.Name;
  }
  EXPECT_EQ(FindKind(-8), nullptr);
  EXPECT_EQ(FindKind(1), nullptr);
}

// The list holds numbers from a gap in the table, beyond its ends and on the limit. Such a kind
// has no facts to look up, so whether it is geometric follows from the number alone: -49 and above
// are, -63 and -32768 are not. This is the same limit RecordObjectTest checks.
TEST(KindTableTest, AKindOutsideTheTableIsOnlySelectableAndGeometricByItsValue) {
  for (int16_t kind : {int16_t{-8}, int16_t{-49}, int16_t{-63}, int16_t{7}, int16_t{-32768}}) {
    EXPECT_FALSE(IsKnownKind(kind)) << kind;
    EXPECT_TRUE(IsSelectable(kind)) << kind;
    EXPECT_FALSE(Acts(kind) || HasSecondPoint(kind) || IsFrameKind(kind) || TakesChunks(kind))
        << kind;
    EXPECT_EQ(IsGeometric(kind), kind >= -49) << kind;
  }
}

// The record holds positions relative to the origin, while the fields after it are expected values
// in screen coordinates.
struct GeometryCase {
  const char* name;
  ObjectRecord record;
  int16_t x, y, x2, y2;               // the points on the screen
  int16_t left, top, right, bottom;   // the frame
  int16_t pick_x, pick_y;
};

class RecordGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

// With the drawing origin at (16, 16), as the desktop starts.
TEST_P(RecordGeometryTest, ReadsTheOperandsAsTheKindSays) {
  const GeometryCase& c = GetParam();
  // GeometryOf takes no origin as an argument and reads these globals, so the test sets them
  // itself rather than depend on what ran before.
  DrawingOriginX = 16;
  DrawingOriginY = 16;
  const RecordGeometry g = GeometryOf(c.record);
  EXPECT_EQ((std::array<int16_t, 4>{g.X, g.Y, g.X2, g.Y2}),
            (std::array<int16_t, 4>{c.x, c.y, c.x2, c.y2}));
  EXPECT_EQ((std::array<int16_t, 4>{g.Frame.Left, g.Frame.Top, g.Frame.Right, g.Frame.Bottom}),
            (std::array<int16_t, 4>{c.left, c.top, c.right, c.bottom}));
  EXPECT_EQ(g.PickX, c.pick_x);
  EXPECT_EQ(g.PickY, c.pick_y);
}

// A line has a second point, 30 + 16 = 46, but its frame shrinks to the first one. Framed kinds
// add their size to the corner: 26 + 30 = 56. A negative size puts Right left of Left, as in 26 -
// 30 = -4, so readers must not assume ordered edges. An ellipse is picked at half its width,
// rounded away from zero: 21 gives 26 + 11 = 37 and -21 gives 26 - 11 = 15. Sums wrap at 16 bits:
// 32760 + 16 is -32760.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordGeometryTest,
    ::testing::Values(
        GeometryCase{
            "LineHasTwoPoints", {KindLine, 10, 20, 30, 40}, 26, 36, 46, 56, 26, 36, 26, 36, 26, 36},
        GeometryCase{"RectangleFrameRunsFromItsCorner",
                     {KindRectangle, 10, 20, 30, 40},
                     26,
                     36,
                     26,
                     36,
                     26,
                     36,
                     56,
                     76,
                     26,
                     36},
        GeometryCase{"BarFramePointsBackwards",
                     {KindBar, 10, 20, -30, -5},
                     26,
                     36,
                     26,
                     36,
                     26,
                     36,
                     -4,
                     31,
                     26,
                     36},
        // The pick point of an ellipse is the middle of its recorded edge.
        GeometryCase{"EllipseIsPickedAtItsEdgesMiddle",
                     {KindEllipse, 10, 20, 21, 40},
                     26,
                     36,
                     26,
                     36,
                     26,
                     36,
                     47,
                     76,
                     37,
                     36},
        GeometryCase{"FilledEllipseBackwards",
                     {KindFilledEllipse, 10, 20, -21, 4},
                     26,
                     36,
                     26,
                     36,
                     26,
                     36,
                     5,
                     40,
                     15,
                     36},
        // Operands 3 and 4 of a text are its length and nothing: no frame.
        GeometryCase{
            "TextHasAPointOnly", {KindText, 10, 20, 5, 0}, 26, 36, 26, 36, 26, 36, 26, 36, 26, 36},
        GeometryCase{"PositionsWrapAtSixteenBits",
                     {KindLine, 32760, -32768, 32767, 0},
                     -32760,
                     -32752,
                     -32753,
                     16,
                     -32760,
                     -32752,
                     -32760,
                     -32752,
                     -32760,
                     -32752}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) { return info.param.name; });

}   // namespace
