#include "platform/idle_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// What the host passes at each poll.
struct Seen {
  uint64_t generation = 7;
  bool cursor_shown = true;
};

// Polls until the watch lets the host rest; how many polls that took, or
// -1 after far more than it should.
int PollsToRest(IdleWatch& watch, const Seen& seen) {
  for (int polls = 1; polls <= 10 * QuietPollsBeforeRest; ++polls) {
    if (IdleMayRest(watch, seen.generation, seen.cursor_shown)) return polls;
  }
  return -1;
}

TEST(IdleWatchTest, RestsAfterQuietPollsInARowAndEachChangeStartsTheCountAgain) {
  struct Change {
    const char* what;
    std::function<void(IdleWatch&, Seen&)> make;
  };
  const Change changes[] = {
      {"an event or key taken, a new button word", [](IdleWatch& w, Seen&) { IdleNoteChange(w); }},
      {"two of them between two polls",
       [](IdleWatch& w, Seen&) {
         IdleNoteChange(w);
         IdleNoteChange(w);
       }},
      {"a drawing", [](IdleWatch&, Seen& s) { ++s.generation; }},
      {"the cursor hidden", [](IdleWatch&, Seen& s) { s.cursor_shown = false; }},
  };
  for (const Change& change : changes) {
    IdleWatch watch;
    Seen seen;
    // The first poll sees the state afresh; then the quiet polls.
    EXPECT_EQ(PollsToRest(watch, seen), QuietPollsBeforeRest + 1) << change.what;
    EXPECT_TRUE(IdleMayRest(watch, seen.generation, seen.cursor_shown))
        << change.what << ": a program still waiting lets the host rest at every poll";
    change.make(watch, seen);
    EXPECT_EQ(PollsToRest(watch, seen), QuietPollsBeforeRest + 1)
        << change.what << ": the poll that sees it is busy, then the quiet ones again";
  }
}

TEST(IdleWatchTest, AChangeWithinTheQuietPollsPutsTheRestOff) {
  IdleWatch watch;
  const Seen seen;
  for (int i = 0; i < QuietPollsBeforeRest; ++i) IdleMayRest(watch, seen.generation, true);
  IdleNoteChange(watch);
  EXPECT_FALSE(IdleMayRest(watch, seen.generation, true));
  EXPECT_EQ(PollsToRest(watch, seen), QuietPollsBeforeRest);
}

TEST(IdleWatchTest, AButtonMomentEndIsWokenForUntilItPassesThenOnce) {
  IdleWatch watch;
  const double inf = std::numeric_limits<double>::infinity();
  struct Rest {
    double due_ms, now_ms, ends_ms;
  };
  const Rest rests[] = {
      {1060, 1000, 1060},                       // ahead: the rest ends at it
      {1060, 1059, 1060}, {1060, 1061, 1061},   // passed: the next rest ends at once...
      {1060, 1070, inf},                        // ...and later ones wait for an event
      {1060, 5000, inf},  {inf, 5000, inf},     // nothing due
      {5100, 5060, 5100},                       // the next press's moment
      {5100, 5100, 5100},                       // reached: at once, once
      {5100, 5101, inf},
  };
  for (const Rest& r : rests) {
    EXPECT_EQ(IdleButtonDueMs(watch, r.due_ms, r.now_ms), r.ends_ms)
        << "due " << r.due_ms << ", now " << r.now_ms;
  }
}

}   // namespace
