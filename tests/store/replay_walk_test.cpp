// The replay walk's steps: the order in which a drawing with an icon in it
// is visited, what each step reports, and the drawing origin while inside
// the icon.
#include "store/replay_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/object_list.h"
#include "tests/store/store_fixture.h"

namespace {

struct SeenStep {
  ReplayStepKind kind;
  int icons;
  int16_t record_kind;   // of the record or reference; 0 for range starts and ends
  int16_t origin_x, origin_y;
  std::string text;
  IconSkipReason skip;   // IconMissing unless skipped
  bool stops_range;

  bool operator==(const SeenStep&) const = default;
};

void PrintTo(const SeenStep& s, std::ostream* out) {
  *out << "{kind " << int(s.kind) << ", icons " << s.icons << ", record " << s.record_kind
       << ", origin " << s.origin_x << "," << s.origin_y << ", text \"" << s.text << "\", skip "
       << int(s.skip) << (s.stops_range ? ", stops" : "") << "}";
}

std::vector<SeenStep> Walk(ReplayWalk& walk) {
  std::vector<SeenStep> seen;
  ReplayWalkStep step;
  while (NextReplayStep(walk, step)) {
    const bool has_record = step.Kind != StepRangeStart && step.Kind != StepRangeEnd;
    seen.push_back({step.Kind, step.Icons, has_record ? step.Record.Kind : int16_t{0},
                    DrawingOriginX, DrawingOriginY,
                    std::string(step.Text, static_cast<size_t>(step.TextLength)),
                    step.Kind == StepIconSkipped ? step.Skip : IconMissing, step.StopsRange});
  }
  return seen;
}

TEST_F(FreshStartUp, WalkVisitsTheRecordsAndEntersIconsAsTheReplayDoes) {
  // Icon 5/1 draws a line, refers to itself and to an icon that is missing.
  Append(0, {{5, 1, 0, 0, 0},
             {KindLine, 0, 0, 4, 4},
             {KindIconRef0, 1, 1, 5, 1},
             {KindIconRef0, 1, 1, 9, 9},
             {KindIconEnd, 0, 0, 0, 0},
             {6, 1, 0, 0, 0}});
  ClearList(DrawingListNumber);
  Append(DrawingListNumber, {{KindLine, 1, 2, 3, 4},
                             {KindIconRef0, 100, 50, 5, 1},
                             {KindText, 5, 5, 1, 0},
                             {KindTextChunk, 'o', 0, 0, 0},
                             {KindTextChunk, 0, 0, 0, 0},
                             {KindColour, 4, -100, 0, 0},
                             {KindIconEnd, 0, 0, 0, 0},
                             {KindLine, 0, 0, 9, 9}});
  ReplayWalk walk;
  StartReplayWalk(walk, DrawingList.Head, DrawingList.Tail);
  const std::vector<SeenStep> expected = {
      {StepRangeStart, 0, 0, 16, 16, "", IconMissing, false},
      {StepPassedOver, 0, KindHead, 16, 16, "", IconMissing, false},   // the head stands far out
      {StepRecord, 0, KindLine, 16, 16, "", IconMissing, false},
      {StepRecord, 0, KindIconRef0, 16, 16, "", IconMissing, false},
      {StepRangeStart, 1, 0, 100, 50, "", IconMissing, false},
      {StepRecord, 1, KindLine, 100, 50, "", IconMissing, false},
      {StepRecord, 1, KindIconRef0, 100, 50, "", IconMissing, false},
      {StepIconSkipped, 1, KindIconRef0, 100, 50, "", IconRecursion, false},
      {StepRecord, 1, KindIconRef0, 100, 50, "", IconMissing, false},
      {StepIconSkipped, 1, KindIconRef0, 100, 50, "", IconMissing, false},
      {StepRecord, 1, KindIconEnd, 100, 50, "", IconMissing, true},
      {StepRangeEnd, 1, 0, 16, 16, "", IconMissing, false},
      // Round(1 / 4) + 1 = 1 chunk: the closing chunk is met on its own.
      {StepRecord, 0, KindText, 16, 16, std::string("o\0\0\0", 4), IconMissing, false},
      {StepRecord, 0, KindTextChunk, 16, 16, "", IconMissing, false},
      {StepPassedOver, 0, KindColour, 16, 16, "", IconMissing, false},
      {StepRecord, 0, KindIconEnd, 16, 16, "", IconMissing, true},
      {StepRangeEnd, 0, 0, 16, 16, "", IconMissing, false},
  };
  EXPECT_EQ(Walk(walk), expected);
}

TEST_F(FreshStartUp, IconWalksStartFromAReferenceOrFromAHeader) {
  Append(0, {{5, 1, 0, 0, 0}, {KindLine, 0, 0, 4, 4}, {KindIconEnd, 0, 0, 0, 0}});
  ReplayWalk walk;
  StartIconWalk(walk, 0, 30, 40, 5, 1);
  std::vector<SeenStep> steps = Walk(walk);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].kind, StepRangeStart);
  EXPECT_EQ(steps[1].kind, StepRecord);
  EXPECT_EQ(steps[1].origin_x, 30);
  EXPECT_EQ(steps[3].kind, StepRangeEnd);
  EXPECT_EQ(DrawingOriginX, 16);

  // From its header the origin stays; the header itself counts as the icon
  // being drawn, so the icon cannot enter itself.
  StartIconBodyWalk(walk, ObjectLists[0], ObjectLists[0].Head->Next);
  steps = Walk(walk);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].icons, 1);
  EXPECT_EQ(steps[1].origin_x, 16);

  StartIconWalk(walk, 3, 30, 40, 5, 1);   // only lists 0 and 1 hold referenced icons
  EXPECT_TRUE(Walk(walk).empty());
  StartIconWalk(walk, 1, 30, 40, 5, 1);
  steps = Walk(walk);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, StepIconSkipped);
  EXPECT_EQ(steps[0].skip, IconMissing);
}

}   // namespace
