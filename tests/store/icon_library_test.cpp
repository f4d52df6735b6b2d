// The icon library: creating, replacing, deleting and inserting icons, and
// what a save and load of the library does to them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/graphics/graphics.h"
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
constexpr ObjectRecord IconLine = {KindLine, 0, 0, 40, 0};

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
  EXPECT_EQ(Library(), (Records{{3, 2, 0, 0, 0},
                                Head,
                                StartColour,
                                StartLineStyle,
                                End,
                                {-5, 1, 0, 0, 0},
                                Head,
                                StartColour,
                                StartLineStyle,
                                LineB,
                                End}));
}

TEST_F(FreshStartUp, RecordInsideAnEarlierIconIsNeverTakenForAHeader) {
  Append(2, {LineA});
  CreateIcon(0, 7, 1);
  const Records first = Library();
  // The line's kind and x1 are (-1, 40), the keys of the new icon.
  ClearList(2);
  Append(2, {LineB});
  EXPECT_FALSE(CreateIcon(0, KindLine, 40));
  Records both = first;
  both.insert(both.end(), {{KindLine, 40, 0, 0, 0}, Head, LineB, End});
  EXPECT_EQ(Library(), both);
  ClearList(2);
  EXPECT_TRUE(InsertIcon(0, KindLine, 40));
  EXPECT_EQ(DrawingRecords(), (Records{Head, LineB}));
  EXPECT_TRUE(DeleteIcon(0, KindLine, 40));
  EXPECT_EQ(Library(), first);
  EXPECT_FALSE(DeleteIcon(0, KindLine, 40));
  EXPECT_FALSE(InsertIcon(0, KindLine, 40));
}

TEST_F(FreshStartUp, DeleteIconRemovesOneIconFromTheMiddle) {
  ClearList(2);
  Append(2, {LineB});
  CreateIcon(0, 1, 1);
  CreateIcon(0, 2, 2);
  CreateIcon(0, 3, 3);
  EXPECT_TRUE(DeleteIcon(0, 2, 2));
  EXPECT_EQ(Library(),
            (Records{{1, 1, 0, 0, 0}, Head, LineB, End, {3, 3, 0, 0, 0}, Head, LineB, End}));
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

// Keys that records of the first icon, (7, 1) made from the start-up
// records and LineA, or the library head carry: no search takes those
// records for headers, and an icon made with these keys is found by its
// header alone, also after a save and load of the library.
struct KeysCase {
  const char* name;
  int16_t identity, number;
};
void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

class IconKeysTest : public StoreFiles, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(IconKeysTest, OnlyTheIconsHeaderCarriesTheKeys) {
  const int16_t identity = GetParam().identity;
  const int16_t number = GetParam().number;
  Append(2, {LineA});
  CreateIcon(0, 7, 1);
  const Records first = Library();
  const Records drawing = ListRecords(2);

  EXPECT_FALSE(InsertIcon(0, identity, number));
  EXPECT_FALSE(DeleteIcon(0, identity, number));
  FreshDevice();
  DrawIconAt(0, 300, 200, identity, number);
  EXPECT_EQ(InkedPixels(), 0);
  EXPECT_EQ(Library(), first);
  EXPECT_EQ(ListRecords(2), drawing);

  ClearList(2);
  Append(2, {IconLine});
  EXPECT_FALSE(CreateIcon(0, identity, number));
  Records both = first;
  both.insert(both.end(), {{identity, number, 0, 0, 0}, Head, IconLine, End});
  EXPECT_EQ(Library(), both);
  FreshDevice();
  SetColor(15);
  DrawIconAt(0, 300, 200, identity, number);
  const std::vector<uint8_t> drawn = Screen();
  FreshDevice();
  SetColor(15);
  Line(300, 200, 340, 200);
  EXPECT_TRUE(Screen() == drawn);

  ASSERT_EQ(SaveList(0, Path("icons")), FileDone);
  ClearList(0);
  ASSERT_EQ(LoadList(0, Path("icons")), FileDone);
  EXPECT_EQ(Library(), both);
  ClearList(2);
  EXPECT_TRUE(InsertIcon(0, identity, number));
  EXPECT_EQ(DrawingRecords(), (Records{Head, IconLine}));
  EXPECT_TRUE(CreateIcon(0, identity, number));
  both.insert(both.end() - 3, Head);   // the inserted drawing holds a head copy
  EXPECT_EQ(Library(), both);
  EXPECT_TRUE(DeleteIcon(0, identity, number));
  EXPECT_EQ(Library(), first);
}

INSTANTIATE_TEST_SUITE_P(Keys, IconKeysTest,
                         ::testing::Values(KeysCase{"LibraryHeadAndHeadCopies", 0, 16000},
                                           KeysCase{"StartUpColour", KindColour, 15},
                                           KeysCase{"LineInsideTheIcon", KindLine, 40},
                                           KeysCase{"EndMarker", KindIconEnd, 0},
                                           KeysCase{"IdentityZero", 0, 0},
                                           KeysCase{"PositiveIdentity", 4, 2}),
                         [](const ::testing::TestParamInfo<KeysCase>& info) {
                           return info.param.name;
                         });

TEST_F(FreshStartUp, IconAfterOneWithoutAnEndIsPartOfIt) {
  // An icon runs to its first end marker: a header inside an icon that lost
  // its end marker is one of its records.
  Append(0, {{1, 1, 0, 0, 0}, Head, LineA, {2, 2, 0, 0, 0}, Head, LineB, End});
  EXPECT_FALSE(InsertIcon(0, 2, 2));
  EXPECT_TRUE(InsertIcon(0, 1, 1));
  EXPECT_EQ(DrawingRecords(), (Records{Head, LineA, {2, 2, 0, 0, 0}, Head, LineB}));
}

TEST_F(FreshStartUp, SearchTableFindsWhatTheSearchFindsForTheSameSteps) {
  // Icons of several lengths, a key used twice (the first counts), a
  // header whose identity is the end marker's kind, and a last icon with no
  // end: every key and every budget around each search's cost.
  Append(0, {{5, 1, 0, 0, 0},
             HeadRecord,
             {KindLine, 1, 2, 3, 4},
             {KindIconEnd, 0, 0, 0, 0},
             {5, 2, 0, 0, 0},
             {KindIconEnd, 0, 0, 0, 0},
             {5, 1, 0, 0, 0},
             HeadRecord,
             {KindIconEnd, 0, 0, 0, 0},
             {KindIconEnd, 3, 0, 0, 0},
             {KindBar, 0, 0, 1, 1},
             {KindIconEnd, 0, 0, 0, 0},
             {6, 7, 0, 0, 0},
             {KindLine, 0, 0, 0, 0}});
  const IconSearchTable table(ObjectLists[0]);
  const std::pair<int16_t, int16_t> keys[] = {{5, 1}, {5, 2}, {KindIconEnd, 3},
                                              {6, 7}, {9, 9}, {0, 0}};
  for (const auto& [identity, number] : keys) {
    for (int64_t budget = 0; budget <= 20; ++budget) {
      int64_t searched = budget, looked_up = budget;
      const ObjectNode* found = FindIconHeader(ObjectLists[0], identity, number, searched);
      EXPECT_EQ(table.Find(identity, number, looked_up), found)
          << identity << "/" << number << " " << budget;
      EXPECT_EQ(looked_up, searched) << identity << "/" << number << " " << budget;
    }
  }
}

TEST_F(StoreFiles, IconOfAnEmptyDrawingKeepsItsHeadCopyThroughASaveAndLoad) {
  ClearList(2);
  CreateIcon(0, -5, 1);
  EXPECT_EQ(Library(), (Records{{-5, 1, 0, 0, 0}, Head, End}));
  ASSERT_EQ(SaveList(0, Path("icons")), FileDone);
  ASSERT_EQ(LoadList(0, Path("icons")), FileDone);
  EXPECT_EQ(Library(), (Records{{-5, 1, 0, 0, 0}, Head, End}));
  Append(2, {LineA});
  EXPECT_TRUE(InsertIcon(0, -5, 1));
  EXPECT_EQ(DrawingRecords(), (Records{Head}));
}

TEST_F(StoreFiles, EveryIconSurvivesASaveAndLoad) {
  Append(2, {LineA});
  CreateIcon(0, -3, 1);
  ClearList(2);
  Append(2, {LineB});
  CreateIcon(0, 0, 1);
  CreateIcon(0, 4, 2);
  const Records library = ListRecords(0);
  ASSERT_EQ(SaveList(0, Path("icons")), FileDone);
  ClearList(0);
  ASSERT_EQ(LoadList(0, Path("icons")), FileDone);
  EXPECT_EQ(ListRecords(0), library);
  EXPECT_TRUE(InsertIcon(0, 0, 1));
  EXPECT_EQ(DrawingRecords(), (Records{Head, LineB}));
  EXPECT_TRUE(InsertIcon(0, 4, 2));
  EXPECT_EQ(DrawingRecords(), (Records{Head, LineB}));
  EXPECT_TRUE(InsertIcon(0, -3, 1));
  EXPECT_EQ(DrawingRecords(), (Records{Head, StartColour, StartLineStyle, LineA}));
}

}   // namespace
