// Writing the drawing as an SVG of vector shapes. The DrawingList is
// replayed step by step exactly as RedrawDrawing replays it (the replay walk
// of store/replay_walk.h, each step carried out on the graphics device), and
// each record is also written as the shape it draws (vgadraw_file/svg_shapes.h)
// with the device's settings in force at that moment; icon references as
// their icon's records drawn in place; a flood fill as the pixels it
// reached, traced into a path. Underneath lies the screen as it was before
// the replay (the empty canvas panel, and with the whole screen the desktop)
// as runs of pixels, and the shapes are clipped to the canvas as the replay
// is.
//
// The output is bounded by the drawing: shapes (and characters of texts) that
// paint nothing inside the picture are left out, and so is a flood fill that
// changes no pixel; a record whose shapes would take more than
// RecordShapesLimit bytes, or more than a kilobyte and more than the pixels
// of its box, is not written as shapes at all: the pixels of the box holding
// all such records are written once, at the end, from the finished canvas.
// So the file never holds more than the --pixels SVG of the picture before
// the replay and that of the finished picture, plus at most
// RecordShapesLimit bytes for each record replayed that draws a shape (the
// definitions of shapes drawn by reference among them, and never more than
// its visible shapes and characters), plus the fill patterns' definitions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t RecordShapesLimit = 64 * 1024;

// Replays the DrawingList onto the canvas that StartUp left empty and writes
// the rectangle x1..x2, y1..y2 of the screen, each pixel scale x scale
// units, into path, streamed as it is made and put in place when complete.
// False, with the reason in error, when it cannot be written.
bool WriteDrawingSvg(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int scale, std::string& error);
