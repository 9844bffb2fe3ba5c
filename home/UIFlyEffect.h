#pragma once
// The currency fly effect: icons that scatter and jump to a currency panel when a balance grows.
// The flight itself comes with the home screen effects; this keeps what was asked, so the screen
// group's calls are in place and visible to tests. It registers itself in Pool when it wakes.
#include <functional>
#include <memory>

#include "core/_BaseBehaviour.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Vec2.h"

namespace ZEV {

class UIFlyEffect : public _BaseBehaviour {
public:
  static constexpr int MAX_ICONS = 25;

  struct PlayRequest {
    int number = 0;
    float time = 0;
    float delaySpawn = 0;
    engine::Vec2 from;
    engine::Vec2 to;
  };

  void Awake() override;

  // The sprite of the flying icons.
  void SetEffectSprite(std::shared_ptr<engine::media::Sprite> sprite) { m_Sprite = std::move(sprite); }
  const std::shared_ptr<engine::media::Sprite>& EffectSprite() const { return m_Sprite; }
  // Flies min(number, 25) icons from `from` to `to` (canvas space) in `time` seconds, one setting
  // off every delaySpawn seconds; onComplete (may be empty) when the last lands.
  void Play(int number, float time, float delaySpawn, engine::Vec2 from, engine::Vec2 to,
            std::function<void()> onComplete = nullptr);

  int PlayCount() const { return m_PlayCount; }
  const PlayRequest& LastPlay() const { return m_Last; }

private:
  std::shared_ptr<engine::media::Sprite> m_Sprite;
  PlayRequest m_Last;
  int m_PlayCount = 0;
};

}  // namespace ZEV
