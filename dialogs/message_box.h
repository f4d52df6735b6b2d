// The two fixed three-line dialogs: the message box with "fine!" and the
// confirm box with "ok" and "cancel". Both are 240 x 90 panels centred on
// the screen (top-left corner at ScreenCentreX - 119, ScreenCentreY - 50),
// wait for a press of any button in a button's zone (a button still held
// when the box opens counts at once), beep, put the screen back exactly and
// wait until that press is released.
// Lines are cut at the panel's right frame line (29 characters). Both draw in
// copy mode with solid thin lines and put the caller's write mode and line
// style back; the colour is left at TextColour.
#pragma once

#include <string_view>

// Lines at y0 + 16, 32 and 40.
void MessageBox(std::string_view line1, std::string_view line2, std::string_view line3);

// Lines at y0 + 16, 28 and 36. answer is false from the moment the box is
// shown, true once "ok" is pressed; the beep comes after the answer is set.
void ConfirmBox(std::string_view line1, std::string_view line2, std::string_view line3,
                bool& answer);
