#pragma once
// The template tutorial: for a player at level 1 or below, each "GamePlay.START_SCREEN" starts a
// scripted run of waits on bus events. A wait is stored under its event name (a newer one
// replaces it) and released when that event arrives. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/EventYieldWait.h"
#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Routine.h"

namespace ZEV {

class TutorialController : public _BaseBehaviour,
                           public IController,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart {
public:
  static constexpr const char* GAME_EVENT_1 = "EventList.GamePlay.GAME_EVENT_1";
  static constexpr const char* GAME_EVENT_2 = "EventList.GamePlay.GAME_EVENT_2";

  void LocateController() override;
  bool IsActive() override;
  void BehaviourAwake() override {}
  void BehaviourStart() override {}
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

  void OnNewGame();
  // A new wait stored under gameEvent, replacing any earlier one.
  std::shared_ptr<EventYieldWait> WaitForEvent(const std::string& gameEvent);

  std::map<std::string, std::shared_ptr<EventYieldWait>, std::less<>> m_DictYieldWait;

private:
  engine::Routine IEnumTemplateTutorial();
};

}  // namespace ZEV
