/*
 * Compares the change count, framebuffer generation and cursor state with the previous poll's and
 * counts the unbroken run of matches.
 */
#include "platform/idle_watch.h"

#include <limits>

void IdleNoteChange(IdleWatch& watch) { ++watch.changes; }

bool IdleMayRest(IdleWatch& watch, uint64_t generation, bool cursor_shown) {
  const bool quiet = watch.changes == watch.seen_changes && generation == watch.generation &&
                     cursor_shown == watch.cursor_shown;
  watch.seen_changes = watch.changes;
  watch.generation = generation;
  watch.cursor_shown = cursor_shown;
  if (!quiet) {
    watch.quiet_polls = 0;
  } else if (watch.quiet_polls < QuietPollsBeforeRest) {
    ++watch.quiet_polls;
  }
  return watch.quiet_polls >= QuietPollsBeforeRest;
}

double IdleButtonDueMs(IdleWatch& watch, double due_ms, double now_ms) {
  if (due_ms > now_ms) return due_ms;
  // A moment due at 100 and asked about at 105 gives 105 once, then infinity until a different
  // moment passes.
  if (due_ms == watch.passed_due_ms) return std::numeric_limits<double>::infinity();
  watch.passed_due_ms = due_ms;
  return now_ms;
}
