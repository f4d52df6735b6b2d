/*
 * Checks that a ring of key codes gives them back in the order they went in, and that a key of two
 * codes is stored whole or refused whole. Codes go in through KeyQueuePush, and TakeAll empties
 * the queue by asking KeyQueueWaiting before each take. The ring is not reset between rounds, so
 * each round starts where the last one left it.
 */
#include "platform/key_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> TakeAll(KeyQueue& queue) {
  std::vector<uint8_t> codes;
  while (KeyQueueWaiting(queue)) codes.push_back(KeyQueueTake(queue));
  return codes;
}

TEST(KeyQueueTest, CodesComeOutInOrderAcrossTheRingsEnd) {
  KeyQueue queue;
  EXPECT_FALSE(KeyQueueWaiting(queue));
  EXPECT_EQ(KeyQueueTake(queue), 0) << "nothing waiting";
  // Three rounds of 50 codes take the ring's start past its end twice.
  uint8_t next = 1;
  for (int round = 0; round < 3; ++round) {
    std::vector<uint8_t> pushed;
    for (int i = 0; i < 50; ++i, ++next) {
      ASSERT_TRUE(KeyQueuePush(queue, &next, 1));
      pushed.push_back(next);
    }
    EXPECT_EQ(TakeAll(queue), pushed) << "round " << round;
  }
}

TEST(KeyQueueTest, AKeyThatDoesNotFitIsDroppedWhole) {
  KeyQueue queue;
  const uint8_t x = 'x', y = 'y', z = 'z';
  const uint8_t up[2] = {0, 72};
  // This leaves a single place. The refused two-code push must not use it up, which the one-code
  // push after it shows.
  for (int i = 0; i < KeyQueueSize - 1; ++i) ASSERT_TRUE(KeyQueuePush(queue, &x, 1));
  EXPECT_FALSE(KeyQueuePush(queue, up, 2)) << "one place left: no room for 0 and its scan code";
  EXPECT_TRUE(KeyQueuePush(queue, &y, 1));
  EXPECT_FALSE(KeyQueuePush(queue, &z, 1));
  std::vector<uint8_t> codes = TakeAll(queue);
  ASSERT_EQ(codes.size(), static_cast<size_t>(KeyQueueSize));
  EXPECT_EQ(codes[KeyQueueSize - 2], 'x');
  EXPECT_EQ(codes[KeyQueueSize - 1], 'y');
  // Room again once taken.
  EXPECT_TRUE(KeyQueuePush(queue, up, 2));
  EXPECT_EQ(TakeAll(queue), (std::vector<uint8_t>{0, 72}));
}

}   // namespace
