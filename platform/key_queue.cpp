/*
 * A ring buffer whose write position is derived from head and count, so only a take moves head.
 */
#include "platform/key_queue.h"

bool KeyQueuePush(KeyQueue& queue, const uint8_t* codes, int count) {
  if (count < 0 || queue.count > KeyQueueSize - count) return false;
  for (int i = 0; i < count; ++i) {
    // With head 62 and count 3 the next code goes to index 1.
    queue.codes[(queue.head + queue.count) % KeyQueueSize] = codes[i];
    ++queue.count;
  }
  return true;
}

bool KeyQueueWaiting(const KeyQueue& queue) { return queue.count > 0; }

uint8_t KeyQueueTake(KeyQueue& queue) {
  if (queue.count == 0) return 0;
  uint8_t code = queue.codes[queue.head];
  queue.head = (queue.head + 1) % KeyQueueSize;
  --queue.count;
  return code;
}
