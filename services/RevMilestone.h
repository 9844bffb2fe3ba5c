#pragma once
// One cumulative advert-revenue milestone: fires each time the install's total revenue passes the
// next multiple of its step.
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

class RevMilestone {
public:
  float step = 0;
  float value = 0;  // the next total at which it fires
  std::string eventName;

  RevMilestone() = default;
  RevMilestone(std::string name, float stepDollars);

  // Places the milestone at the first multiple of the step above savedRev.
  void InitRev(float savedRev);
  // True (and moves to the next multiple above revCheck) once revCheck reaches the value.
  bool IsEnoughRev(float revCheck);
  // The revenue since lastRev.
  float RaiseRev(float rev, float lastRev) const;

  static const engine::JsonTable<RevMilestone>& JsonTable();

private:
  float NextAbove(float rev) const;
};

}  // namespace ZEV
