// The two 25-row string blocks: FormLines, which carries a form dialog's
// labels in and its typed values out (and the menu's texts on their way),
// and MenuItems, which the pop-up menu shows. A row is in use when it is not
// empty; the rows in use are always the first ones.
#pragma once

#include <array>
#include <string>

constexpr int FormRows = 25;
constexpr size_t MaxStringLength = 255;

using FormBlock = std::array<std::string, FormRows>;

extern FormBlock FormLines;
extern FormBlock MenuItems;

// Every row of FormLines empty.
void ClearFormLines();

// Copies all 25 rows of the block into MenuItems.
void SetMenuItems(const FormBlock& block);
