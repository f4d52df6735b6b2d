#include "platform/press_latch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One step of a button's story: its press or release event, or a read at a
// time that must see the given word.
struct Step {
  enum Kind { Press, Release, Read } kind;
  int button_or_ms;    // the button index of an event, the time of a read
  uint16_t word = 0;   // what a read must see
};

Step Down(int button) { return {Step::Press, button}; }
Step Up(int button) { return {Step::Release, button}; }
Step Read(int ms, uint16_t word) { return {Step::Read, ms, word}; }

// The stories need a value from 41 to 200. The second press has to fall within the moment begun at
// 0 although the next read is at 40, and the held button first read at 500 has to be up at 700.
constexpr int Click = static_cast<int>(MinimumClickMs);

struct Story {
  const char* name;
  std::vector<Step> steps;
};

TEST(PressLatchTest, ReadsSeeEachPressForAMomentFromTheFirstReadThatSeesIt) {
  const Story stories[] = {
      {"a quick click is down for every read within the moment, then up, however long no "
       "read came: a later loop must not take it again",
       {Down(1), Up(1), Read(1000, 2), Read(1001, 2), Read(1000 + Click / 2, 2), Read(11000, 0)}},
      {"a click no read has seen is reported, however late, for the moment from the first "
       "read that sees it",
       {Down(0), Up(0), Read(20000, 1), Read(20000 + Click - 1, 1), Read(20000 + Click, 0)}},
      {"a quick click read once is not reported again by a read after a pause",
       {Down(0), Up(0), Read(100, 1), Read(5000, 0), Read(5001, 0)}},
      {"a second press within the first one's moment starts a moment of its own",
       {Down(0), Up(0), Read(0, 1), Down(0), Up(0), Read(40, 1), Read(40 + Click - 1, 1),
        Read(40 + Click, 0)}},
      {"a held button is down until its release, and up at the first read after it",
       {Down(0), Read(500, 1), Read(600, 1), Up(0), Read(700, 0)}},
      {"a button released within the moment stays down to its end",
       {Down(0), Read(0, 1), Read(10, 1), Up(0), Read(20, 1), Read(Click, 0)}},
      {"the buttons are the word's bits 1, 2 and 4; other indices are ignored",
       {Down(0), Down(1), Read(1000, 3), Up(0), Up(1), Down(2), Read(2000, 4), Down(3), Down(-1),
        Up(2), Read(3000, 0)}},
  };
  for (const Story& story : stories) {
    PressLatch latch;
    for (size_t i = 0; i < story.steps.size(); ++i) {
      const Step& step = story.steps[i];
      switch (step.kind) {
        case Step::Press: LatchPress(latch, step.button_or_ms); break;
        case Step::Release: LatchRelease(latch, step.button_or_ms); break;
        case Step::Read:
          EXPECT_EQ(LatchRead(latch, step.button_or_ms), step.word)
              << story.name << ": step " << i << ", the read at " << step.button_or_ms;
          break;
      }
    }
  }
}

// A host that rests until LatchNextChangeMs misses nothing: with no event
// after the last read, reads up to just before that moment see the word the
// last read saw, and a read at it sees another; with no such moment, reads
// see the same word however late.
TEST(PressLatchTest, NextChangeIsTheFirstMomentAReadSeesAnotherWord) {
  const Story stories[] = {
      {"a quick click read once", {Down(0), Up(0), Read(100, 1)}},
      {"a quick click read again within its moment", {Down(1), Up(1), Read(100, 2), Read(130, 2)}},
      {"a click released after its first read", {Down(0), Read(100, 1), Up(0), Read(110, 1)}},
      {"a held button, its moment over or not", {Down(0), Read(100, 1)}},
      {"a held button released after its moment",
       {Down(0), Read(100, 1), Read(200, 1), Up(0), Read(210, 0)}},
      {"two clicks, the later read first",
       {Down(0), Up(0), Read(100, 1), Down(1), Up(1), Read(120, 3)}},
      {"a released button's moment over", {Down(0), Up(0), Read(100, 1), Read(100 + Click, 0)}},
      {"nothing pressed", {Read(100, 0)}},
  };
  for (const Story& story : stories) {
    PressLatch latch;
    double last_ms = 0;
    uint16_t last_word = 0;
    for (const Step& step : story.steps) {
      if (step.kind == Step::Press) LatchPress(latch, step.button_or_ms);
      if (step.kind == Step::Release) LatchRelease(latch, step.button_or_ms);
      if (step.kind == Step::Read) {
        last_ms = step.button_or_ms;
        last_word = LatchRead(latch, last_ms);
      }
    }
    const double next = LatchNextChangeMs(latch);
    // Each read on a copy, so that one does not count as seen for the next.
    auto read_at = [&](double ms) {
      PressLatch copy = latch;
      return LatchRead(copy, ms);
    };
    if (std::isinf(next)) {
      for (double ms : {last_ms, last_ms + Click, last_ms + 100000}) {
        EXPECT_EQ(read_at(ms), last_word) << story.name << ": a read at " << ms;
      }
      continue;
    }
    EXPECT_GE(next, last_ms) << story.name;
    EXPECT_EQ(read_at(next - 0.5), last_word) << story.name << ": just before " << next;
    EXPECT_NE(read_at(next), last_word) << story.name << ": at " << next;
  }
}

}   // namespace
