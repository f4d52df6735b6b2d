// The icon library: creating, replacing, deleting and inserting icons, and
// what a save and load of the library does to them.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "devices/graph.h"
#include "store/icon_library.h"
#include "store/list_files.h"
#include "store/object_list.h"
#include "store/replay.h"
#include "tests/store/store_fixture.h"

namespace {

using Records = std::vector<ObjectRecord>;

constexpr ObjectRecord Head = {0, 16000, 16000, 0, 0};
constexpr ObjectRecord End = {KindIconEnd, 0, 0, 0, 0};
constexpr ObjectRecord LineA = {KindLine, 40, 50, 90, 70};
constexpr ObjectRecord LineB = {KindLine, 1, 2, 3, 4};

// The library records after its head.
Records Library() {
  const Records records = ListRecords(0);
  if (records.empty()) return {};
  return Records(records.begin() + 1, records.end());
}

TEST_F(FreshStartUp, CreateIconCopiesTheWholeDrawingBetweenHeaderAndEnd) {
  Append(2, {LineA});
  EXPECT_FALSE(CreateIcon(0, -5, 1));
  EXPECT_EQ(Library(), (Records{{-5, 1, 0, 0, 0}, Head, StartColour, StartLineStyle, LineA, End}));
  EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle, LineA})) << "the drawing stays";
}

TEST_F(FreshStartUp, CreatingTheSameIconTwiceReplacesItAtTheEnd) {
  EXPECT_FALSE(CreateIcon(0, -5, 1));
  EXPECT_FALSE(CreateIcon(0, 3, 2));
  Append(2, {LineB});
  EXPECT_TRUE(CreateIcon(0, -5, 1));
  EXPECT_EQ(Library(), (Records{{3, 2, 0, 0, 0}, Head, StartColour, StartLineStyle, End,
                                {-5, 1, 0, 0, 0}, Head, StartColour, StartLineStyle, LineB, End}));
}

TEST_F(FreshStartUp, KeysMatchingARecordInsideAnEarlierIconCutThatIcon) {
  Append(2, {LineA});
  CreateIcon(0, 7, 1);
  // The line's kind and x1 are (-1, 40): taken for a header.
  EXPECT_TRUE(CreateIcon(0, KindLine, 40));
  EXPECT_EQ(Library(), (Records{{7, 1, 0, 0, 0}, Head, StartColour, StartLineStyle,
                                {KindLine, 40, 0, 0, 0}, Head, StartColour, StartLineStyle, LineA, End}));
}

TEST_F(FreshStartUp, DeleteIconRemovesOneIconFromTheMiddle) {
  ClearList(2);
  Append(2, {LineB});
  CreateIcon(0, 1, 1);
  CreateIcon(0, 2, 2);
  CreateIcon(0, 3, 3);
  EXPECT_TRUE(DeleteIcon(0, 2, 2));
  EXPECT_EQ(Library(), (Records{{1, 1, 0, 0, 0}, Head, LineB, End, {3, 3, 0, 0, 0}, Head, LineB, End}));
  EXPECT_FALSE(DeleteIcon(0, 2, 2));
  EXPECT_FALSE(DeleteIcon(1, 1, 1)) << "an empty library";
}

TEST_F(FreshStartUp, InsertIconReplacesTheDrawingByTheIcon) {
  Append(2, {LineA});
  CreateIcon(0, -5, 1);
  ClearList(2);
  Append(2, {LineB});
  EXPECT_TRUE(InsertIcon(0, -5, 1));
  EXPECT_EQ(DrawingRecords(), (Records{Head, StartColour, StartLineStyle, LineA}));
  EXPECT_EQ(Library().size(), 6u) << "the library stays";
}

TEST_F(FreshStartUp, InsertingAMissingIconChangesNothing) {
  Append(2, {LineA});
  CreateIcon(0, -5, 1);
  Append(2, {LineB});
  const Records library = ListRecords(0);
  const Records drawing = ListRecords(2);
  // (0, 0) is what an empty dialog gives: neither the library head nor the
  // copies of the drawing head inside the icons match it.
  const std::pair<int16_t, int16_t> missing[] = {{-5, 2}, {5, 1}, {0, 0}};
  for (const auto& [identity, number] : missing) {
    EXPECT_FALSE(InsertIcon(0, identity, number)) << identity << ", " << number;
    EXPECT_EQ(ListRecords(0), library);
    EXPECT_EQ(ListRecords(2), drawing);
  }
}

TEST_F(FreshStartUp, OnlyLibraryListsTakeIcons) {
  for (int list : {-1, 2, 5}) EXPECT_FALSE(CreateIcon(list, -5, 1)) << list;
  EXPECT_EQ(DrawingRecords().size(), 2u);
  ASSERT_FALSE(CreateIcon(4, -5, 1));
  EXPECT_EQ(Library().size(), 0u);
  EXPECT_EQ(ListRecords(4).size(), 6u);
  const Records drawing = ListRecords(2);
  EXPECT_FALSE(InsertIcon(4, -5, 1)) << "inserting reads lists 0, 1 and 3 only";
  EXPECT_FALSE(InsertIcon(2, 0, 16000));
  EXPECT_EQ(ListRecords(2), drawing);
}

TEST_F(FreshStartUp, HeaderAtTheTailInsertsAnEmptyDrawing) {
  Append(1, {{-9, 9, 0, 0, 0}});
  EXPECT_TRUE(InsertIcon(1, -9, 9));
  EXPECT_TRUE(DrawingRecords().empty());
}

TEST_F(FreshStartUp, DeleteIconRunningToTheTailWithoutAnEndFreesUpToTheTail) {
  // The last icon lost its end marker, as a file cut short may leave it.
  Append(0, {{1, 1, 0, 0, 0}, Head, LineA, End, {2, 2, 0, 0, 0}, Head, LineB});
  EXPECT_TRUE(DeleteIcon(0, 2, 2));
  EXPECT_EQ(Library(), (Records{{1, 1, 0, 0, 0}, Head, LineA, End}));   // also checks the tail
  EXPECT_EQ(ObjectLists[0].Tail, NodeAt(0, 4));
  CreateIcon(0, 3, 3);
  EXPECT_EQ(Library().size(), 4u + 1 + 3 + 1) << "the next icon goes after the old end marker";
}

// The keys of a library head, (0, 16000), which every icon's copy of the
// DrawingList head carries too. InsertIcon and DrawIconAt compare the library
// head itself and so take the run after it, from the first icon's header up
// to its end marker, for an icon; DeleteIcon starts after the library head
// and so cuts the first icon from its head copy on.
struct HeadKeysCase {
  const char* name;
  std::function<bool()> run;
  bool result;
  Records library;               // after the library head
  Records drawing;               // after the DrawingList head
  std::function<void()> direct;  // what the run draws on a fresh device
};
void PrintTo(const HeadKeysCase& c, std::ostream* out) { *out << c.name; }

// The first icon's header doubles as a colour record (identity -50, number
// 4): replayed, it draws the icon's line in colour 4 instead of 15.
constexpr ObjectRecord FirstHeader = {KindColour, 4, 0, 0, 0};
constexpr ObjectRecord IconLine = {KindLine, 0, 0, 40, 0};
const Records HeadKeysLibrary = {FirstHeader, Head, IconLine, End, {9, 9, 0, 0, 0}, Head, LineB, End};

class HeadKeysTest : public FreshStartUp, public ::testing::WithParamInterface<HeadKeysCase> {};

TEST_P(HeadKeysTest, LibraryHeadTakesPartInTheSearchesThatCompareIt) {
  const HeadKeysCase& c = GetParam();
  Append(0, HeadKeysLibrary);
  FreshDevice();
  SetColor(15);
  EXPECT_EQ(c.run(), c.result);
  const std::vector<uint8_t> drawn = Screen();
  EXPECT_EQ(Library(), c.library);
  EXPECT_EQ(DrawingRecords(), c.drawing);
  FreshDevice();
  SetColor(15);
  c.direct();
  EXPECT_TRUE(Screen() == drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, HeadKeysTest,
    ::testing::Values(
        HeadKeysCase{"InsertIconCopiesTheFirstIconWithItsHeader", [] { return InsertIcon(0, 0, 16000); },
                     true, HeadKeysLibrary, {FirstHeader, Head, IconLine}, [] {}},
        HeadKeysCase{"DrawIconAtReplaysFromTheFirstIconsHeader",
                     [] { DrawIconAt(0, 300, 200, 0, 16000); return true; }, true, HeadKeysLibrary,
                     {StartColour, StartLineStyle}, [] { SetColor(4); Line(300, 200, 340, 200); }},
        HeadKeysCase{"DeleteIconCutsTheFirstIconFromItsHeadCopy", [] { return DeleteIcon(0, 0, 16000); },
                     true, {FirstHeader, {9, 9, 0, 0, 0}, Head, LineB, End}, {StartColour, StartLineStyle},
                     [] {}}),
    [](const ::testing::TestParamInfo<HeadKeysCase>& info) { return info.param.name; });

TEST_F(StoreFiles, IconOfAnEmptyDrawingHoldsNothingAfterASaveAndLoad) {
  ClearList(2);
  CreateIcon(0, -5, 1);
  EXPECT_EQ(Library(), (Records{{-5, 1, 0, 0, 0}, Head, End}));
  ASSERT_EQ(SaveList(0, Path("icons")), FileDone);
  ASSERT_EQ(LoadList(0, Path("icons")), FileDone);
  EXPECT_EQ(Library(), (Records{{-5, 1, 0, 0, 0}, End}));
  Append(2, {LineA});
  EXPECT_TRUE(InsertIcon(0, -5, 1));
  EXPECT_TRUE(DrawingRecords().empty());
}

TEST_F(StoreFiles, IconWithIdentityZeroOrMoreIsLostByASaveAndLoad) {
  Append(2, {LineA});
  CreateIcon(0, -3, 1);
  ClearList(2);
  Append(2, {LineB});
  CreateIcon(0, 0, 1);
  CreateIcon(0, 4, 2);
  ASSERT_EQ(SaveList(0, Path("icons")), FileDone);
  ASSERT_EQ(LoadList(0, Path("icons")), FileDone);
  EXPECT_EQ(Library(), (Records{{-3, 1, 0, 0, 0}, StartColour, StartLineStyle, LineA, End,
                                LineB, End, LineB, End}));
  EXPECT_FALSE(InsertIcon(0, 0, 1));
  EXPECT_FALSE(InsertIcon(0, 4, 2));
  EXPECT_TRUE(InsertIcon(0, -3, 1));
  EXPECT_EQ(DrawingRecords(), (Records{StartColour, StartLineStyle, LineA}));
}

}  // namespace
