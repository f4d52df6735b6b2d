// vgadraw-file: lists, checks and renders vgadraw's drawing and icons files.
#include "file_tool/file_commands.h"

int main(int argc, char** argv) { return RunFileTool(argc, argv); }
