#pragma once
// Where the game keeps its files: the data folder (--data-dir, else $XDG_DATA_HOME/<name>, else
// ~/.local/share/<name>, the application's name in lower case), created on demand (0700).
#include <filesystem>
#include <string>

namespace engine {

class Paths {
public:
  static std::filesystem::path DataDir();  // created if missing
  static void SetDataDir(std::filesystem::path dir);
  static std::filesystem::path DataFile(const std::string& name) { return DataDir() / name; }
  // Why the data folder cannot be used ("" when it can): it is not a folder, cannot be created,
  // or a file cannot be made in it. Creates the folder when it is missing.
  static std::string DataDirProblem();
  // The default folder from the environment, not created.
  static std::filesystem::path DefaultDataDir();
  // The folder of the running executable ("" when the system does not say).
  static std::filesystem::path ExecutableDir();
  // The first folder at or above the executable's that holds `relative` (a file or folder),
  // joined with it; "" when none does. Lets a build tree find the sources' data at run time
  // without absolute paths compiled in.
  static std::filesystem::path FindAboveExecutable(const std::filesystem::path& relative);
};

}  // namespace engine
