/*
 * Answers the program's mouse and keyboard calls from queues filled beforehand, and records its
 * tones and delays. All of it lives in one state object, which the Script functions fill and query
 * and the host functions consume. A close request is checked before the queues are, so a pending
 * one ends the program with status 0 even when the script is empty. Running out of script aborts
 * instead, with a summary on stderr.
 */
#include "platform/script/script_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/files/file_writer.h"
#include "platform/files/png_writer.h"
#include "platform/host.h"

namespace {

struct MouseStep {
  uint16_t x, y, buttons;
  uint32_t polls;
};

// KeyPressed answering false this many times in a row, with no mouse read in
// between, is a program waiting for a key the script does not give.
constexpr uint64_t KeyPollLimit = 1000000;

struct ScriptState {
  std::vector<MouseStep> steps;
  size_t step = 0;           // the step answering the next read
  uint32_t step_reads = 0;   // reads it has answered
  uint64_t mouse_reads = 0;
  // Kept for the summary in ScriptUsedUp, since the step index may already have moved past this
  // step.
  MouseStep last = {0, 0, 0, 0};   // what the last read reported
  std::deque<uint8_t> keys;
  uint64_t keys_read = 0;
  uint64_t empty_key_polls = 0;
  std::vector<ScriptTone> tones;
  bool sounding = false;
  uint64_t delay_ms = 0;
  bool quit_requested = false;
  bool exit_on_close = true;
};

ScriptState Script;

[[noreturn]] void ScriptUsedUp(const char* what) {
  std::fprintf(stderr,
               "script host: the script is used up: the program %s.\n"
               "  mouse: %llu reads, %zu steps, last (%u, %u) buttons %u;"
               " keys: %llu read\n",
               what, static_cast<unsigned long long>(Script.mouse_reads), Script.steps.size(),
               Script.last.x, Script.last.y, Script.last.buttons,
               static_cast<unsigned long long>(Script.keys_read));
  std::fflush(stderr);
  std::abort();
}

// Every polling call: a pending close request ends the program here.
void Poll() {
  if (Script.quit_requested && Script.exit_on_close) std::exit(0);
}

}   // namespace

void ScriptReset() {
  Script = ScriptState();
  MouseCursorReset();
}

void ScriptMouse(uint16_t x, uint16_t y, uint16_t buttons, uint32_t polls) {
  // A step of zero polls is dropped because MouseDriverRead counts a read before comparing: the
  // count would already be 1 and miss 0.
  if (polls > 0) Script.steps.push_back({x, y, buttons, polls});
}

void ScriptKey(uint8_t code) { Script.keys.push_back(code); }

void ScriptKeys(std::string_view codes) {
  for (char c : codes) ScriptKey(static_cast<uint8_t>(c));
}

void ScriptRequestQuit() { Script.quit_requested = true; }

uint64_t ScriptMouseReads() { return Script.mouse_reads; }
// The step index moves only after a read from an existing step, so it never exceeds the size and
// the subtraction cannot wrap.
size_t ScriptMouseStepsLeft() { return Script.steps.size() - Script.step; }
size_t ScriptKeysLeft() { return Script.keys.size(); }
const std::vector<ScriptTone>& ScriptTones() { return Script.tones; }
uint64_t ScriptDelayMs() { return Script.delay_ms; }

void MouseDriverRead(uint16_t& buttons, uint16_t& x, uint16_t& y) {
  Poll();
  if (Script.step >= Script.steps.size()) ScriptUsedUp("reads the mouse (MouseDriverRead)");
  const MouseStep& s = Script.steps[Script.step];
  buttons = s.buttons;
  x = s.x;
  y = s.y;
  Script.last = s;
  ++Script.mouse_reads;
  Script.empty_key_polls = 0;
  // With polls 2, the first read leaves the count at 1 and the second reaches 2, so the next read
  // gets the following step.
  if (++Script.step_reads == s.polls) {
    ++Script.step;
    Script.step_reads = 0;
  }
}

uint8_t HostReadKey() {
  Poll();
  if (Script.keys.empty()) ScriptUsedUp("waits for a key (HostReadKey)");
  uint8_t code = Script.keys.front();
  Script.keys.pop_front();
  ++Script.keys_read;
  Script.empty_key_polls = 0;
  return code;
}

bool HostKeyPressed() {
  Poll();
  if (!Script.keys.empty()) return true;
  // With no key and no mouse step left, nothing in the script can change the answer, so this fails
  // at once. While steps remain, the program may still turn to the mouse, and only the poll limit
  // stops it.
  if (Script.step >= Script.steps.size()) {
    ScriptUsedUp("polls the keyboard (HostKeyPressed) with no key and no mouse step left");
  }
  if (++Script.empty_key_polls >= KeyPollLimit) {
    ScriptUsedUp("polls the keyboard (HostKeyPressed) without end and reads no mouse");
  }
  return false;
}

void HostSound(uint16_t hz) {
  if (hz == 0) {
    HostNoSound();
    return;
  }
  // The same pitch again continues the tone: 440 hertz, 50 ms, 440 again and 30 ms record one tone
  // of 80 ms. After HostNoSound it starts a new entry.
  if (Script.sounding && Script.tones.back().hz == hz) return;
  Script.tones.push_back({hz, 0});
  Script.sounding = true;
}

void HostNoSound() { Script.sounding = false; }

void HostDelay(uint16_t ms) {
  Poll();
  Script.delay_ms += ms;
  // While sounding is set, the list holds at least one tone, because HostSound appends before
  // setting it.
  if (Script.sounding) Script.tones.back().ms += ms;
}

void HostPresent() {}

bool HostQuitRequested() { return Script.quit_requested; }

void HostExitOnClose(bool on) { Script.exit_on_close = on; }

bool ScriptWritePng(const char* path) {
  FileWriter file;
  if (!file.Open(path)) return false;
  const uint8_t* pixels = FramebufferPixels();
  const bool drawn = WritePalettePng(
      file, ScreenWidth, ScreenHeight, Palette,
      [&](int y, uint8_t* row) { std::memcpy(row, pixels + y * ScreenWidth, ScreenWidth); });
  // Commit is reached only when the whole picture was written.
  return drawn && file.Commit();
}
