#pragma once
// Whole-file reads and crash-safe writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
  static std::optional<std::string> ReadAll(const std::filesystem::path& path);
  // Writes a temporary file beside the target, flushes it to disk, then renames it over the
  // target: a crash leaves either the old file or the new one, never a torn one.
  // mode is applied to the new file (e.g. 0600 for secrets). Returns false on failure.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, int mode = 0644);
  static bool Exists(const std::filesystem::path& path);
  static bool Remove(const std::filesystem::path& path);
};

}  // namespace engine
