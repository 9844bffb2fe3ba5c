/*
 * Claims the data folder, ends the process through FatalStop if the claim is busy or failed, and
 * only then installs the handler for unreadable files and hands the lock to the caller.
 */
#include "app/DataFolderGuard.h"

#include "app/FatalStop.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Application.h"

namespace ZEV {

namespace {
constexpr int STOP_STATUS = 3;
}

std::unique_ptr<engine::DataFolder::Lock> GuardDataFolder() {
  const std::filesystem::path dir = engine::Paths::DataDir();
  engine::DataFolder::Claim claim = engine::DataFolder::ClaimFolder(dir);
  if (claim.state == engine::DataFolder::ClaimState::Busy)
    FatalStop(engine::Application::name() + " is already running with the data folder " + dir.string(), STOP_STATUS);
  if (claim.state == engine::DataFolder::ClaimState::Failed)
    FatalStop("the data folder " + dir.string() + " cannot be used: " + claim.reason, STOP_STATUS);
  engine::DataFolder::SetUnreadableHandler([](const std::filesystem::path& file, const std::string& reason) {
    FatalStop(file.string() + " exists but cannot be read (" + reason + "); " + engine::Application::name() +
                  " stops so that it is not replaced. Fix the file's permissions or the disk, then start again.",
              STOP_STATUS);
  });
  // The lock is a member of claim, so a plain return would try to copy it, which unique_ptr does
  // not allow.
  return std::move(claim.lock);
}

}  // namespace ZEV
