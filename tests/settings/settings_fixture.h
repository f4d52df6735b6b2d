// What the tests of the settings commands share: the session fixture, the
// DrawingList as a vector of records, scripted presses for the two press
// waits, and the click points of the boxes and the sample panels for the
// screen centre now.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "store/object_list.h"
#include "tests/fixture/records.h"
#include "tests/fixture/session.h"

// A press as WaitClick takes it (the button down for its three reads), then
// the button up.
void Click(int x, int y);

// A press as WaitNewClick takes it: the buttons up for one read, then down
// for three, then up for the one read the panel waits for before it returns.
void NewPress(int x, int y);

// The confirm box's "ok" and "cancel", and the form dialog's "ok" and
// "abort".
void ClickConfirmOk();
void ClickConfirmCancel();
void ClickFormOk();
void ClickFormAbort();

// The sample panel's top-left corner.
int PanelX();
int PanelY();

class SettingsTest : public SessionTest {};
