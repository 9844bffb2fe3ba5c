/*
 * Plays a coin burst from three tween sequences: scatter spreads the coins together, flight sends
 * them to the target with staggered starts, and an outer one chains the two and raises the save
 * event. The coins stay in m_ListCoin as weak handles and are switched off after landing instead
 * of destroyed, so the next burst can use them again. A new burst and OnDestroy both stop the
 * running one through TWEEN_ID.
 */
#include "home/EffectCoinGroup.h"

#include <cmath>

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/Pool.h"
#include "core/PrefabHelper.h"
#include "core/WorldSpace.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/NodePool.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

void EffectCoinGroup::LocateGroup() { Pool::Set<EffectCoinGroup>(this); }

std::string EffectCoinGroup::TWEEN_ID() const {
  return "EffectCoin" + std::to_string(gameObject() ? gameObject()->InstanceId() : 0);
}

void EffectCoinGroup::OnDestroy() { engine::Tweens::Kill(TWEEN_ID()); }

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber) {
  engine::ui::RectTransform* from = coinMoveFromT.Get();
  engine::ui::RectTransform* to = coinMoveToT.Get();
  if (!from || !to) {
    engine::Log::Warning("EffectCoinGroup: no start or target to fly between");
    return;
  }
  ShowEffect(addNumber, coinNumber, from->WorldPosition(), to->WorldPosition());
}

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber, engine::Vec2 from, engine::Vec2 to) {
  // Done before the template check, so a call without a template still ends the running burst.
  engine::Tweens::Kill(TWEEN_ID());
  engine::Node* templ = coinPrefab.Get();
  if (!templ) {
    engine::Log::Warning("EffectCoinGroup: no coin template");
    return;
  }
  // Handles to destroyed coins must go first, because the loops below use Get() without a null
  // check.
  std::erase_if(m_ListCoin, [](const auto& c) { return c.Expired(); });
  engine::NodePool& pool = engine::NodePool::Of(*templ->GetScene());
  if (!pool.IsSetUp(templ)) PrefabHelper::SetUpPrefab(templ, PrefabHelper::ImageMaker(templ));
  // Only tops the list up: after a burst of 10, a burst of 4 clones nothing and the other six
  // coins stay inactive.
  while (static_cast<int>(m_ListCoin.size()) < coinNumber) {
    engine::Node* coin = PrefabHelper::Clone(templ, templ->Parent());
    if (!coin) return;
    if (auto* rect = coin->GetComponent<engine::ui::RectTransform>()) {
      rect->SetLocalScale({1, 1});
      rect->SetLocalPosition({1, 1});
    }
    m_ListCoin.emplace_back(coin);
  }
  for (const auto& c : m_ListCoin) {
    engine::Node* coin = c.Get();
    if (auto* rect = coin->GetComponent<engine::ui::RectTransform>()) rect->SetWorldPosition(from);
    coin->SetActive(false);
  }

  engine::Sequence scatter = engine::Tweens::NewSequence();
  engine::Sequence flight = engine::Tweens::NewSequence();
  for (int k = 0; k < coinNumber && k < static_cast<int>(m_ListCoin.size()); ++k) {
    engine::Node* coin = m_ListCoin[static_cast<size_t>(k)].Get();
    auto* rect = coin->GetComponent<engine::ui::RectTransform>();
    if (!rect) continue;
    coin->SetActive(true);
    const float angle = rng.Range(0.0f, 6.28318530718f);
    // The square root spreads coins evenly over the disc's area; a plain random radius would crowd
    // the centre. A value of 0.25 gives half the radius, and that inner disc holds a quarter of
    // the area.
    const float radius = std::sqrt(rng.Value()) * spawnRadius * WorldSpace::CanvasUnitsPerWorldUnit(*rect);
    const engine::Vec2 spot = from + engine::Vec2{std::cos(angle), std::sin(angle)} * radius;
    scatter.Join(engine::UiTweens::Move(rect, spot, timeFly * 0.3f).SetEase(engine::Ease::InQuart));
    // With timeFly at 0.5, coin 0 leaves at 0.02 and lands at 0.52, and coin 9 leaves at 0.2 and
    // lands at 0.7, counted from the start of flight.
    const float start = static_cast<float>(k + 1) * COIN_STAGGER;
    flight.Insert(start, engine::UiTweens::Move(rect, to, timeFly).SetEase(engine::Ease::InQuart));
    engine::Weak<engine::Node> landed(coin);
    flight.InsertCallback(start + timeFly, [landed] {
      if (engine::Node* n = landed.Get()) n->SetActive(false);
    });
  }
  engine::Weak<EffectCoinGroup> self(this);
  // Inserted outside the loop, so it is scheduled once per burst whatever the number of coins.
  flight.InsertCallback(timeFly + COIN_STAGGER, [self, addNumber] {
    EffectCoinGroup* group = self.Get();
    if (group && group->actionAddGold) group->actionAddGold(addNumber);
  });
  engine::Tweens::NewSequence()
      .Append(scatter)
      .Append(flight)
      .AppendCallback([] { EventController::RaiseEvent(EventList::SAVE_DATA); })
      .SetId(TWEEN_ID());
}

}  // namespace ZEV
