#pragma once
// Adapts the developer panel to this game: the panel opens from the two bottom corners and sits a
// fifth of the screen lower; the game's commands are added at start; every opening offers the run
// state's fields for editing (an edit applies the A/B results again at once); the prompt and the
// list are reported to analytics.
#include <string_view>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"

namespace ZEV {

class CheatCodeController : public _BaseBehaviour,
                            public IController,
                            public IEventListener,
                            public IEventAwake,
                            public IEventStart {
public:
  void LocateController() override;
  bool IsActive() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  void BehaviourAwake() override {}
  void BehaviourStart() override;

  // Parses a whole decimal integer; false (nothing written) on anything else.
  static bool ParseLevel(const std::string& text, int32_t& level);
};

}  // namespace ZEV
