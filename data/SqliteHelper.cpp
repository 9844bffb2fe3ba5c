/*
 * Keeps the one connection in a static pointer, opens it on demand and drops it on request. DB()
 * compares the open file with the current path on each call, so callers fetch the connection anew
 * rather than hold its reference across Close() or DeleteDatabase().
 */
#include "data/SqliteHelper.h"

#include "core/Pool.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Log.h"

namespace ZEV {

std::filesystem::path SqliteHelper::DatabasePath() { return engine::Paths::DataDir() / DEFAULT_DB_FILENAME; }

engine::Database& SqliteHelper::DB() {
  const std::filesystem::path path = DatabasePath();
  // The data folder can move (a --data-dir set late, tests); the connection follows it.
  if (s_DB && s_DB->File() != path) Close();
  if (!s_DB) {
    s_DB = std::make_unique<engine::Database>(path, engine::Database::DamagedFile::SetAside);
    const engine::Database* opened = s_DB.get();
    // The raw pointer serves as an identity mark: an open that finishes after Close() has emptied
    // s_DB reports nothing.
    s_DB->Open().Finally([opened] { ReportSetAside(opened); });
  }
  return *s_DB;
}

void SqliteHelper::ReportSetAside(const engine::Database* db) {
  if (!s_DB || s_DB.get() != db) return;
  auto report = s_DB->TakeSetAside();
  if (!report) return;
  engine::Log::Error("Local database damaged (" + report->reason + "); kept as " + report->backup.filename().string() +
                     " and a fresh one is used");
  ToastGroup* toasts = Pool::Get<ToastGroup>();
  ToastNotify* toast = toasts ? toasts->Notify() : nullptr;
  if (toast)
    toast->SetContent(DAMAGED_TEXT).Show();
  else
    engine::Log::Warning("No toast to tell the player the local history was set aside");
}

void SqliteHelper::Close() { s_DB.reset(); }

void SqliteHelper::DeleteDatabase() {
  const std::filesystem::path path = DatabasePath();
  // Closing comes first so that the connection no longer holds the files about to be removed.
  Close();
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::path file = path;
    file += suffix;
    std::error_code ec;
    // remove() returns false for a missing file as well as for a failure, but only a failure sets
    // ec.
    if (std::filesystem::remove(file, ec)) continue;
    if (ec) engine::Log::Error("DeleteDatabase: cannot delete " + file.filename().string() + ": " + ec.message());
  }
}

}  // namespace ZEV
