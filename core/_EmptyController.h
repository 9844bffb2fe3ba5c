#pragma once
// Starting point for a new controller; takes no part in the application's behaviour.
#include <string_view>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"

namespace ZEV {

class _EmptyController : public _BaseBehaviour,
                         public IController,
                         public IEventListener,
                         public IEventAwake,
                         public IEventStart {
public:
  void LocateController() override;
  bool IsActive() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  void BehaviourAwake() override {}
  void BehaviourStart() override {}
};

}  // namespace ZEV
