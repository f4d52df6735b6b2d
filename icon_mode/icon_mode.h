// Icon mode: a command loop of its own, entered from the main loop's icon 2.
// While it runs the desktop shows the second icon set, whose icons mean
//   0 save the drawing      1 load a drawing        2 select a record
//   3 create an icon        4 delete the selection  5 insert an icon
//   6 leave icon mode       7 nothing
// and the pop-up menu holds "Set datum edge", "Load icon file" and
// "save icon file". It keeps no state: the drawing, the selection and the
// library live in the drawing store.
#pragma once

// Runs commands until its icon 6 is chosen, then returns. It waits for
// commands on two variables of its own, so the caller's chosen icon still
// names icon mode afterwards; the press on icon 6 is used up here and
// starts nothing of the caller's. On the way out the canvas is repainted
// (taking any selection handles away), the icon-mode menu is withdrawn,
// leaving FormLines and MenuItems empty for the command loop's next turn to
// fill with the main menu, the main icon set comes back and the buttons are
// waited up.
void IconMode();
