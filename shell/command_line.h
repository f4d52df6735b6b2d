// vgadraw's command line: vgadraw [FILE], vgadraw --help, vgadraw --version.
#pragma once

#include <string>
#include <vector>

enum class CommandLineAction {
  Run,       // open the window, with File loaded when it is not empty
  Help,      // the usage on standard output, ExitAnswered
  Version,   // "vgadraw VERSION" on standard output, ExitAnswered
  Refuse,    // Error and the usage on standard error, ExitBadCommandLine
};

// The exit statuses of a command line that does not run the program.
constexpr int ExitAnswered = 0;         // --help, --version
constexpr int ExitBadCommandLine = 2;   // an unknown option, more than one FILE

struct CommandLine {
  CommandLineAction Action = CommandLineAction::Run;
  std::string File;
  std::string Error;
};

// The arguments after the program's name. "--" ends the options, so that a
// FILE may begin with "-"; "-h" is "--help".
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage: what vgadraw is, FILE, where drawings are saved and the folders
// the data files are looked for in.
std::string VgadrawUsage();

// Parses argv and does what it asks short of running: prints the help or the
// version or refuses, setting the exit status. Returns true with the drawing to
// load (possibly empty) in file when the program is to run.
bool ReadCommandLine(int argc, char** argv, std::string& file, int& status);
