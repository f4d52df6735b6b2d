// vgadraw-file's text and build: any drawing or icons file as its text form
// (vgadraw_file/text_writer.h) and a text form back into the file's records
// (vgadraw_file/text_reader.h). Statuses are those of vgadraw_file/commands.h;
// problems are one line on standard error, and nothing is written then.
#pragma once

#include <string>

// The text of file, on standard output when output is empty.
int TextCommand(const std::string& file, const std::string& output);

// The records of the text file text_file, written to output.
int BuildCommand(const std::string& text_file, const std::string& output);
