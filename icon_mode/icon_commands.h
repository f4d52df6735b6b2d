// Icon mode's library commands: the drawing stored in the icon library
// (list 0) under an identity and a number the user types, and the drawing
// replaced by a stored icon. Both ask "Identity :" and "Number   :" under
// "Set icon Type and Number"; a field that is no number gives 0, and the
// values are taken as signed 16-bit words (70000 gives 4464).
#pragma once

// On "ok": stores the drawing as the icon with the typed keys, replacing
// one with the same keys; a new icon is announced ("A new icon has been",
// "created in the group"), a replaced one is not. Nothing is redrawn.
void CreateIconCommand();

// On "ok": replaces the drawing by a copy of the icon with the typed keys
// and records the settings in force after it, or shows "Icon not found",
// "oops!" and leaves the drawing alone; the canvas is repainted either way.
void InsertIconCommand();
