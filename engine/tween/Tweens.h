#pragma once
// Making and killing tweens. Every function works on the current TweenSystem; with none running
// it logs an error and returns a dead handle, so calling code never has to check.
//
//   float alpha = 1;
//   Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.3f)
//       .SetEase(Ease::InQuad).SetId("fade").OnComplete([] { ... });
//   Tweens::Kill("fade", /*complete=*/true);
//
// The value type T of To/Punch/Jump is float or any vector type with +, - and * float. The
// default ease is OutQuad; sequences and timed calls are linear.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/CallCore.h"
#include "engine/tween/JumpTweenCore.h"
#include "engine/tween/PunchTweenCore.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

class Tweens {
public:
  // Tweens a value from where it is when the tween starts (after its delay) to `end`.
  template <typename T, typename G, typename S>
  static Tween To(G&& getter, S&& setter, T end, float duration) {
    static_assert(!std::is_integral_v<T>, "tween a float (write 1.0f, not 1)");
    return Start(std::make_shared<ValueTweenCore<T>>(std::function<T()>(std::forward<G>(getter)),
                                                     std::function<void(const T&)>(std::forward<S>(setter)),
                                                     end, duration));
  }
  // Tweens from `start` (set when the tween starts) to `end`.
  template <typename T, typename S>
  static Tween FromTo(S&& setter, T start, T end, float duration) {
    static_assert(!std::is_integral_v<T>, "tween a float (write 1.0f, not 1)");
    auto core = std::make_shared<ValueTweenCore<T>>(nullptr, std::function<void(const T&)>(std::forward<S>(setter)),
                                                    end, duration);
    core->SetStart(start);
    return Start(core);
  }
  // Swings the value by up to `punch` and back, `vibrato` swings in all.
  template <typename T, typename G, typename S>
  static Tween Punch(G&& getter, S&& setter, T punch, float duration, int vibrato = 10, float elasticity = 1.0f) {
    return Start(std::make_shared<PunchTweenCore<T>>(std::function<T()>(std::forward<G>(getter)),
                                                     std::function<void(const T&)>(std::forward<S>(setter)),
                                                     punch, duration, vibrato, elasticity));
  }
  // Moves the value to `end` in `jumps` arcs of height `up` (a vector: the arcs' direction too).
  template <typename T, typename G, typename S>
  static Tween Jump(G&& getter, S&& setter, T end, T up, int jumps, float duration) {
    return Start(std::make_shared<JumpTweenCore<T>>(std::function<T()>(std::forward<G>(getter)),
                                                    std::function<void(const T&)>(std::forward<S>(setter)),
                                                    end, up, jumps, duration));
  }

  // An empty sequence, playing (it starts with the next frame it has something to play).
  static Sequence NewSequence();

  // Calls fn once after `seconds` (real time unless ignoreTimeScale is false).
  static Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = true);
  // Calls fn every `interval` seconds until killed (real time unless ignoreTimeScale is false).
  static Tween RepeatingCall(float interval, std::function<void()> fn, bool ignoreTimeScale = true);

  // Kill by id or by target (killing with complete jumps to the end and raises OnComplete first).
  // Each returns how many tweens died.
  static int Kill(const TweenId& id, bool complete = false);
  static int KillTarget(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const TweenId& id);
  static int ActiveCount();

private:
  static Tween Start(const std::shared_ptr<TweenCore>& core);
};

}  // namespace engine
