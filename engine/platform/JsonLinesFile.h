#pragma once
// One append-only file of JSON lines under the data folder's "analytics" folder: the desktop
// stand-ins write there what a phone SDK would have sent, so a developer can read every event.
// Each line is flushed as it is written (a crash loses nothing, a test reads it at once). The file
// follows the data folder: when the folder changes (a test's fresh folder), the next line opens
// the file in the new place. A file that cannot be opened is logged once and lines are dropped.
// Main thread only.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/JsonReader.h"

namespace engine {

class JsonLinesFile {
public:
  static constexpr const char* FOLDER = "analytics";

  explicit JsonLinesFile(std::string fileName) : m_FileName(std::move(fileName)) {}
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  // Appends the record as one compact line, with "time" (UTC, ISO 8601) put first.
  void Append(const JsonNode& record);
  // Where the lines go for the current data folder.
  std::filesystem::path Path() const;

private:
  bool EnsureOpen();
  void Close();

  std::string m_FileName;
  std::filesystem::path m_OpenPath;
  std::FILE* m_File = nullptr;
  bool m_ReportedFailure = false;
  std::string m_Line;  // reused between lines
};

}  // namespace engine
