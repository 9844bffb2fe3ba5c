#pragma once
// The currency fly effect: a number of small currency icons appear at a start point, scatter
// around the world origin and each jumps in an arc onto a target, usually a currency panel's
// icon. The screen group plays its one instance when a balance grows.
//
// Icons come from the scene's node pool, keyed by the icon template: m_MaxObject of them are made
// at start, so a play makes no node. While flying an icon is a child of the effect's node; each
// play gives back its own icons when its last icon lands (the one with the longest delay), even
// while a newer play is still flying, and giving one back kills its tweens. Timing runs on
// unscaled time. Positions are canvas space (what a RectTransform calls world). Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Random.h"
#include "engine/media/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace ZEV {

class UIFlyEffect : public _BaseBehaviour, public IGroup {
public:
  // The effect's node "UIFlyEffect" filling parent (the UI root), with its hidden icon template.
  static UIFlyEffect* Create(engine::Node* parent);

  void LocateGroup() override;

  // The picture of the template and of the icons of later plays.
  void SetEffectSprite(std::shared_ptr<engine::media::Sprite> sprite);
  const std::shared_ptr<engine::media::Sprite>& EffectSprite() const { return m_spriteCurrentView; }
  // Flies min(number, m_MaxObject) icons from `from` to `to`: icon i sets off after
  // (n - i) x delaySpawn seconds, scatters for 0.5 s, then jumps to `to` in `time` seconds;
  // onComplete (may be empty) runs when icon 0 lands. Nothing at all for number <= 0.
  void Play(int number, float time, float delaySpawn, engine::Vec2 from, engine::Vec2 to,
            std::function<void()> onComplete = nullptr);
  // The same between two rectangles' world positions.
  void Play(int number, float time, float delaySpawn, const engine::ui::RectTransform* from,
            const engine::ui::RectTransform* to, std::function<void()> onComplete = nullptr);
  // The flight of one icon: activate, wait `delay` seconds, scatter, jump to `to`, then action.
  virtual void DoFly(engine::ui::Image* icon, engine::Vec2 to, float duration, float delay,
                     std::function<void()> action);

  // Icons flying now.
  size_t CountFlying() const;
  engine::ui::Image* Template() const { return m_prefabFly.Get(); }

  int m_MaxObject = 25;
  bool m_isPreload = true;
  engine::Weak<engine::ui::Image> m_prefabFly;
  engine::Ease m_flyEase = engine::Ease::Linear;
  engine::Weak<engine::ui::RectTransform> m_from;
  engine::Weak<engine::ui::RectTransform> m_to;
  std::vector<engine::Weak<engine::ui::Image>> m_Effects;
  engine::Rng rng;

protected:
  void Start() override;

private:
  using IconList = std::vector<engine::Weak<engine::ui::Image>>;

  static constexpr float SCATTER_TIME = 0.5f;
  static constexpr float SCATTER_RADIUS = 2.0f;  // world units around the world origin
  static constexpr float JUMP_HEIGHT = 1.0f;     // world units

  // Sets the template up in the pool (once) and makes the copies in advance when asked.
  void SetUpPool();
  void GiveBack(const IconList& icons);

  std::shared_ptr<engine::media::Sprite> m_spriteCurrentView;
  bool m_IsPoolSetUp = false;
};

}  // namespace ZEV
