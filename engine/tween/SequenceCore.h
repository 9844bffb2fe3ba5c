#pragma once
// A timeline of child tweens and callbacks. Children placed on it belong to it: they play when
// the sequence's time passes over them, in placement order going forward and in reverse order
// going backward, so later entries win when two touch the same value at the same moment.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
public:
  SequenceCore() { ease = Ease::Linear; }

  double CycleDuration() const override { return m_Duration; }
  void RenderCycle(double t, double prev, PlayDirection dir, bool jump) override;

  // Each returns false (and changes nothing) when the child cannot be placed.
  bool Append(const std::shared_ptr<TweenCore>& child);
  bool Join(const std::shared_ptr<TweenCore>& child);
  bool Insert(double at, const std::shared_ptr<TweenCore>& child);
  void AppendCallback(std::function<void()> fn);
  void InsertCallback(double at, std::function<void()> fn);
  void AppendInterval(double seconds);

private:
  struct Entry {
    double start = 0;
    std::shared_ptr<TweenCore> child;  // null for a callback
    std::function<void()> callback;
  };

  bool Place(double at, const std::shared_ptr<TweenCore>& child);
  void RenderForward(const Entry& entry, double t, double prev, bool jump);
  void RenderBackward(const Entry& entry, double t, double prev, bool jump);
  static double ChildSpan(const TweenCore& child);

  std::vector<Entry> m_Entries;
  double m_Duration = 0;
  double m_LastStart = 0;
};

}  // namespace engine
