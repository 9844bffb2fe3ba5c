#include "home/UIFlyEffect.h"

#include <algorithm>

#include "core/Pool.h"

namespace ZEV {

void UIFlyEffect::Awake() { Pool::Set<UIFlyEffect>(this); }

void UIFlyEffect::Play(int number, float time, float delaySpawn, engine::Vec2 from, engine::Vec2 to,
                       std::function<void()> onComplete) {
  m_Last = {std::min(number, MAX_ICONS), time, delaySpawn, from, to};
  ++m_PlayCount;
  if (onComplete) onComplete();
}

}  // namespace ZEV
