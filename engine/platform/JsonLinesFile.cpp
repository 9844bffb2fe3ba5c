/*
 * Stamps records with the time and appends each to a stream that stays open between calls. Append
 * goes through EnsureOpen, which keeps the stream while the path is unchanged and otherwise closes
 * it and opens the new one.
 */
#include "engine/platform/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/DateTime.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Log.h"

namespace engine {

JsonLinesFile::~JsonLinesFile() { Close(); }

std::filesystem::path JsonLinesFile::Path() const { return Paths::DataDir() / FOLDER / m_FileName; }

void JsonLinesFile::Close() {
  if (m_File) std::fclose(m_File);
  m_File = nullptr;
  m_OpenPath.clear();
}

bool JsonLinesFile::EnsureOpen() {
  const std::filesystem::path path = Path();
  if (m_File && path == m_OpenPath) return true;
  Close();
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // What the game would send is about the player: for this user only, like every data file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  // The mode given to open applies just to a file it creates, so fchmod also narrows one that was
  // already there.
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    m_File = ::fdopen(fd, "ab");
    // Once fdopen succeeds, fclose closes the descriptor too; when it fails, the descriptor is
    // still ours to close.
    if (!m_File) ::close(fd);
  }
  if (!m_File) {
    if (!m_ReportedFailure) Log::Warning("analytics record: cannot open " + path.string());
    m_ReportedFailure = true;
    return false;
  }
  m_OpenPath = path;
  // A successful open re-arms the warning for the next failure.
  m_ReportedFailure = false;
  return true;
}

void JsonLinesFile::Append(const JsonNode& record) {
  if (!EnsureOpen()) return;
  JsonNode line = JsonNode::object();
  line["time"] = DateTime::UtcNow().ToIsoString();
  if (record.is_object()) {
    // A record's own "time" replaces the stamp.
    for (const auto& [key, value] : record.items()) line[key] = value;
  } else {
    line["record"] = record;
  }
  m_Line = Json::Dump(line);
  m_Line.push_back('\n');
  std::fwrite(m_Line.data(), 1, m_Line.size(), m_File);
  std::fflush(m_File);
}

}  // namespace engine
