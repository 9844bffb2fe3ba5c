/*
 * On Awake the first controller claims the static instance, makes its node persistent, looks up
 * its helpers among the node's children and then applies the frame rate and log filter. The
 * helpers are static too, so other code reaches them without holding the controller.
 */
#include "core/ModuleController.h"

#include "engine/io/Prefs.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "devtools/GoogleSheetToCSV.h"
#include "services/NotificationBehaviour.h"

namespace _ZEVModules {

void ModuleController::Awake() {
  if (instance) {
    if (auto* node = gameObject()) node->Destroy();
    // Leaving here keeps a duplicate from overwriting the static references with its own children.
    return;
  }
  instance = this;
  engine::Node* node = gameObject();
  if (node) {
    node->SetDontDestroyOnLoad(true);
    cheatCode = node->GetComponentInChildren<ZEV::CheatCode>(true);
    googleSheetToCsv = node->GetComponentInChildren<ZEV::GoogleSheetToCSV>(true);
    notificationBehaviour = node->GetComponentInChildren<ZEV::NotificationBehaviour>(true);
  }
  InitConstParam();
}

void ModuleController::InitConstParam() {
  engine::Application::SetTargetFrameRate(60);
  const bool logEnabled = engine::Prefs::HasKey(LOG_ENABLED_KEY) && engine::Prefs::GetInt(LOG_ENABLED_KEY, 0) == 1;
  if (logEnabled || engine::Application::isEditor())
    engine::Log::SetFilter(engine::LogType::Log);
  else
    engine::Log::SetFilter(engine::LogType::Warning);
}

}  // namespace _ZEVModules
