/*
 * Hands the confirm box the shared setting itself to write the answer into; nothing is recorded.
 */
#include "settings/switch_commands.h"

#include "dialogs/message_box.h"
#include "program/drawing_settings.h"

void FillShapeCommand() {
  ConfirmBox("Do you want solid", "shapes?", "", DrawingSettings.SolidShapes);
}

void SoundCommand() { ConfirmBox("Do you want sound ?", "", "", DrawingSettings.SoundOn); }
