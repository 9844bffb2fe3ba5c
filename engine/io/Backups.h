#pragma once
// Time-stamped copies of stored data that could not be read. A copy is never written over an
// earlier one: each gets the local time of its making ("<name>.<kind>.20261229T101500", with
// "-2", "-3" on a clash within the same second), and only the newest KEEP of one name and kind
// are kept. Files get copies beside them; a key-value store keeps its copies as values under the
// same names (the naming and the choice of what to drop are shared). Main thread only.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Backups {
public:
  static constexpr size_t KEEP = 5;

  // The local time now as "yyyyMMddTHHmmss".
  static std::string Stamp();
  // prefix + Stamp(), made unique among existing.
  static std::string NewName(const std::string& prefix, const std::vector<std::string>& existing);
  // The names of existing (each prefix + a stamp) beyond the newest keep, oldest first.
  static std::vector<std::string> Surplus(const std::string& prefix, std::vector<std::string> existing,
                                          size_t keep = KEEP);
  // Writes bytes beside file as "<file>.<kind>.<stamp>" (0600) and removes the oldest copies of
  // that kind beyond KEEP. The path written, or empty (logged) when the copy failed.
  static std::filesystem::path KeepFile(const std::filesystem::path& file, std::string_view kind,
                                        std::string_view bytes);
  // The copies of file of that kind that exist, oldest first.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& file, std::string_view kind);
};

}  // namespace engine
