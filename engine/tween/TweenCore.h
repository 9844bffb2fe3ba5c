#pragma once
// The state of one tween, sequence or timed call, shared by the TweenSystem (which owns the
// running ones) and the handles (which hold it weakly, so a handle outlives a kill safely).
//
// Time model: after its delay, a tween plays a span of `loops` cycles of CycleDuration() seconds.
// Position is the time within that span; RenderSpan maps it to a cycle and a time within the
// cycle (yo-yo cycles run backwards) and asks the subclass to show that moment. A sequence
// renders its children through the same call, so loops nest.
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/kernel/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine {

enum class LoopType { Restart, Yoyo };
enum class PlayDirection { Forward, Backward };

class TweenCore {
public:
  // Positions closer than this to a boundary count as on it, so stepped float time lands exactly.
  static constexpr double EPSILON = 1e-6;
  static constexpr double BEFORE_START = -1.0;  // a "previous time" before the span started

  virtual ~TweenCore() = default;

  // Length of one cycle in seconds (no delay, no loops).
  virtual double CycleDuration() const = 0;
  // Shows the moment t of one cycle, coming from prev (BEFORE_START on a cycle's first show).
  // jump: a loop restart or a rewind, during which callbacks stay silent.
  virtual void RenderCycle(double t, double prev, PlayDirection dir, bool jump) = 0;
  double Span() const;  // loops * cycle; infinity for endless loops
  bool Endless() const { return loops < 0; }
  void RenderSpan(double pos, double prev, PlayDirection dir, bool jump);

  // Top-level driving, once per frame with this tween's clock.
  void Advance(double dt);
  void Goto(double pos, bool andPlay);
  void Restart(bool includeDelay);
  void Rewind();
  void Complete();
  void Kill(bool complete);
  bool TargetLost() const { return hasTarget && target.Expired(); }

  // Settings.
  TweenId id;
  Weak<Object> target;
  bool hasTarget = false;
  Ease ease = Ease::OutQuad;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  bool timer = false;  // a delayed or repeating call: runs in the timer phase

  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onRewind;
  std::function<void()> onKill;

  // State.
  bool killed = false;
  bool nested = false;  // owned by a sequence now
  bool playing = true;
  bool started = false;  // delay over and the first moment shown
  bool complete = false;
  PlayDirection direction = PlayDirection::Forward;
  double delayElapsed = 0;
  double position = 0;

protected:
  static void Call(const std::function<void()>& fn, const char* what);

private:
  int64_t LoopOf(double pos) const;
  double LocalOf(double pos, int64_t loop) const;
  void Finish();
};

}  // namespace engine
