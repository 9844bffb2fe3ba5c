#pragma once
// The local database file "game.bin" in the data folder and its one connection. The connection
// (and its worker thread) is made on the first DB() call on the main thread and kept for the run;
// every table operation of the store goes through it, as one job each, in call order.
// A "game.bin" that is not a database (or fails SQLite's quick check) when the connection opens
// is set aside as "game.bin.corrupt.STAMP" and a fresh store is made: an error is logged and the
// player is told by a toast (DAMAGED_TEXT); the server's history seeds what it can.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/Database.h"

namespace ZEV {

class SqliteHelper {
public:
  static inline const std::string DEFAULT_DB_FILENAME = "game.bin";
  static inline const std::string DAMAGED_TEXT = "Your local message history was damaged and has been set aside";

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
  // Logs and shows a set-aside once the connection opened (main thread).
  static void ReportSetAside(const engine::Database* db);

  static inline std::unique_ptr<engine::Database> s_DB;
};

}  // namespace ZEV
