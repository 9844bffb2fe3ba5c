#pragma once
// Turns the bus's navigation events into screen changes through the screen group. It keeps no
// state; the game controller records the same events as the game state. Main thread only.
#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"

namespace ZEV {

class UIController : public _BaseBehaviour,
                     public IController,
                     public IEventListener,
                     public IEventAwake,
                     public IEventStart {
public:
  void LocateController() override;
  // Shows the screen a "GamePlay." navigation event names; every other event is ignored.
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  bool IsActive() override;
  void BehaviourAwake() override {}
  void BehaviourStart() override {}
};

}  // namespace ZEV
