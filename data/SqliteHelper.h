#pragma once
// The local database file "game.bin" in the data folder and its one connection. The connection
// (and its worker thread) is made on the first DB() call on the main thread and kept for the run;
// every table operation of the store goes through it, as one job each, in call order.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/Database.h"

namespace ZEV {

class SqliteHelper {
public:
  static inline const std::string DEFAULT_DB_FILENAME = "game.bin";

  // The data folder joined with "game.bin".
  static std::filesystem::path DatabasePath();
  // The connection; opened on the first call (and again after DeleteDatabase or Close).
  static engine::Database& DB();
  // Lets queued jobs finish, closes the connection, then deletes "game.bin" and its "-wal",
  // "-shm" and "-journal" files. A missing file is no error.
  static void DeleteDatabase();
  // Lets queued jobs finish and closes the connection (shutdown, tests).
  static void Close();

private:
  static inline std::unique_ptr<engine::Database> s_DB;
};

}  // namespace ZEV
