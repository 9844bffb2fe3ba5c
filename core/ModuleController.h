#pragma once
// The persistent holder of the developer panel, the spreadsheet importer and the notification
// behaviour. The first holder survives; a later one destroys its own node at creation. At
// creation it also fixes the frame rate at 60 and sets the log filter: everything passes when the
// preference "engineLogger.logEnabled" holds 1 (or in the editor), else only warnings and worse.
#include "core/CheatCode.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"

namespace ZEV {
class GoogleSheetToCSV;
class NotificationBehaviour;
}  // namespace ZEV

namespace _ZEVModules {

class ModuleController : public engine::Behaviour {
public:
  static constexpr const char* LOG_ENABLED_KEY = "engineLogger.logEnabled";

  static inline engine::Weak<ModuleController> instance;
  static inline engine::Weak<ZEV::CheatCode> cheatCode;
  static inline engine::Weak<ZEV::GoogleSheetToCSV> googleSheetToCsv;
  static inline engine::Weak<ZEV::NotificationBehaviour> notificationBehaviour;

  void Awake() override;

private:
  void InitConstParam();
};

}  // namespace _ZEVModules
