#pragma once
// Runs every live tween once per frame in the tween phase, and the delayed and repeating calls
// in the timer phase, each on scaled or real time as it asked. Owns the running tweens; handles
// hold them weakly. Tweens made while the list runs (by callbacks) start next frame; killed ones
// leave the list after the walk. One system is current at a time: the Tweens functions use it.
#include <memory>
#include <vector>

#include "engine/kernel/App.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem : public FrameSystem {
public:
  // Plugs itself into app (tween and timer phases) and becomes the current system.
  explicit TweenSystem(App& app);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  static TweenSystem* Current();

  void Tick(float dt, float unscaledDt) override;
  void Add(std::shared_ptr<TweenCore> core);

  // Each returns how many tweens it killed. Tweens placed in sequences are reached only through
  // their sequence.
  int Kill(const TweenId& id, bool complete);
  int KillTarget(const Object* target, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const TweenId& id) const;
  int ActiveCount() const;

private:
  class TimerPhase : public FrameSystem {
  public:
    explicit TimerPhase(TweenSystem& owner) : m_Owner(owner) {}
    void Tick(float dt, float unscaledDt) override;

  private:
    TweenSystem& m_Owner;
  };

  static void TickList(std::vector<std::shared_ptr<TweenCore>>& list, float dt, float unscaledDt);
  template <typename Match>
  int KillWhere(Match&& match, bool complete);

  App& m_App;
  TimerPhase m_TimerPhase;
  std::vector<std::shared_ptr<TweenCore>> m_Tweens;
  std::vector<std::shared_ptr<TweenCore>> m_Timers;
};

}  // namespace engine
