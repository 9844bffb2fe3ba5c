#include "services/RevMilestone.h"

#include <cmath>
#include <cstdint>

#include "engine/kernel/Log.h"
#include "services/FloatText.h"

namespace ZEV {

RevMilestone::RevMilestone(std::string name, float stepDollars) : eventName(std::move(name)) {
  step = stepDollars;
  if (stepDollars > 0) value = stepDollars;
}

float RevMilestone::NextAbove(float rev) const {
  if (!(step > 0)) return value;  // a non-positive step never fires (nothing to divide by)
  if (!std::isfinite(rev)) return value;
  // The first multiple of the step strictly above rev, compared as the stored floats are: a total
  // that is a multiple of the step (5 x 0.01f) must not land on itself and fire twice.
  double multiples = std::floor(static_cast<double>(rev) / static_cast<double>(step)) + 1;
  auto at = [this](double m) { return static_cast<float>(static_cast<double>(step) * m); };
  while (multiples > 1 && at(multiples - 1) > rev) --multiples;  // rev / step rounded up past a multiple
  while (at(multiples) <= rev) ++multiples;
  return at(multiples);
}

void RevMilestone::InitRev(float savedRev) {
  value = NextAbove(savedRev);
  engine::Log::Warning("Init Rev:" + eventName);
  engine::Log::Warning("Init Last Rev:" + FloatText(savedRev));
  engine::Log::Warning("Init new milestone:" + FloatText(value));
}

bool RevMilestone::IsEnoughRev(float revCheck) {
  if (!(step > 0) || revCheck < value) return false;
  value = NextAbove(revCheck);
  engine::Log::Warning(eventName + " new milestone: " + FloatText(value));
  return true;
}

float RevMilestone::RaiseRev(float rev, float lastRev) const {
  engine::Log::Warning(eventName + " lastRev: " + FloatText(lastRev));
  engine::Log::Warning(eventName + " valueToSum: " + FloatText(rev - lastRev));
  return rev - lastRev;
}

const engine::JsonTable<RevMilestone>& RevMilestone::JsonTable() {
  static const auto table = engine::JsonTable<RevMilestone>()
                                .Field("step", &RevMilestone::step)
                                .Field("value", &RevMilestone::value)
                                .Field("eventName", &RevMilestone::eventName);
  return table;
}

}  // namespace ZEV
