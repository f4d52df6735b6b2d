// Writing the drawing as an SVG of vector shapes. The DrawingList is
// replayed step by step exactly as RedrawDrawing replays it (the replay walk
// of store/replay_walk.h, each step carried out on the graphics device), and
// each record is also written as the shape it draws, with the device's
// settings in force at that moment:
//   lines, polyline segments and rectangle sides as <line>s with their
//     width and line style, the dash pattern in the device's pixels: the
//     line's frame is sheared so that it steps along its major axis as the
//     device does, one pattern bit a pixel from the line's start, and a
//     thick line is three pixels across its minor axis;
//   bars, filled ellipses and flood fills in the 8 x 8 fill patterns as SVG
//     <pattern>s anchored to the screen's origin, clear bits in colour 0;
//   ellipses as <ellipse>s through the pixel centres of their extremes;
//   texts as the strokes of their font (font 0 as its 8 x 8 cells);
//   a flood fill as the pixels it changed, traced into a path;
//   icon references as their icon's records drawn in place.
// Underneath lies the screen as it was before the replay (the empty canvas
// panel, and with the whole screen the desktop) as runs of pixels, and the
// shapes are clipped to the canvas as the replay is.
#pragma once

#include <cstdint>
#include <string>

// Replays the DrawingList onto the canvas that StartUp left empty and writes
// the rectangle x1..x2, y1..y2 of the screen, each pixel scale x scale
// units, into path (written aside and renamed when complete). False, with
// the reason in error, when it cannot be written.
bool WriteDrawingSvg(const std::string& path, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int scale, std::string& error);
