// Writes any file's bytes in the text form of vgadraw_file/text_grammar.h, so
// that the text reader gives back the same bytes. Records of a kind with a
// name are written by it, with their operands up to the last that differs
// from its default; a text whose chunks are as vgadraw makes them is one
// text line; anything else is written as it stands (record lines, chunks one
// by one, the bytes after the last whole record), so nothing is lost. An
// icons file whose icons all end in an icon end is written icon by icon.
#pragma once

#include <string>
#include <string_view>

std::string FileText(std::string_view bytes);

// The characters in quotes as the text form writes them: printable ASCII as
// it is but " and \, which are escaped, any other code as \xHH.
std::string QuotedText(std::string_view characters);
