// One long random session of the whole program on the script host, run in
// this process: from StartUp, command after command through the command
// loop's own turn, until about the asked number of mouse polls has been read,
// then the exit icon. The input is shaped like a person's: presses and drags
// on the desktop icons, the canvas, the pop-up menu and the dialogs' buttons,
// typed text and keys, both desktops (icon mode), saves and loads of files
// that exist and of files that do not. It is made one command at a time from
// the seed and from what the program shows between commands, so a seed
// always gives the same session.
//
// Between commands the session checks: the program took the input as a
// person would expect (the command chosen is the one aimed at, no input left
// over that was meant for it), the save-under slot is empty, the cursor is
// shown and nothing was drawn under it, the write mode is copy, the icons
// stand where the drags put them, the lists are well linked, the canvas is
// an empty panel plus a fresh replay whenever no grid lines are meant to be
// on it, every file saved loads back to the list it was saved from, and no
// other file of the session's folder changed or appeared.
//
// The input is made by the user model (tests/soak/soak_user.h), the checks
// are tests/soak/soak_checks.h; this unit drives the session between them.
#pragma once

#include <cstdint>
#include <string>

struct SoakOptions {
  uint64_t seed = 1;
  uint64_t polls = 100000;   // mouse reads after which the session heads for the exit
  int64_t turns = -1;        // stop after this many turns, without the exit; -1: no limit
  std::string log_path;      // where the input is written as script lines, turn by turn
};

// Runs the session in a fresh folder made for it (the data files copied in
// from the current folder) and removes the folder when every check passed.
// Returns 0 when every check passed; otherwise prints what failed on
// standard error and returns 1. A crash or an abort of the program ends the
// process, as it would end the program.
int RunSoakSession(const SoakOptions& options);
