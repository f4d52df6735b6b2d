/*
 * Returns the VGADRAW_VERSION macro through a function, so callers need no macro.
 */
#include "program/version.h"

const char* VgadrawVersion() { return VGADRAW_VERSION; }
