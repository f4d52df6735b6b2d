// The text tool: asks for one line of text in a form dialog, then shows it at
// the pointer as a preview that follows the pointer; a click of either button
// places the text there, records it and ends the tool. Leaving the canvas
// first removes the preview and records nothing. The preview is moved
// without XOR: the screen under it is kept in the save-under slot, so the
// text shows in its real colour. The typed text stays in FormLines row 0.
#pragma once

// Runs the tool to its end; the save-under slot is empty afterwards and the
// cursor shown. The placed text is drawn inside the canvas panel only.
void TextTool();
