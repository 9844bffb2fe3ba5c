#pragma once
// Adapts the developer panel to this game: the panel opens from the two bottom corners and sits a
// fifth of the screen lower; the game's commands are added at start; every opening offers the run
// state's fields for editing (an edit applies the A/B results again at once); the prompt and the
// list are reported to analytics. Resets, server choices and crashes end the run; a server choice
// applies at the next start. The arrow keys change the level.
#include <string>
#include <string_view>

#include "engine/ui/Key.h"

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
  // The right arrow raises the level (not once the level is won), the left one lowers it to 1.
  static void OnLevelKey(engine::ui::Key key);
  // Stores the backend host for the next start and quits; false (nothing changed) when the
  // trimmed text is neither blank nor a host name or IP address.
  static bool SetServerAddress(const std::string& text);
  static std::string FloatText(float value);
  static std::string Trim(const std::string& text);
  static constexpr const char* NOT_A_HOST = "Not a host name";
  // Whether --server chose the backend; a stored choice then waits for a run without it.
  static inline bool serverFromCommandLine = false;
};

}  // namespace ZEV
