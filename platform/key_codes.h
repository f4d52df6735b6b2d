// The keyboard's character codes as the program reads them, one definition
// shared by the hosts that produce them (platform/host.h) and the program's
// keyboard (devices/keyboard.h). Printable characters come as their ASCII
// codes; the keys below come as these codes, and a key without a character
// comes as 0 followed by its PC scan code.
#pragma once

#include <cstdint>

constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEscape = 27;
constexpr uint8_t KeyTab = 9;

// Scan codes, each delivered after a 0.
constexpr uint8_t ScanF1 = 59;   // F1..F10 are 59..68
constexpr uint8_t ScanF10 = 68;
constexpr uint8_t ScanHome = 71;
constexpr uint8_t ScanUp = 72;
constexpr uint8_t ScanPageUp = 73;
constexpr uint8_t ScanLeft = 75;
constexpr uint8_t ScanRight = 77;
constexpr uint8_t ScanEnd = 79;
constexpr uint8_t ScanDown = 80;
constexpr uint8_t ScanPageDown = 81;
constexpr uint8_t ScanInsert = 82;
constexpr uint8_t ScanDelete = 83;
