#include "settings/sample_panel.h"

#include "desktop/desktop_layout.h"
#include "desktop/press_wait.h"
#include "devices/mouse.h"
#include "dialogs/draw_panel.h"
#include "dialogs/save_under.h"
#include "program/words.h"

namespace {

constexpr int16_t PanelLeftOfCentre = 250;
constexpr int16_t PanelAboveCentre = 100;
// What is saved reaches this far right of and below the panel's corner.
constexpr int16_t SavedWidth = 420;
constexpr int16_t SavedHeight = 120;

}   // namespace

int16_t SamplePanelLeft() { return WrapSub(ScreenCentreX, PanelLeftOfCentre); }
int16_t SamplePanelTop() { return WrapSub(ScreenCentreY, PanelAboveCentre); }

void OpenSamplePanel() {
  const int16_t px = SamplePanelLeft();
  const int16_t py = SamplePanelTop();
  MouseShow(false);
  // Must come before DrawPanel, or closing would put the panel itself back on the screen.
  SaveUnder(px, py, WrapAdd(px, SavedWidth), WrapAdd(py, SavedHeight));
  DrawPanel(px, py, SamplePanelWidth, SamplePanelHeight);
}

void CloseSamplePanel() {
  MouseShow(false);
  RestoreUnder(SamplePanelLeft(), SamplePanelTop());
  MouseShow(true);
  WaitButtonsReleased();   // the press that picked a sample must not reach what follows
}
