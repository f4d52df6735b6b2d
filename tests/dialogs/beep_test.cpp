/*
 * Runs Beep against the script host, which records tones and delays, and compares the result with
 * sound on and off.
 */
#include "dialogs/beep.h"

#include <gtest/gtest.h>

#include "platform/script/script_host.h"
#include "program/drawing_settings.h"

namespace {

TEST(BeepTest, TwentyRisingTonesOfTwoMilliseconds) {
  ScriptReset();
  DrawingSettings.SoundOn = true;
  Beep();
  const std::vector<ScriptTone>& tones = ScriptTones();
  ASSERT_EQ(tones.size(), 20u);
  for (size_t i = 0; i < tones.size(); ++i) {
    // Tone 0 is 400 Hz and tone 19, the last, is 400 + 190 = 590 Hz.
    EXPECT_EQ(tones[i].hz, 400 + 10 * i) << "tone " << i;
    EXPECT_EQ(tones[i].ms, 2u) << "tone " << i;
  }
  EXPECT_EQ(ScriptDelayMs(), 40u) << "no delay while silent";
}

TEST(BeepTest, SilentAndInstantWithoutSound) {
  ScriptReset();
  DrawingSettings.SoundOn = false;
  Beep();
  EXPECT_TRUE(ScriptTones().empty());
  EXPECT_EQ(ScriptDelayMs(), 0u);
}

}   // namespace
