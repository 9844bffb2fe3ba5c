#pragma once
// Makes the data folder this run's own before anything in it is read. A second copy of the game
// on the same folder stops at once (status 3) and touches nothing; from then on, a stored file
// that exists but cannot be read stops the game (status 3) instead of being replaced. The lock
// lasts as long as the returned object.
#include <memory>

#include "engine/io/DataFolder.h"

namespace ZEV {

std::unique_ptr<engine::DataFolder::Lock> GuardDataFolder();

}  // namespace ZEV
