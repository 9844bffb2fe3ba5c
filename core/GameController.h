#pragma once
// Records the bus's navigation events as the game state (GamePlayGroup), keeps the per-level
// counters of the player record and reports level starts to analytics. The play-level lists come
// from the analytics event table once, at start. Main thread only; everything runs inside the
// bus's synchronous delivery.
#include <cstdint>
#include <vector>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"

namespace ZEV {

class GameController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart {
public:
  void LocateController() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  bool IsActive() override;
  void BehaviourAwake() override;
  // Reads the play-level lists and silences the hub's push hook; a missing hub or configuration
  // leaves both lists empty.
  void BehaviourStart() override;

  // Stamps the level start time, then reports the level start.
  void OnNewGame();
  void PushPlayLevelEvent();

  // True for the levels written as one non-zero digit followed only by zeros (and for 0).
  static bool IsRoundLevel(int32_t level);

  std::vector<int32_t> m_ListLevelAdjust;
  std::vector<int32_t> m_ListLevelFirstTimeAdjust;
};

}  // namespace ZEV
