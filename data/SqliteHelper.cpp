#include "data/SqliteHelper.h"

#include "engine/io/Paths.h"
#include "engine/kernel/Log.h"

namespace ZEV {

std::filesystem::path SqliteHelper::DatabasePath() { return engine::Paths::DataDir() / DEFAULT_DB_FILENAME; }

engine::Database& SqliteHelper::DB() {
  const std::filesystem::path path = DatabasePath();
  // The data folder can move (a --data-dir set late, tests); the connection follows it.
  if (s_DB && s_DB->File() != path) Close();
  if (!s_DB) s_DB = std::make_unique<engine::Database>(path);
  return *s_DB;
}

void SqliteHelper::Close() { s_DB.reset(); }

void SqliteHelper::DeleteDatabase() {
  const std::filesystem::path path = DatabasePath();
  Close();
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::path file = path;
    file += suffix;
    std::error_code ec;
    if (std::filesystem::remove(file, ec)) continue;
    if (ec) engine::Log::Error("DeleteDatabase: cannot delete " + file.filename().string() + ": " + ec.message());
  }
}

}  // namespace ZEV
