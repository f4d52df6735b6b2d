/*
 * Turns offsets within a box or panel into screen points around the current screen centre and
 * queues them as scripted mouse steps. Tests queue their presses before running the command that
 * reads them.
 */
#include "tests/settings/settings_fixture.h"

#include <gtest/gtest.h>

#include "desktop/desktop_layout.h"
#include "devices/mouse.h"
#include "platform/script/script_host.h"

namespace {
uint16_t Word(int v) { return static_cast<uint16_t>(v); }
}   // namespace

void Click(int x, int y) {
  ScriptMouse(Word(x), Word(y), LeftButton, 3);
  ScriptMouse(Word(x), Word(y), NoButton, 1);
}

void NewPress(int x, int y) {
  ScriptMouse(Word(x), Word(y), NoButton, 1);
  ScriptMouse(Word(x), Word(y), LeftButton, 3);
  ScriptMouse(Word(x), Word(y), NoButton, 1);
}

namespace {
int ConfirmX() { return ScreenCentreX - 119; }
int ConfirmY() { return ScreenCentreY - 50; }
int FormX() { return ScreenCentreX - 119; }
int FormY() { return ScreenCentreY - 80; }
}   // namespace

// With the centre at (320, 240) the box's corner is (201, 190), so this presses at (251, 260).
void ClickConfirmOk() { Click(ConfirmX() + 50, ConfirmY() + 70); }
void ClickConfirmCancel() { Click(ConfirmX() + 130, ConfirmY() + 70); }
void ClickFormOk() { Click(FormX() + 50, FormY() + 170); }
void ClickFormAbort() { Click(FormX() + 210, FormY() + 170); }

int PanelX() { return ScreenCentreX - 250; }
int PanelY() { return ScreenCentreY - 100; }
