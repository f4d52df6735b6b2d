// The command loop: each turn puts the nine main menu labels into the menu,
// sets the 8 x 8 font at size 1, waits for one command (a desktop icon or a
// menu item) and runs the tool or settings command it names to its end; the
// exit icon ends the loop.
#pragma once

#include <cstdint>

// The last command wait's results: icon 0..7 or -1, menu item 1..9 or -1.
extern int16_t ChosenIcon;
extern int16_t ChosenMenuItem;
// Set when the exit icon is chosen; the loop ends at the top of the next turn.
extern bool QuitRequested;

// The main menu's labels, in item order.
constexpr int MainMenuItemCount = 9;
extern const char* const MainMenuLabels[MainMenuItemCount];

// Afterwards the pop-up menu's items (MenuItems) are the nine main menu labels,
// in item order, as are FormLines' rows 0 to 8, the other rows empty.
void SetMainMenu();

// One turn: the main menu labels into the menu, the 8 x 8 font at size 1,
// one command waited for and run to its end. The exit icon sets
// QuitRequested and runs nothing.
void CommandLoopTurn();

// Turns until QuitRequested is true at the top of one.
void CommandLoop();
