// The form dialog: a titled 260 x 190 panel (top-left corner at
// ScreenCentreX - 119, ScreenCentreY - 80) with a labelled field for each
// row in use, typed in turn with the line editor, and the buttons "ok",
// "cancel" (type every row again) and "abort".
#pragma once

#include <string_view>

#include "dialogs/form_lines.h"

// labels is the dialog's own copy; values (FormLines at every caller) gets
// the typed value of each row in use, whichever button closes the dialog.
// ok is true only after "ok". The title and labels are cut at the panel's
// right frame line; a label of 30 characters or more places its field as
// if it were 29 long, one character wide. The cursor is hidden while the
// rows are typed (again after "cancel") and shown while a button is awaited;
// a button held when the rows are typed counts at once. The dialog returns
// once the press that closed it is released. Draws in copy mode with solid
// thin lines and puts the caller's write mode and line style back.
void FormDialog(std::string_view title, FormBlock labels, FormBlock& values, bool& ok);
