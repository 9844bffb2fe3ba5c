#pragma once
// Whole-file reads and crash-safe writes. A read tells a file that is not there from one that is
// there but cannot be read: only "no such file" may ever be taken as "nothing stored".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
  struct ReadResult {
    enum class State { Ok, Missing, Unreadable };
    State state = State::Missing;
    std::string bytes;   // Ok only
    std::string reason;  // Unreadable only: the system's words ("Permission denied")
    bool Ok() const { return state == State::Ok; }
    bool Missing() const { return state == State::Missing; }
    bool Unreadable() const { return state == State::Unreadable; }
  };

  // Missing only for "no such file" (or a folder on the way that does not exist).
  static ReadResult Read(const std::filesystem::path& path);
  // The bytes, or nullopt when the file is missing or unreadable (for files whose absence and
  // damage mean the same to the caller, such as a script or a settings file).
  static std::optional<std::string> ReadAll(const std::filesystem::path& path);
  // Writes a temporary file beside the target, flushes it to disk, then renames it over the
  // target: a crash leaves either the old file or the new one, never a torn one (only a stray
  // "<name>.tmpNNNNNN", which RemoveStaleTemporaries clears). mode is applied to the new file;
  // the default is for this user only, as everything in the data folder. False (logged) on failure.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, int mode = 0600);
  // Makes path with bytes unless it exists: the bytes are written whole under a temporary name
  // and linked into place, so no reader ever sees a part of them and an existing file (one another
  // process made meanwhile) is never replaced.
  enum class CreateResult { Created, Exists, Failed };
  static CreateResult CreateExclusive(const std::filesystem::path& path, std::string_view bytes, int mode = 0600);
  static bool Exists(const std::filesystem::path& path);
  static bool Remove(const std::filesystem::path& path);
  // Whether name is one of WriteAtomic's temporaries ("<name>.tmp" and one to six digits).
  static bool IsTemporaryName(std::string_view name);
  // Removes the temporaries that interrupted writes left in dir and its sub-folders; how many.
  // Only for a folder no other process writes to (the data folder, once it is locked).
  static int RemoveStaleTemporaries(const std::filesystem::path& dir);
};

}  // namespace engine
