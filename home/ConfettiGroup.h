#pragma once
// Confetti: each child that carries a particle burst is placed at a random point of the area
// (kept apart from the points used before it when it can be) and played, one child every half
// second. StopConfetti ends the run and every burst at once.
#include <utility>
#include <vector>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Routine.h"
#include "engine/ui/Vec2.h"

namespace ZEV {

class ConfettiGroup : public _BaseBehaviour, public IGroup {
public:
  static constexpr int MAX_CANDIDATES = 10;
  static constexpr float DELAY_BETWEEN = 0.5f;

  void LocateGroup() override;
  void ShowConfetti();
  void StopConfetti();

  // Minimum and maximum of a burst's local x and y.
  std::pair<float, float> areaX{-300, 300};
  std::pair<float, float> areaY{-200, 400};
  float radiusNoOverlap = 150;
  engine::Rng rng;

private:
  engine::Routine IEShowConfetti();

  engine::RoutineHandle m_Routine;
};

}  // namespace ZEV
