#pragma once
// A coin burst: coins scatter around a start point, then fly one after another to a target; the
// gold callback runs as the first coin lands and "SAVE_DATA" is raised after the last. A whole
// burst runs under TWEEN_ID ("EffectCoin" and the node's instance id), so a new burst kills the
// one running and starts every coin again at the start point. Coins are copies of the coin
// template from the node pool, made as needed and kept for later bursts. Positions are canvas
// space; the scatter radius is in world units. Scaled time. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Random.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class RectTransform;
}

namespace ZEV {

class EffectCoinGroup : public _BaseBehaviour, public IGroup {
public:
  void LocateGroup() override;

  std::string TWEEN_ID() const;
  // A burst of coinNumber coins from coinMoveFromT to coinMoveToT; actionAddGold(addNumber).
  void ShowEffect(int addNumber, int coinNumber);
  void ShowEffect(int addNumber, int coinNumber, engine::Vec2 from, engine::Vec2 to);
  void ShowTest() { ShowEffect(0, 10); }

  engine::Weak<engine::Node> coinPrefab;
  float spawnRadius = 0.8f;
  float timeFly = 0.5f;
  std::vector<engine::Weak<engine::Node>> m_ListCoin;
  engine::Weak<engine::ui::RectTransform> coinMoveFromT;
  engine::Weak<engine::ui::RectTransform> coinMoveToT;
  std::function<void(int)> actionAddGold;
  engine::Rng rng;

protected:
  void OnDestroy() override;

private:
  static constexpr float COIN_STAGGER = 0.02f;
};

}  // namespace ZEV
