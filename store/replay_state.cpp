#include "store/replay_state.h"

ReplayStateRecord ReplayState = ReplayStartState;

void ResetReplay() { ReplayState = ReplayStartState; }
