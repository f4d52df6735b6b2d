/*
 * Holds the shared row blocks; clearing empties the strings but keeps all rows.
 */
#include "dialogs/form_lines.h"

FormBlock FormLines;
FormBlock MenuItems;

void ClearFormLines() {
  for (std::string& row : FormLines) row.clear();
}

// Copies the strings themselves, so later edits to the source block leave the menu unchanged.
void SetMenuItems(const FormBlock& block) { MenuItems = block; }
