#include "devtools/CheatCodeController.h"

#include <charconv>
#include <memory>

#include "core/CheatCode.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ModuleController.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/OpenCheat.h"
#include "services/TrackingEvent/UnlockCheat.h"

namespace ZEV {

void CheatCodeController::LocateController() { ::Controllers::Add<CheatCodeController>(this); }

bool CheatCodeController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void CheatCodeController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
  if (gameEvent == EventList::NONE) engine::Log::Info("event none");
}

bool CheatCodeController::ParseLevel(const std::string& text, int32_t& level) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  level = value;
  return true;
}

void CheatCodeController::BehaviourStart() {
  CheatCode* cheat = _ZEVModules::ModuleController::cheatCode.Get();
  if (!cheat) return;
  cheat->positionActivate = CheatCode::BotLeft | CheatCode::BotRight;
  cheat->topOffset = 0.2f;

  const auto* player = Pool::Get<PlayerSecret>();
  cheat->AddCheatCodeButtonWithInput(
      "Set Level",
      [](CheatCode::CheatCodeParam& self) {
        auto* p = Pool::Get<PlayerSecret>();
        if (!p || self.inputParams.empty()) return;
        if (!ParseLevel(self.inputParams.front().value, p->level)) {
          self.inputParams.front().value = "Not a number";
          return;
        }
        EventController::RaiseEvent(EventList::GamePlay::START_SCREEN);
      },
      {CheatCode::InputParam{"", std::to_string(player ? player->level : 1)}});
  cheat->AddCheatCodeButton("Set is debug true", [](CheatCode::CheatCodeParam&) {
    engine::Prefs::SetInt(_ZEVModules::ModuleController::LOG_ENABLED_KEY, 1);
    engine::Prefs::Save();
  });

  cheat->onCheatCodeOpen.AddListener([] {
    CheatCode* panel = _ZEVModules::ModuleController::cheatCode.Get();
    auto game = Pool::GetShared<ZEV::Game>();
    if (!panel || !game) return;
    panel->AddCheatCodeFromObject("Game", game, [] { EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST); });
  });
  cheat->onCheatCodeStateChange.AddListener([] {
    CheatCode* panel = _ZEVModules::ModuleController::cheatCode.Get();
    ServicesController* hub = ::Controllers::Get<ServicesController>();
    if (!panel || !hub) return;
    if (panel->showCheatCodeState() == CheatCode::ShowCheatCodeState::ShowPasswordInput) {
      TrackingEvent::OpenCheat evt;
      hub->PushEvent(evt);
    } else if (panel->showCheatCodeState() == CheatCode::ShowCheatCodeState::ShowCheatCode) {
      TrackingEvent::UnlockCheat evt;
      hub->PushEvent(evt);
    }
  });
}

}  // namespace ZEV
