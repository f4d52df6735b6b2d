// vgadraw-file: lists, checks and renders vgadraw's drawing and icons files.
#include "vgadraw_file/commands.h"

int main(int argc, char** argv) { return RunFileTool(argc, argv); }
