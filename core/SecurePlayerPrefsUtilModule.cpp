/*
 * Writes the preferences to disk for this store; a failure is logged and returned as false.
 */
#include "core/SecurePlayerPrefsUtilModule.h"

#include "engine/io/Prefs.h"

namespace ZEV {

bool SecurePlayerPrefsUtilModule::Save() {
  if (engine::Prefs::Save()) return true;
  engine::Log::Error("the preferences could not be written to disk");
  return false;
}

}  // namespace ZEV
