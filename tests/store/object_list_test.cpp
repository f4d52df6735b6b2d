// Records, nodes and lists: start-up, RecordObject's origin arithmetic and
// text chunks, ClearList, and the heap running out.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "start_up/start_up.h"
#include "store/object_list.h"
#include "store/replay.h"
#include "tests/store/store_fixture.h"

namespace {

// Calls SetUpStore without StartUp, so the lists hold nothing but their head nodes and no start-up
// record has been added to the drawing yet.
TEST(SetUpStoreTest, CreatesFiveEmptyListsAndClearsTheSelection) {
  SetUpStore();
  for (int n = 0; n < ListCount; ++n) {
    // An assertion, because the next two lines read through Head and a null one would crash the
    // test.
    ASSERT_NE(ObjectLists[n].Head, nullptr);
    EXPECT_EQ(ObjectLists[n].Tail, ObjectLists[n].Head) << "list " << n;
    // A head is a real node with a record of its own. Its 16000 is the first operand value the
    // replay refuses, as ReplayRangeLimitTest shows.
    EXPECT_EQ(ObjectLists[n].Head->Record, (ObjectRecord{0, 16000, 16000, 0, 0})) << "list " << n;
  }
  // Compares addresses: DrawingList has to be list 2 itself, since a copy would keep its own Head
  // and Tail. Tests rely on this when they call Append, ClearList or NodeAt with 2.
  EXPECT_EQ(&DrawingList, &ObjectLists[2]);
  EXPECT_EQ(SelectedNode, DrawingList.Head);
  EXPECT_EQ(MarkedNode, DrawingList.Head);
}

TEST(SetUpStoreTest, RunningAgainEmptiesEveryListAndResetsTheReplayState) {
  StartUp();
  Append(0, {{-5, 1, 0, 0, 0}, {KindLine, 1, 2, 3, 4}, {KindIconEnd, 0, 0, 0, 0}});
  Append(3, {{KindBar, 1, 2, 3, 4}});
  ReplayState = {7, 7, 7, 7, 7, 7, 7, 7};
  // NodeAt counts from the head as 0, so this is the first start-up record. SetUpStore frees that
  // node, and a selection left on it would dangle.
  SelectedNode = NodeAt(2, 1);

  SetUpStore();   // LeakSanitizer reports the nodes above if they are not freed
  // ListRecords counts the head too, so an empty list has size 1; DrawingRecords leaves the head
  // out.
  for (int n = 0; n < ListCount; ++n) EXPECT_EQ(ListRecords(n).size(), 1u) << "list " << n;
  EXPECT_EQ(SelectedNode, DrawingList.Head);
  const ReplayStateRecord start = ReplayStartState;
  EXPECT_EQ(ReplayState.Colour, start.Colour);
  EXPECT_EQ(ReplayState.FillPattern, start.FillPattern);
  EXPECT_EQ(ReplayState.LineStyle, start.LineStyle);
  EXPECT_EQ(ReplayState.Thickness, start.Thickness);
  EXPECT_EQ(ReplayState.Font, start.Font);
  EXPECT_EQ(ReplayState.CharSize, start.CharSize);
  EXPECT_EQ(ReplayState.PenX, 0);
  EXPECT_EQ(ReplayState.PenY, 0);
}

// These two records open the drawing in the tests built on FreshStartUp, which is why the first
// record a test adds there is NodeAt(2, 3).
TEST_F(FreshStartUp, StartUpRecordsTheColourAndTheLineStyle) {
  EXPECT_EQ(DrawingRecords(), (std::vector<ObjectRecord>{StartColour, StartLineStyle}));
}

struct RecordCase {
  const char* name;
  int16_t origin_x, origin_y;
  ObjectRecord call;   // the kind and a1..a4 passed to RecordObject
  ObjectRecord stored;
};
// GoogleTest finds this overload by the argument's type and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class RecordObjectTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordObjectTest, StoresPositionsRelativeToTheOrigin) {
  const RecordCase& c = GetParam();
  StartUp();
  // Set after StartUp, so that nothing start-up assigns can replace the origin of the case.
  DrawingOriginX = c.origin_x;
  DrawingOriginY = c.origin_y;
  RecordObject(c.call.Kind, c.call.Operand1, c.call.Operand2, c.call.Operand3, c.call.Operand4);
  EXPECT_EQ(DrawingRecords(), (std::vector<ObjectRecord>{StartColour, StartLineStyle, c.stored}));
  // The vector above comes from walking the list; this checks that the tail pointer moved along
  // with it.
  EXPECT_EQ(DrawingList.Tail->Record, c.stored);
}

// Kinds from -49 upwards have the origin subtracted from operands 1 and 2, and the line from
// operands 3 and 4 as well: 20 - 16 = 4 and 120 - 16 = 104. Sizes and a border colour stay as
// passed. The subtraction wraps at 16 bits: -32768 - 16 gives 32752, and 32760 + 16 gives -32760.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordObjectTest,
    ::testing::Values(
        RecordCase{"LineBothEnds", 16, 16, {-1, 20, 30, 120, 130}, {-1, 4, 14, 104, 114}},
        RecordCase{"ColourUnchanged", 16, 16, {-50, 15, 0, 0, 0}, {-50, 15, 0, 0, 0}},
        RecordCase{"FloodFillBorderUnchanged", 16, 16, {-11, 10, 10, 4, 0}, {-11, -6, -6, 4, 0}},
        RecordCase{"RectangleSizeUnchanged", 16, 16, {-4, 100, 50, 20, -30}, {-4, 84, 34, 20, -30}},
        RecordCase{"KindMinus49IsGeometric", 16, 16, {-49, 16, 16, 16, 16}, {-49, 0, 0, 16, 16}},
        RecordCase{"PositiveKindIsGeometric", 16, 16, {7, 16, 16, 16, 16}, {7, 0, 0, 16, 16}},
        RecordCase{"KindMinus50IsNot", 16, 16, {-50, 16, 16, 16, 16}, {-50, 16, 16, 16, 16}},
        RecordCase{"IconReferenceUnchanged", 16, 16, {-61, 200, 100, 5, 1}, {-61, 200, 100, 5, 1}},
        RecordCase{"WrapsBelow", 16, 16, {-1, -32768, -32760, 0, 0}, {-1, 32752, 32760, -16, -16}},
        RecordCase{"WrapsAbove", -16, -16, {-1, 32760, 32767, 0, 0}, {-1, -32760, -32753, 16, 16}}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

struct TextCase {
  const char* name;
  std::string text;
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class RecordTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RecordTextTest, AppendsTheTextRecordAndItsChunks) {
  const std::string& text = GetParam().text;
  StartUp();
  // The 123 and 456 must not reach the record: a text stores its length in operand 3 and zero in
  // operand 4.
  RecordObject(KindText, 66, 76, 123, 456, text);
  const std::vector<ObjectRecord> drawing = DrawingRecords();
  const int n = static_cast<int>(text.size());
  // Characters go four to a chunk, rounded up, and one chunk of zeros follows. Five characters
  // give (5 + 3) / 4 + 1 = 3 chunks, the empty text gives 1.
  const size_t chunks = (n + 3) / 4 + 1;
  ASSERT_EQ(drawing.size(), 2 + 1 + chunks);
  EXPECT_EQ(drawing[2], (ObjectRecord{KindText, 50, 60, static_cast<int16_t>(n), 0}));
  std::string collected;
  for (size_t i = 3; i < drawing.size(); ++i) {
    const ObjectRecord& chunk = drawing[i];
    EXPECT_EQ(chunk.Kind, KindTextChunk);
    for (int16_t code : {chunk.Operand1, chunk.Operand2, chunk.Operand3, chunk.Operand4}) {
      // Codes are stored unsigned: the byte 0xFF must come out as 255, not as -1, although the
      // operands are signed words.
      EXPECT_GE(code, 0);
      EXPECT_LE(code, 255);
      collected.push_back(static_cast<char>(code));
    }
  }
  EXPECT_EQ(collected.substr(0, n), text);
  EXPECT_EQ(collected.substr(n), std::string(collected.size() - n, '\0'))
      << "padding and end chunk";
  // "abcde" fills three chunks, twelve codes, of which seven are zero: three of padding and four
  // of the end chunk.
  EXPECT_GE(collected.size() - n, 4u) << "the last chunk is all zero";
  EXPECT_EQ(DrawingList.Tail->Record, (ObjectRecord{KindTextChunk, 0, 0, 0, 0}));
}

// Even places run upwards from 32 and odd places downwards from 254, so both halves of the byte
// range occur. For n = 255 the lowest code is 2 (at i = 253), so no character can be mistaken for
// zero padding.
std::string Characters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(i % 2 ? 255 - i : 32 + i % 90));
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, RecordTextTest,
    ::testing::Values(TextCase{"Empty", ""}, TextCase{"Four", "abcd"}, TextCase{"Five", "abcde"},
                      TextCase{"HighBytes", "\xff\x80\x01"}, TextCase{"Max255", Characters(255)}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Writes the kinds as plain numbers, which pins the stored values -10 and -55 where the test above
// would follow a changed constant. The position is 30 - 16 = 14 and 40 - 16 = 24.
TEST_F(FreshStartUp, FiveCharacterTextGivesTheChunksOfTheExample) {
  RecordObject(KindText, 30, 40, 0, 0, "ABCDE");
  EXPECT_EQ(DrawingRecords(), (std::vector<ObjectRecord>{StartColour,
                                                         StartLineStyle,
                                                         {-10, 14, 24, 5, 0},
                                                         {-55, 'A', 'B', 'C', 'D'},
                                                         {-55, 'E', 0, 0, 0},
                                                         {-55, 0, 0, 0, 0}}));
}

TEST_F(FreshStartUp, TextLongerThan255IsCutTo255) {
  RecordObject(KindText, 16, 16, 0, 0, std::string(300, 'x'));
  const std::vector<ObjectRecord> drawing = DrawingRecords();
  EXPECT_EQ(drawing[2].Operand3, 255);
  // Two start-up records, the text record, 64 chunks for 255 characters (the last one holding
  // three) and the end chunk.
  EXPECT_EQ(drawing.size(), 2u + 1u + 64u + 1u);
}

TEST_F(FreshStartUp, ClearListEmptiesOnlyThatList) {
  Append(0, {{-5, 1, 0, 0, 0}, {KindIconEnd, 0, 0, 0, 0}});
  RecordObject(KindLine, 1, 2, 3, 4);
  ClearList(2);
  EXPECT_TRUE(DrawingRecords().empty());
  // The tail has to return to the head. If it stayed on a freed node, the append further down
  // would write through it.
  EXPECT_EQ(DrawingList.Tail, DrawingList.Head);
  EXPECT_EQ(ListRecords(0).size(), 3u);

  ClearList(2);   // an empty list stays empty
  EXPECT_TRUE(DrawingRecords().empty());
  RecordObject(KindLine, 1, 2, 3, 4);   // and appends normally afterwards
  EXPECT_EQ(DrawingRecords().size(), 1u);
}

TEST_F(FreshStartUp, ClearListOfNoListChangesNothing) {
  for (int n : {-1, 5, 1000}) ClearList(n);
  // List 2 keeps its head and the two start-up records; the other lists have only their heads.
  for (int n = 0; n < ListCount; ++n) EXPECT_EQ(ListRecords(n).size(), n == 2 ? 3u : 1u);
}

#if !defined(__SANITIZE_ADDRESS__)
// The address-space limit makes the heap run out for real; AddressSanitizer
// reserves far more address space than any such limit allows.
void ExhaustTheHeap() {
  // A death test matches its pattern against the child's standard error, so standard output is
  // pointed there.
  dup2(STDERR_FILENO, STDOUT_FILENO);   // the report goes to stdout
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  // The first field of statm is the current size in pages. The limit adds 64 MiB to it, so the
  // child can carry on for a while but soon runs out. If the size could not be read, pages is 0
  // and the limit is 64 MiB alone.
  const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64 << 20);
  const rlimit address_space = {limit, limit};
  setrlimit(RLIMIT_AS, &address_space);
  // The loop has no exit of its own; the process has to end inside RecordObject when a node cannot
  // be allocated.
  for (;;) RecordObject(KindLine, 1, 2, 3, 4);
}

TEST(StoreDeathTest, ExhaustedHeapEndsWithRuntimeError203) {
  // In this style the child starts the test program afresh and runs this test from its beginning,
  // StartUp included. The limit and the redirected output stay in the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  StartUp();
  EXPECT_EXIT(ExhaustTheHeap(), ::testing::ExitedWithCode(203), "Runtime error 203");
}
#endif

}   // namespace
