/*
 * Relays the close request and the exit setting to and from the host.
 */
#include "devices/window_close.h"

#include "platform/host.h"

bool CloseRequested() { return HostQuitRequested(); }

void EndProgramOnClose(bool on) { HostExitOnClose(on); }
