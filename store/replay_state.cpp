/*
 * Keeps the one global ReplayState and sets the device from it at the start of a replay.
 */
#include "store/replay_state.h"

#include "platform/graphics/graphics.h"

ReplayStateRecord ReplayState = ReplayStartState;

// Leaves the device as it is; ApplyReplayStart sets both.
void ResetReplay() { ReplayState = ReplayStartState; }

void SetDrawingFill(uint16_t pattern, uint16_t colour) {
  SetFillStyle(pattern > CloseDotFill ? static_cast<uint16_t>(SolidFill) : pattern, colour);
}

// The reset comes first because the device is set from ReplayState.
void ApplyReplayStart() {
  ResetReplay();
  const ReplayStateRecord& s = ReplayState;
  SetColor(static_cast<uint16_t>(s.Colour));
  SetDrawingFill(static_cast<uint16_t>(s.FillPattern), static_cast<uint16_t>(s.Colour));
  SetLineStyle(static_cast<uint16_t>(s.LineStyle), 0, static_cast<uint16_t>(s.Thickness));
  SetTextStyle(static_cast<uint16_t>(s.Font), HorizDir, static_cast<uint16_t>(s.CharSize));
}
