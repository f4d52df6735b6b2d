#include "vgadraw_file/commands.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "desktop/layout_files.h"
#include "desktop_commands/canvas_repaint.h"
#include "platform/files/data_files.h"
#include "platform/files/files_in_use.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/text/stroked_fonts.h"
#include "platform/runtime_error.h"
#include "program/drawing_settings.h"
#include "program/version.h"
#include "start_up/start_up.h"
#include "store/object_list.h"
#include "vgadraw_file/canvas_png.h"
#include "vgadraw_file/canvas_svg.h"
#include "vgadraw_file/drawing_svg.h"
#include "vgadraw_file/file_check.h"
#include "vgadraw_file/file_records.h"
#include "vgadraw_file/many_files.h"
#include "vgadraw_file/record_listing.h"
#include "vgadraw_file/text_commands.h"

namespace {

constexpr const char* ToolName = "vgadraw-file";
constexpr const char* Usage =
    "usage: vgadraw-file list FILE [--as drawing|library]\n"
    "       vgadraw-file check FILE [--library ICONS]\n"
    "       vgadraw-file render FILE -o OUT.png|OUT.svg [--library ICONS] [--scale N] [--screen]\n"
    "                                                   [--pixels]\n"
    "       vgadraw-file render FILE... -d FOLDER [--format png|svg] [--jobs N] [--library ICONS]\n"
    "                                       [--scale N] [--screen] [--pixels]\n"
    "       vgadraw-file text FILE [-o OUT.txt]\n"
    "       vgadraw-file text FILE... -d FOLDER [--jobs N]\n"
    "       vgadraw-file build TEXT -o FILE\n"
    "       vgadraw-file --help | --version";

// What --help prints after the usage.
std::string HelpText() {
  return "vgadraw-file lists, checks and renders vgadraw's drawing and icons files\n"
         "without opening a window.\n"
         "\n"
         "  list     one line per record, by name\n"
         "  check    what vgadraw's replay would pass over; exits 0 for a file vgadraw\n"
         "           draws as recorded, 1 when it has findings, 2 when vgadraw would\n"
         "           refuse it\n"
         "  render   the canvas (or with --screen the whole screen) as a PNG, the\n"
         "           drawing's shapes as an SVG, or with --pixels the canvas's pixels\n"
         "           as SVG rectangles\n"
         "  text     the records as text, a line each, which build reads back to the\n"
         "           same bytes\n"
         "  build    the file of records a text stands for\n"
         "\n"
         "render and text take many files with -d FOLDER: each file's output goes into\n"
         "the folder under its own name, the files done in parallel on every core.\n"
         "\n"
         "render reads vgadraw's data files (desktop.inf, icons.dat, icons2.dat and\n"
         "the .CHR fonts) from, in this order: " +
         DataFolderList() + ".\n";
}

struct Options {
  std::string Command;
  std::string File;
  std::string Library;
  std::string Output;
  std::string As;
  int Scale = 1;
  bool Screen = false;
  bool Pixels = false;              // an SVG of the replayed pixels rather than of shapes
  std::vector<std::string> Files;   // every FILE: several go with -d
  std::string Folder;               // -d: an output per FILE, in this folder
  std::string Format;               // --format of render -d
  int Jobs = 0;                     // --jobs: files done at once; 0 for one per core
};

// The most files --jobs does at once.
constexpr int MostJobs = 999;

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", ToolName, message.c_str());
  return status;
}

// Whether name ends in extension and has more before it.
bool HasExtension(const std::string& name, const std::string& extension) {
  return name.size() > extension.size() &&
         name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

// A whole number from 1 to most (below 1000), in decimal digits only.
bool ParseCount(const std::string& text, int most, int& value) {
  if (text.empty() || text.size() > 3) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  value = std::stoi(text);
  return value >= 1 && value <= most;
}

// The options of render and text with -d: many FILEs, an output for each.
bool CheckManyFiles(const Options& options, std::string& error) {
  if (options.Folder.empty()) {
    error = options.Files.size() > 1
                ? "more than one FILE goes with -d FOLDER"
                : (options.Jobs != 0 ? "--jobs" : "--format") + std::string(" goes with -d FOLDER");
    return false;
  }
  if (!options.Output.empty()) {
    error = "-o and -d do not go together: -d names each output after its FILE";
    return false;
  }
  if (options.Pixels && options.Format != "svg") {
    error = "--pixels goes with --format svg";
    return false;
  }
  return true;
}

// The options of the command; false with the reason in error.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  if (args.empty()) {
    error = "no command";
    return false;
  }
  options.Command = args[0];
  if (options.Command != "list" && options.Command != "check" && options.Command != "render" &&
      options.Command != "text" && options.Command != "build") {
    error = "unknown command '" + options.Command + "'";
    return false;
  }
  const bool render = options.Command == "render";
  const bool text_form = options.Command == "text" || options.Command == "build";
  const bool many = render || options.Command == "text";
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--library" && options.Command != "list" && !text_form) {
      if (!has_value) {
        error = "--library needs a file";
        return false;
      }
      options.Library = args[++i];
    } else if (arg == "-o" && (render || text_form)) {
      if (!has_value) {
        error = "-o needs a file";
        return false;
      }
      options.Output = args[++i];
    } else if (arg == "--scale" && render) {
      if (!has_value || !ParseCount(args[++i], MaxPngScale, options.Scale)) {
        error = "--scale needs a whole number from 1 to " + std::to_string(MaxPngScale);
        return false;
      }
    } else if (arg == "--screen" && render) {
      options.Screen = true;
    } else if (arg == "--pixels" && render) {
      options.Pixels = true;
    } else if (arg == "--as" && options.Command == "list") {
      if (!has_value || (args[i + 1] != "drawing" && args[i + 1] != "library")) {
        error = "--as needs 'drawing' or 'library'";
        return false;
      }
      options.As = args[++i];
    } else if (arg == "-d" && many) {
      if (!has_value) {
        error = "-d needs a folder";
        return false;
      }
      options.Folder = args[++i];
    } else if (arg == "--format" && render) {
      if (!has_value || (args[i + 1] != "png" && args[i + 1] != "svg")) {
        error = "--format needs 'png' or 'svg'";
        return false;
      }
      options.Format = args[++i];
    } else if (arg == "--jobs" && many) {
      if (!has_value || !ParseCount(args[++i], MostJobs, options.Jobs)) {
        error = "--jobs needs a whole number from 1 to " + std::to_string(MostJobs);
        return false;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option '" + arg + "' for " + options.Command;
      return false;
    } else if (options.File.empty() || many) {
      if (options.File.empty()) options.File = arg;
      options.Files.push_back(arg);
    } else {
      error = "more than one FILE: '" + arg + "'";
      return false;
    }
  }
  if (options.File.empty()) {
    error = options.Command + " needs a FILE";
    return false;
  }
  if (!options.Folder.empty() || options.Files.size() > 1 || !options.Format.empty() ||
      options.Jobs != 0) {
    return CheckManyFiles(options, error);
  }
  if (options.Command == "build" && options.Output.empty()) {
    error = "build needs -o FILE";
    return false;
  }
  if (render && options.Output.empty()) {
    error = "render needs -o OUT.png or -o OUT.svg";
    return false;
  }
  if (render && !HasExtension(options.Output, ".png") && !HasExtension(options.Output, ".svg")) {
    error = "the output must be a .png or .svg file: '" + options.Output + "'";
    return false;
  }
  if (options.Pixels && !HasExtension(options.Output, ".svg")) {
    error = "--pixels goes with an .svg output";
    return false;
  }
  return true;
}

// Loads name into list as vgadraw does; false, with the reason on standard
// error, when vgadraw would refuse it.
bool Load(int list, const std::string& name, FileRecords& records) {
  const FileResult result = LoadFileRecords(list, name, records);
  if (result == FileDone) return true;
  std::fprintf(stderr, "%s: %s: %s\n", ToolName, name.c_str(), FileResultText(result));
  return false;
}

int ListCommand(const Options& options) {
  SetUpStore();
  FileRecords file;
  if (!Load(DrawingListNumber, options.File, file)) return ExitRefused;
  const bool library = options.As.empty() ? LooksLikeLibrary(file) : options.As == "library";
  std::fputs(FileListing(file.Records, library).c_str(), stdout);
  return ExitDone;
}

int CheckCommand(const Options& options) {
  SetUpStore();
  FileRecords file;
  if (!Load(DrawingListNumber, options.File, file)) return ExitRefused;
  const bool library = LooksLikeLibrary(file);
  std::vector<std::string> findings;
  if (library) {
    if (!options.Library.empty()) {
      return Fail(ExitUsage, options.File + " is an icons file; --library goes with a drawing");
    }
    SetUpStore();
    if (!Load(IconLibraryList, options.File, file)) return ExitRefused;
    findings = CheckLibrary(file);
  } else {
    FileRecords icons;
    if (!options.Library.empty() && !Load(IconLibraryList, options.Library, icons)) {
      return ExitRefused;
    }
    findings = CheckDrawing(file, options.Library.empty() ? nullptr : &icons);
  }
  for (const std::string& finding : findings) std::printf("%s\n", finding.c_str());
  const char* what = library ? "icons file" : "drawing";
  if (findings.empty()) {
    std::printf("%s: %s: vgadraw loads it and draws all of it as recorded\n", options.File.c_str(),
                what);
    return ExitDone;
  }
  std::printf("%s: %s: vgadraw loads it; %zu finding%s\n", options.File.c_str(), what,
              findings.size(), findings.size() == 1 ? "" : "s");
  return ExitFindings;
}

// The first of the data files start-up reads that is nowhere to be found,
// or empty when all are found.
std::string MissingDataFile() {
  for (std::string_view name : {MainIconSetFile, DesktopLayoutFile}) {
    if (FindDataFile(name).empty()) return std::string(name);
  }
  return {};
}

// Starts the program as vgadraw starts, for render; ExitDone when it could.
int StartRendering() {
  const std::string missing = MissingDataFile();
  if (!missing.empty()) {
    return Fail(ExitNotWritten, "render needs vgadraw's data file " + missing +
                                    ", which is in none of " + DataFolderList());
  }
  StartUp();
  return ExitDone;
}

// Whether the two names are one file (the same device and inode, links
// followed): writing one would replace the other.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// render once the program has started.
int RenderStarted(const Options& options) {
  for (const std::string& input : {options.File, options.Library}) {
    if (!input.empty() && SameFile(options.Output, input)) {
      return Fail(ExitNotWritten, options.Output + ": cannot be written: it is the file " + input +
                                      " that it is made from");
    }
  }
  FileRecords records;
  if (!options.Library.empty() && !Load(IconLibraryList, options.Library, records)) {
    return ExitRefused;
  }
  if (!Load(DrawingListNumber, options.File, records)) return ExitRefused;
  int16_t x1 = Canvas.CanvasLeft;
  int16_t y1 = Canvas.CanvasTop;
  int16_t x2 = Canvas.CanvasRight;
  int16_t y2 = Canvas.CanvasBottom;
  if (options.Screen) {
    x1 = 0;
    y1 = 0;
    x2 = ScreenWidth - 1;
    y2 = ScreenHeight - 1;
  }
  // Every font is read before the output is weighed, so that none of them,
  // read or not by this drawing, is written over.
  for (int font = FirstStrokedFont; font <= LastStrokedFont; ++font) StrokedFontFor(font);
  if (FileInUse(options.Output)) {
    return Fail(ExitNotWritten, options.Output + ": cannot be written: it is a file vgadraw uses");
  }
  std::string error;
  bool written;
  if (HasExtension(options.Output, ".svg") && !options.Pixels) {
    // The shapes are written as the replay draws them onto the canvas that
    // start-up left empty.
    written = WriteDrawingSvg(options.Output, x1, y1, x2, y2, options.Scale, error);
  } else {
    RepaintCanvas();
    written = options.Pixels
                  ? WriteFramebufferSvg(options.Output, x1, y1, x2, y2, options.Scale, error)
                  : WriteFramebufferPng(options.Output, x1, y1, x2, y2, options.Scale, error);
  }
  if (!written) return Fail(ExitNotWritten, options.Output + ": cannot be written: " + error);
  return ExitDone;
}

int RenderCommand(const Options& options) {
  const int started = StartRendering();
  return started != ExitDone ? started : RenderStarted(options);
}

// render or text with -d: each FILE's output in the folder, the files spread
// over processes (vgadraw_file/many_files.h), each from the program as started here.
int ManyFilesCommand(const Options& options) {
  const bool render = options.Command == "render";
  const std::string extension =
      render ? "." + (options.Format.empty() ? "png" : options.Format) : ".txt";
  std::vector<std::string> outputs;
  std::string error;
  if (!ManyFileOutputs(options.Files, options.Folder, extension, outputs, error)) {
    return Fail(ExitUsage, error);
  }
  if (render) {
    const int started = StartRendering();
    if (started != ExitDone) return started;
  }
  std::error_code made;
  std::filesystem::create_directories(options.Folder, made);
  if (!std::filesystem::is_directory(options.Folder)) {
    return Fail(ExitNotWritten, options.Folder + ": cannot be made a folder" +
                                    (made ? ": " + made.message() : std::string()));
  }
  return RunManyFiles(options.Files, options.Jobs > 0 ? options.Jobs : AvailableCores(),
                      ExitNotWritten, [&](size_t i) {
                        Options one = options;
                        one.File = options.Files[i];
                        one.Output = outputs[i];
                        return render ? RenderStarted(one) : TextCommand(one.File, one.Output);
                      });
}

int RunCommand(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  Options options;
  std::string error;
  if (args.empty()) {
    std::fprintf(stderr, "%s\n", Usage);
    return ExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    std::printf("%s\n\n%s", Usage, HelpText().c_str());
    return ExitDone;
  }
  if (args[0] == "--version") {
    std::printf("%s %s\n", ToolName, VgadrawVersion());
    return ExitDone;
  }
  if (!ParseOptions(args, options, error)) return Fail(ExitUsage, error);
  if (!options.Folder.empty()) return ManyFilesCommand(options);
  if (options.Command == "list") return ListCommand(options);
  if (options.Command == "check") return CheckCommand(options);
  if (options.Command == "text") return TextCommand(options.File, options.Output);
  if (options.Command == "build") return BuildCommand(options.File, options.Output);
  return RenderCommand(options);
}

// Memory running out, which the program would end on with run-time error
// 203 wherever it happens, carried up to RunFileTool instead, so that the
// output being written is removed. The program's other run-time errors
// (a data file missing or damaged) come before any output is opened.
struct OutOfMemory {};

void ThrowOutOfMemory(int code, std::string_view, std::string_view) {
  if (code == ErrorHeapOverflow) throw OutOfMemory{};
}

}   // namespace

int RunFileTool(int argc, char** argv) {
  // An output being written is abandoned as the stack unwinds: no partial
  // file is left.
  SetRuntimeErrorHandler(ThrowOutOfMemory);
  try {
    return RunCommand(argc, argv);
  } catch (const std::bad_alloc&) {
    return Fail(ExitNotWritten, "out of memory");
  } catch (const OutOfMemory&) {
    return Fail(ExitNotWritten, "out of memory");
  }
}
