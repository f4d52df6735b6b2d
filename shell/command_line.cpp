/*
 * Turns the arguments into one CommandLine value, then acts on it. ParseCommandLine only decides
 * and prints nothing; ReadCommandLine does the output and sets the exit status, and leaves status
 * alone when the program is to run.
 */
#include "shell/command_line.h"

#include <cstdio>

#include "platform/files/data_files.h"
#include "program/version.h"

// Arguments are taken from left to right and the first that settles the matter returns at once: "a
// --help" gives the help, but "a b --help" is refused at b.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "--help" || arg == "-h")) {
      return {CommandLineAction::Help, "", ""};
    } else if (options && arg == "--version") {
      // Returning a fresh value drops a FILE already read.
      return {CommandLineAction::Version, "", ""};
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is too short for this test and is taken as a FILE. After "--" the test is off,
      // so a second "--" is a FILE too.
      return {CommandLineAction::Refuse, "", "unknown option '" + arg + "'"};
    } else if (!line.File.empty() || arg.empty()) {
      // Empty arguments must be refused, because an empty line.File is what marks that no FILE has
      // been seen yet.
      return {CommandLineAction::Refuse, "",
              arg.empty() ? "an empty FILE" : "more than one FILE: '" + arg + "'"};
    } else {
      line.File = arg;
    }
  }
  return line;
}

std::string VgadrawUsage() {
  return "usage: vgadraw [FILE]\n"
         "       vgadraw --help | --version\n"
         "\n"
         "vgadraw is a mouse-driven vector drawing program for a 640 x 480,\n"
         "16-colour screen, in a window.\n"
         "\n"
         "FILE, when given, is a drawing loaded at start as icon mode's \"load\n"
         "drawing\" loads it; it may be in another folder. Drawings and icon\n"
         "libraries are saved in and loaded from the folder vgadraw runs in.\n"
         "\n"
         "The data files (desktop.inf, icons.dat, icons2.dat and the .CHR fonts)\n"
         "are looked for in, in this order: " +
         DataFolderList() + ".\n";
}

bool ReadCommandLine(int argc, char** argv, std::string& file, int& status) {
  // With argc 0 there is no program name to skip, and the range stays empty.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = ParseCommandLine(args);
  switch (line.Action) {
    case CommandLineAction::Run: file = line.File; return true;
    case CommandLineAction::Help:
      std::fputs(VgadrawUsage().c_str(), stdout);
      status = ExitAnswered;
      return false;
    case CommandLineAction::Version:
      std::printf("vgadraw %s\n", VgadrawVersion());
      status = ExitAnswered;
      return false;
    case CommandLineAction::Refuse:
      std::fprintf(stderr, "vgadraw: %s\n%s", line.Error.c_str(), VgadrawUsage().c_str());
      status = ExitBadCommandLine;
      return false;
  }
  return false;
}
