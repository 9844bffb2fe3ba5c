/*
 * Connects bus events to a coroutine. WaitForEvent stores a shared wait and the routine suspends
 * on it; OnEventRaise finds it by name, clears its flag and drops the map entry.
 */
#include "home/TutorialController.h"

#include "core/Controllers.h"
#include "core/EventList.h"
#include "data/PlayerSecret.h"

namespace ZEV {

void TutorialController::LocateController() { ::Controllers::Add<TutorialController>(this); }

bool TutorialController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void TutorialController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
  if (gameEvent == EventList::GamePlay::START_SCREEN) OnNewGame();
  auto it = m_DictYieldWait.find(gameEvent);
  if (it == m_DictYieldWait.end()) return;
  it->second->isKeepWaiting = false;
  // The routine holds its own reference, so erasing here does not destroy the wait it is suspended
  // on.
  m_DictYieldWait.erase(it);
}

void TutorialController::OnNewGame() {
  const PlayerSecret* player = PlayerData();
  if (player && player->level <= 1) StartRoutine(IEnumTemplateTutorial());
}

std::shared_ptr<EventYieldWait> TutorialController::WaitForEvent(const std::string& gameEvent) {
  auto wait = std::make_shared<EventYieldWait>();
  m_DictYieldWait[gameEvent] = wait;
  return wait;
}

engine::Routine TutorialController::IEnumTemplateTutorial() {
  std::shared_ptr<EventYieldWait> first = WaitForEvent(GAME_EVENT_1);
  co_await first;
  // Stored after the first wait ends, so a GAME_EVENT_2 raised before GAME_EVENT_1 is not
  // remembered.
  std::shared_ptr<EventYieldWait> second = WaitForEvent(GAME_EVENT_2);
  co_await second;
}

}  // namespace ZEV
