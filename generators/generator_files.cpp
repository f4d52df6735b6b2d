/*
 * Joins the generators to the platform's file classes, reducing their outcomes to a bool; writing
 * stops at the first step that fails.
 */
#include "generators/generator_files.h"

#include "platform/files/file_reader.h"
#include "platform/files/file_writer.h"

bool ReadSourceText(const std::string& path, std::string& text) {
  return ReadRegularFile(path, text) == ReadResult::Done;
}

bool WriteGeneratedFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FileWriter file;
  return file.Open(path) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}
