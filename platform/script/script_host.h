// The test host: platform/host.h without a window and without waiting. The
// mouse and the keyboard answer from a script that the test writes before it
// runs the program's code; tones and delays are recorded instead of played;
// the framebuffer stays in memory, where the test reads it (GetPixel,
// FramebufferPixels) or writes it to a PNG.
//
// A mouse step answers a given number of mouse reads with one position and
// button state, then the next step takes over. When the program reads the
// mouse after the last step, waits for a key with none left, or polls the
// keyboard forever, the host prints what the program was doing and aborts:
// a wrong script fails its test instead of hanging it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// One tone: Sound(hz) up to the next NoSound (or Sound of another pitch);
// ms is the time of the delays made while it sounded.
struct ScriptTone {
  uint16_t hz;
  uint32_t ms;
};

// An empty script, no tones, no delays, the cursor hidden as the driver
// starts and nothing counted as drawn under it (MouseCursorReset,
// platform/mouse_driver.h), no close request and closing ends the program
// again. The framebuffer is left alone (InitGraph clears it).
void ScriptReset();

// Appends a mouse step: position (x, y) and button bits for polls reads.
// The reads report them as given, any 16-bit value: unlike the real host,
// which keeps the pointer on the screen, a script may place it beyond.
void ScriptMouse(uint16_t x, uint16_t y, uint16_t buttons, uint32_t polls = 1);

// Appends character codes to the keyboard's queue, one code per key
// (a key without a character is the two codes 0 and its scan code).
void ScriptKey(uint8_t code);
void ScriptKeys(std::string_view codes);

// The user closes the window: HostQuitRequested becomes true, and at the
// next polling call the program ends with status 0 while HostExitOnClose is
// on, as the real host does.
void ScriptRequestQuit();

// How far the program got.
uint64_t ScriptMouseReads();     // mouse reads since ScriptReset
size_t ScriptMouseStepsLeft();   // steps with reads still to give
size_t ScriptKeysLeft();         // codes not yet read
const std::vector<ScriptTone>& ScriptTones();
uint64_t ScriptDelayMs();   // all delays, sounding or silent

// Writes the framebuffer as a 640 x 480 PNG in the 16-colour palette, as
// platform/files/ writes a file safely; false when it cannot be written.
bool ScriptWritePng(const char* path);
