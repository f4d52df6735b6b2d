// When a window host may rest inside one of the program's polls.
//
// The program polls in tight loops (the mouse, the keyboard) and draws
// between its polls. A poll is quiet when nothing the program sees or shows
// changed since the poll before it: no input event or key taken, no new
// button word, no drawing, the cursor neither shown nor hidden. After
// QuietPollsBeforeRest quiet polls in a row the program is in a loop that
// waits for its answers to change, and they cannot change before the next
// input event or the next due moment (the end of a press latch's moment, a
// frame's present, the speaker's close): the host blocks until then, inside
// the poll. A resting program costs no CPU and no wake-ups, and each poll
// still answers what a busy poll at the same moment would have answered.
// The quiet polls before a rest leave the program room to finish what an
// answer started (its reads of the pointer, say, before it draws).
#pragma once

#include <cstdint>

constexpr int QuietPollsBeforeRest = 32;

struct IdleWatch {
  uint64_t changes = 0;        // IdleNoteChange calls
  uint64_t seen_changes = 0;   // at the last poll
  uint64_t generation = 0;     // FramebufferGeneration at the last poll
  bool cursor_shown = false;   // MouseCursorShown at the last poll
  int quiet_polls = 0;         // in a row, up to QuietPollsBeforeRest
  double passed_due_ms = -1;   // the last button moment's end woken for
};

// The host took an input event or a key, or a read reported another button
// word than the read before it.
void IdleNoteChange(IdleWatch& watch);

// Called at each poll once the waiting events are taken, with the
// framebuffer's generation and the cursor's visibility now; true when the
// host may rest until the next event or due moment.
bool IdleMayRest(IdleWatch& watch, uint64_t generation, bool cursor_shown);

// The moment a rest must end for the buttons' next change (the press
// latch's LatchNextChangeMs): due_ms itself while it lies ahead; once it has
// passed, now_ms for the first rest and infinity for the later ones. A
// moment's end changes the answer of the program's next button read, but a
// program that reads only the keyboard never makes that read: one wake-up
// after the moment is enough.
double IdleButtonDueMs(IdleWatch& watch, double due_ms, double now_ms);
