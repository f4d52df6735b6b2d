/*
 * Runs a PressLatch through short stories of presses, releases and timed reads, and checks the
 * button word that each read returns. Each story gets a fresh latch and its steps run in order, so
 * a read depends on the steps before it. Presses and releases carry no time, so a button's moment
 * can start only at a read.
 */
#include "platform/press_latch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One step of a button's story: its press or release event, or a read at a
// time that must see the given word.
struct Step {
  enum Kind { Press, Release, Read } kind;
  int button_or_ms;   // the button index of an event, the time of a read
  // Events leave this at 0; the loop compares it only for reads.
  uint16_t word = 0;  // what a read must see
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
  // A moment includes its start but not its end: a click first seen at 20000 is still down at
  // 20000 + Click - 1 and up at 20000 + Click.
  const Story stories[] = {
      {"a quick click is down for every read within the moment, then up, however long no "
       "read came: a later loop must not take it again",
       {Down(1), Up(1), Read(1000, 2), Read(1001, 2), Read(1000 + Click / 2, 2),
        Read(11000, 0)}},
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
       {Down(0), Down(1), Read(1000, 3), Up(0), Up(1), Down(2), Read(2000, 4), Down(3),
        Down(-1), Up(2), Read(3000, 0)}},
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

}  // namespace
