// Mouse scripts made of resting steps, for tool scenarios that need not count
// the tool's reads: each step holds one position and button state for Rest
// reads, enough for any wait or cycle of a tool to see it whole at least
// once. A click comes to rest first, so that no cycle pairs the x of one
// place with the y of the next while a button is down.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "devices/mouse.h"
#include "platform/script/script_host.h"

struct Point {
  uint16_t x, y;
};

constexpr uint32_t Rest = 40;

// Right of the canvas: InCanvas fails at its first read.
constexpr Point RightOfCanvas = {600, 200};

struct Step {
  Point at;
  uint16_t buttons;
};

// The pointer comes to rest at p, then the button goes down and up there.
inline std::vector<Step> Click(Point p, uint16_t button) {
  return {{p, NoButton}, {p, button}, {p, NoButton}};
}

inline std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> steps;
  for (const std::vector<Step>& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

inline void Script(const std::vector<Step>& steps) {
  for (const Step& s : steps) ScriptMouse(s.at.x, s.at.y, s.buttons, Rest);
}

// Out of the canvas for as long as any tool takes to end.
inline void LeaveCanvas() { ScriptMouse(RightOfCanvas.x, RightOfCanvas.y, NoButton, 1000); }

// At p for as long as any tool may wait there: a tool that should have
// ended by then runs the script out instead.
inline void StayAt(Point p) { ScriptMouse(p.x, p.y, NoButton, 1000); }
