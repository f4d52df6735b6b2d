// The two yes/no switches of the menu: solid shapes and sound. Each asks in
// a confirm box and takes the answer as the switch, "ok" for on.
#pragma once

// SolidShapes := the answer; the shape tools read it when they start.
void FillShapeCommand();

// SoundOn := the answer. The box's closing beep reads the switch after the
// answer is stored, so it sounds only for "ok".
void SoundCommand();
