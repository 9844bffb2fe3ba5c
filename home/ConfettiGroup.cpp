#include "home/ConfettiGroup.h"

#include "core/Pool.h"
#include "engine/kernel/Node.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

void ConfettiGroup::LocateGroup() { Pool::Set<ConfettiGroup>(this); }

void ConfettiGroup::ShowConfetti() { m_Routine = StartRoutine(IEShowConfetti()); }

void ConfettiGroup::StopConfetti() {
  StopRoutine(m_Routine);
  for (const auto& child : gameObject()->Children())
    if (auto* burst = child->GetComponent<engine::ui::ParticleSystem>()) burst->Stop();
}

engine::Routine ConfettiGroup::IEShowConfetti() {
  std::vector<engine::Vec2> used;
  // Children are read by index: a child added or removed while the run waits is seen as it is.
  for (size_t i = 0; i < gameObject()->ChildCount(); ++i) {
    engine::Node* child = gameObject()->Child(i);
    auto* burst = child->GetComponent<engine::ui::ParticleSystem>();
    if (!burst) continue;
    engine::Vec2 point;
    for (int tries = 0; tries < MAX_CANDIDATES; ++tries) {
      point = {rng.Range(areaX.first, areaX.second), rng.Range(areaY.first, areaY.second)};
      bool apart = true;
      for (const engine::Vec2& p : used) {
        const engine::Vec2 d = p - point;
        if (d.x * d.x + d.y * d.y < radiusNoOverlap * radiusNoOverlap) apart = false;
      }
      if (apart) break;  // the tenth candidate is used even when it is too close
    }
    if (auto* rect = child->GetComponent<engine::ui::RectTransform>()) rect->SetLocalPosition(point);
    burst->Play();
    used.push_back(point);
    co_await engine::WaitForSeconds{DELAY_BETWEEN};
  }
}

}  // namespace ZEV
