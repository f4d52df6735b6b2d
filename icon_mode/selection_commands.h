// Icon mode's picking and deleting of single records of the drawing.
#pragma once

// Waits for the pointer in the canvas, clears the selection, then while
// the pointer stays in the canvas each left press near a record picks it
// and marks it with handles (waiting for the buttons to come up after each
// pick). Ends when the pointer leaves the canvas; the last pick stays
// selected and marked.
void SelectCommand();

// Deletes the selected record (a text with its chunks), if any, and
// repaints the canvas either way.
void DeleteCommand();
