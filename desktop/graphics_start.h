// Opening and closing the graphics screen, and switching the icon set.
#pragma once

#include <string_view>

// Afterwards the graphics device is open with its defaults, ScreenCentreX/Y
// hold the screen's centre, the whole screen shows the desktop background
// (DesktopPattern in FaceColour) with every icon of positive size drawn, and
// the cursor has been shown once more.
void StartGraphics();

// Closes the graphics device.
void StopGraphics();

// Reads the icon set from the file (ending the program when it cannot, as
// the layout files do), marks every icon dirty and repaints them with their
// new pictures; positions and sizes stay, the background is not repainted.
void SwitchIconSet(std::string_view file_name);
