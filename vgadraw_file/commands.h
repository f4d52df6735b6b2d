// The commands of vgadraw-file, from the command line to the exit status:
//   list FILE [--as drawing|library]
//   check FILE [--library ICONS]
//   render FILE -o OUT.png|OUT.svg [--library ICONS] [--scale N] [--screen] [--pixels]
//   text FILE [-o OUT.txt]    build TEXT -o FILE   (vgadraw_file/text_commands.h)
//   render FILE... -d FOLDER [--format png|svg] [--jobs N] [render's options]
//   text FILE... -d FOLDER [--jobs N]     (vgadraw_file/many_files.h)
//   --help, --version
// list and check need only the store. render starts the program as vgadraw
// does (StartUp, which reads the data files where vgadraw finds them,
// platform/files/data_files.h), loads the files as vgadraw's icon mode does,
// repairs the canvas and writes it, or with --screen the whole screen, as a
// PNG or, for a name ending in .svg, as an SVG of the drawing's shapes
// (vgadraw_file/drawing_svg.h); with --pixels, an SVG of the replayed pixels.
// The output is written as vgadraw saves a file (platform/files/
// file_writer.h): through a symbolic link, keeping the old file's mode,
// never over a file the user may not write, and never over the drawing or
// the library it is made from.
// It never writes over a file the program uses (platform/files/files_in_use.h).
#pragma once

// Exit statuses.
constexpr int ExitDone = 0;
constexpr int ExitFindings = 1;   // check: vgadraw loads it, with findings
constexpr int ExitRefused = 2;    // vgadraw would refuse the file (or the library)
constexpr int ExitUsage = 3;      // wrong command or option
constexpr int ExitNotWritten =
    4;   // the output cannot be written, render cannot start, or memory ran out

// Runs one command; problems are one line on standard error.
int RunFileTool(int argc, char** argv);
