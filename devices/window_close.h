// The user's request to close the program's window, as the host reports it
// (the close button of the real window; ScriptRequestQuit in tests).
//
// By default the host ends the program with status 0 at the first polling
// call after the request, wherever the program is; a program that ends its
// own loop on CloseRequested turns that off with EndProgramOnClose(false).
#pragma once

// The user has asked to close the window (and it stays asked).
bool CloseRequested();

// On (the default): the host ends the program at the close request. Off:
// the request only makes CloseRequested true.
void EndProgramOnClose(bool on);
