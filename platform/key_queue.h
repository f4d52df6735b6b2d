// The keyboard's queue of character codes between a window host's key
// events and the program's reads: first in, first out, with room for
// KeyQueueSize codes.
#pragma once

#include <cstdint>

// As the PC's keyboard buffer, but roomier; keys beyond it are dropped.
constexpr int KeyQueueSize = 64;

struct KeyQueue {
  uint8_t codes[KeyQueueSize];
  int head = 0;
  int count = 0;
};

// Appends the count codes of one key, all of them or, when they do not all
// fit, none (never half of a 0 and its scan code); true when appended.
bool KeyQueuePush(KeyQueue& queue, const uint8_t* codes, int count);

bool KeyQueueWaiting(const KeyQueue& queue);

// The oldest code, taken from the queue; 0 when none is waiting.
uint8_t KeyQueueTake(KeyQueue& queue);
