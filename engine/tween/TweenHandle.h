#pragma once
// The common face of Tween and Sequence handles. A handle holds its tween weakly: once the tween
// is killed (or completes and auto-kills) every call on the handle is a harmless no-op and the
// queries answer as for a dead tween. Setters return the handle for chaining.
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

template <typename Self>
class TweenHandle {
public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<TweenCore>& core) : m_Core(core) {}

  // Alive: not killed. A paused or completed tween that is not killed is still active.
  bool IsActive() const { return Live() != nullptr; }
  bool IsPlaying() const { auto c = Live(); return c && c->playing && !c->complete; }
  bool IsComplete() const { auto c = Live(); return c && c->complete; }
  bool IsBackwards() const { auto c = Live(); return c && c->direction == PlayDirection::Backward; }
  // Seconds of one cycle, or of every loop when includeLoops (infinity for endless loops).
  float Duration(bool includeLoops = true) const {
    auto c = Live();
    if (!c) return 0;
    return static_cast<float>(includeLoops ? c->Span() : c->CycleDuration());
  }
  // Seconds played since the delay ended, loops included.
  float Elapsed() const { auto c = Live(); return c ? static_cast<float>(c->position) : 0; }

  Self& SetId(TweenId id) { return Set([&](TweenCore& c) { c.id = std::move(id); }); }
  // The object this tween animates: when it is destroyed the tween dies with it.
  Self& SetTarget(Object* target) {
    return Set([&](TweenCore& c) {
      c.target = Weak<Object>(target);
      c.hasTarget = target != nullptr;
    });
  }
  Self& SetEase(Ease ease) { return Set([&](TweenCore& c) { c.ease = ease; }); }
  Self& SetDelay(float seconds) { return Set([&](TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; }); }
  // loops: how many cycles; -1 for endless.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](TweenCore& c) {
      c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      c.loopType = type;
    });
  }
  // true: runs on real (unscaled) time, ignoring the time scale.
  Self& SetUpdate(bool ignoreTimeScale) { return Set([&](TweenCore& c) { c.unscaled = ignoreTimeScale; }); }
  // false: stays alive (at its end) after completing, so it can be played again.
  Self& SetAutoKill(bool autoKill) { return Set([&](TweenCore& c) { c.autoKill = autoKill; }); }
  Self& OnComplete(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onComplete = std::move(fn); }); }
  Self& OnUpdate(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onUpdate = std::move(fn); }); }
  Self& OnStepComplete(std::function<void()> fn) {
    return Set([&](TweenCore& c) { c.onStepComplete = std::move(fn); });
  }
  Self& OnRewind(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onRewind = std::move(fn); }); }
  Self& OnKill(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onKill = std::move(fn); }); }

  // Control. A tween placed in a sequence is driven by the sequence; these do nothing on it.
  Self& Pause() { return Control([](TweenCore& c) { c.playing = false; }); }
  Self& Play() { return Control([](TweenCore& c) { c.playing = true; }); }
  Self& PlayForward() {
    return Control([](TweenCore& c) {
      c.direction = PlayDirection::Forward;
      c.playing = true;
    });
  }
  Self& PlayBackwards() {
    return Control([](TweenCore& c) {
      c.direction = PlayDirection::Backward;
      c.complete = false;
      c.playing = true;
    });
  }
  Self& TogglePause() { return Control([](TweenCore& c) { c.playing = !c.playing; }); }
  Self& Restart(bool includeDelay = true) { return Control([&](TweenCore& c) { c.Restart(includeDelay); }); }
  // Back to the start, paused.
  Self& Rewind() { return Control([](TweenCore& c) { c.Rewind(); }); }
  // Jumps to the end and completes (callbacks of the skipped part stay silent).
  Self& Complete() { return Control([](TweenCore& c) { c.Complete(); }); }
  // Jumps to `seconds` into the span, silently, then plays or stays paused.
  Self& Goto(float seconds, bool andPlay = false) {
    return Control([&](TweenCore& c) { c.Goto(seconds, andPlay); });
  }
  // Kills the tween, first jumping to its end and raising OnComplete when complete is true.
  void Kill(bool complete = false) { Control([&](TweenCore& c) { c.Kill(complete); }); }

  std::shared_ptr<TweenCore> Core() const { return Live(); }

protected:
  std::shared_ptr<TweenCore> Live() const {
    auto c = m_Core.lock();
    return (c && !c->killed) ? c : nullptr;
  }

private:
  template <typename F>
  Self& Set(F&& fn) {
    if (auto c = Live()) fn(*c);
    return static_cast<Self&>(*this);
  }
  template <typename F>
  Self& Control(F&& fn) {
    if (auto c = Live(); c && !c->nested) fn(*c);
    return static_cast<Self&>(*this);
  }

  std::weak_ptr<TweenCore> m_Core;
};

}  // namespace engine
