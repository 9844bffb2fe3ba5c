/*
 * Turns elapsed time into rendered moments and callbacks for one tween. Advance moves position
 * each frame, while Goto, Restart, Rewind and Complete jump it; all of them show the change
 * through RenderSpan, which splits the travel into RenderCycle calls, one cycle at a time.
 * Callbacks may kill or move the tween while it renders, so Advance reads killed and position
 * again afterwards.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Hooks.h"

namespace engine {

namespace {
// A frame that would cross more cycles than this (a tiny cycle and a long stall) skips ahead.
constexpr int MAX_CYCLES_PER_RENDER = 1000;
}  // namespace

void TweenCore::Call(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  auto copy = fn;  // the callback may replace itself through a handle while it runs
  SafeHook(what, copy);
}

double TweenCore::Span() const {
  if (Endless()) return std::numeric_limits<double>::infinity();
  return CycleDuration() * std::max(1, loops);
}

// The last cycle also owns the end of the span: with 3 cycles of 0.5 s, position 1.0 is cycle 2
// and so is 1.5, never 3. Adding EPSILON puts 0.9999995 in cycle 2 too.
int64_t TweenCore::LoopOf(double pos) const {
  const double d = CycleDuration();
  if (!Endless() && pos >= Span() - EPSILON) return std::max(1, loops) - 1;
  if (pos <= 0 || d <= EPSILON) return 0;
  return static_cast<int64_t>(std::floor((pos + EPSILON) / d));
}

double TweenCore::LocalOf(double pos, int64_t loop) const {
  const double d = CycleDuration();
  double local = std::clamp(pos - static_cast<double>(loop) * d, 0.0, d);
  // Odd yo-yo cycles are mirrored: with d 0.5, position 0.7 lies 0.2 into cycle 1 and shows 0.3.
  if (loopType == LoopType::Yoyo && (loop & 1)) local = d - local;
  return local;
}

void TweenCore::RenderSpan(double pos, double prev, PlayDirection dir, bool jump) {
  if (TargetLost()) return;  // setters may point into the dead target
  const double d = CycleDuration();
  if (d <= EPSILON) {
    RenderCycle(0, prev, dir, jump);
    if (!jump && Endless()) Call(onStepComplete, "tween step complete");  // a cycle every frame
    if (!jump) Call(onUpdate, "tween update");
    return;
  }
  const bool yoyo = loopType == LoopType::Yoyo;
  auto reversed = [yoyo](int64_t loop) { return yoyo && (loop & 1); };
  auto cycleDir = [&](int64_t loop, PlayDirection spanDir) {
    if (!reversed(loop)) return spanDir;
    return spanDir == PlayDirection::Forward ? PlayDirection::Backward : PlayDirection::Forward;
  };

  double from = prev;
  if (prev < 0) {
    RenderCycle(0, BEFORE_START, PlayDirection::Forward, jump);
    prev = 0;
    from = 0;
  } else {
    from = LocalOf(prev, LoopOf(prev));
  }
  int64_t k = LoopOf(prev);
  const int64_t target = LoopOf(pos);
  if (target - k > MAX_CYCLES_PER_RENDER || k - target > MAX_CYCLES_PER_RENDER) {
    // With k equal to target both loops below are skipped, so the cycles passed over raise no
    // onStepComplete.
    k = target;
    from = LocalOf(pos, target);
  }
  // Each cycle left behind is first shown up to its edge. From 0.4 to 0.7 with 0.5 s Restart
  // cycles: show 0.5, raise the step callback, go silently back to 0, then show 0.2.
  while (dir == PlayDirection::Forward && k < target) {
    RenderCycle(reversed(k) ? 0 : d, from, cycleDir(k, dir), jump);
    if (!jump) Call(onStepComplete, "tween step complete");
    ++k;
    if (yoyo) {
      from = reversed(k) ? d : 0;
    } else {
      RenderCycle(0, d, PlayDirection::Backward, true);
      from = BEFORE_START;
    }
  }
  while (dir == PlayDirection::Backward && k > target) {
    RenderCycle(reversed(k) ? d : 0, from, cycleDir(k, dir), jump);
    --k;
    if (yoyo) {
      from = reversed(k) ? 0 : d;
    } else {
      RenderCycle(d, 0, PlayDirection::Forward, true);
      from = d;
    }
  }
  RenderCycle(LocalOf(pos, target), from, cycleDir(target, dir), jump);
  if (!jump) Call(onUpdate, "tween update");
}

void TweenCore::Advance(double dt) {
  if (killed || nested || !playing) return;
  if (TargetLost()) {
    killed = true;  // the target is gone: nothing left to animate or report to
    return;
  }
  if (direction == PlayDirection::Backward) {
    if (!started) {
      playing = false;
      return;
    }
    const double prev = position;
    position = std::max(0.0, position - dt);
    RenderSpan(position, prev, PlayDirection::Backward, false);
    if (killed) return;
    if (position <= EPSILON) {
      position = 0;
      // started stays set, so playing forward from here does not wait for the delay again.
      playing = false;
      Call(onRewind, "tween rewind");
    }
    return;
  }
  if (complete) {
    playing = false;
    return;
  }
  double prev = position;
  if (!started) {
    delayElapsed += dt;
    if (delayElapsed + EPSILON < delay) return;
    // Time past the delay is not lost: a delay of 0.5 with 0.48 waited and a 0.03 frame leaves
    // 0.01 to play.
    dt = std::max(0.0, delayElapsed - delay);
    started = true;
    prev = BEFORE_START;
    position = 0;
  }
  position = Endless() ? position + dt : std::min(position + dt, Span());
  RenderSpan(position, prev, PlayDirection::Forward, false);
  if (killed) return;
  if (!Endless() && position >= Span() - EPSILON) {
    position = Span();
    Finish();
  }
}

// RenderSpan never crosses out of the last cycle, so that cycle's onStepComplete comes from here:
// played through, 3 loops give two there and one here. The flags are set before the callbacks so
// that a Restart from one is not overwritten; with autoKill on, the kill still follows.
void TweenCore::Finish() {
  complete = true;
  playing = false;
  Call(onStepComplete, "tween step complete");
  Call(onComplete, "tween complete");
  if (autoKill && !killed) {
    killed = true;
    Call(onKill, "tween kill");
  }
}

void TweenCore::Goto(double pos, bool andPlay) {
  if (killed) return;
  pos = std::clamp(pos, 0.0, Endless() ? std::max(pos, 0.0) : Span());
  const double prev = started ? position : BEFORE_START;
  const PlayDirection dir = (prev < 0 || pos >= prev) ? PlayDirection::Forward : PlayDirection::Backward;
  started = true;
  delayElapsed = delay;
  RenderSpan(pos, prev, dir, true);
  position = pos;
  complete = !Endless() && pos >= Span() - EPSILON;
  playing = andPlay;
}

void TweenCore::Restart(bool includeDelay) {
  if (killed) return;
  if (started) RenderSpan(0, position, PlayDirection::Backward, true);
  position = 0;
  complete = false;
  direction = PlayDirection::Forward;
  playing = true;
  // Clearing started sends the next forward Advance through the delay branch, which passes
  // BEFORE_START again.
  started = false;
  delayElapsed = includeDelay ? 0 : delay;
}

void TweenCore::Rewind() {
  if (killed) return;
  if (started) RenderSpan(0, position, PlayDirection::Backward, true);
  position = 0;
  complete = false;
  playing = false;
  started = false;
  delayElapsed = 0;
}

void TweenCore::Complete() {
  if (killed || Endless() || complete) return;
  Goto(Span(), false);
  complete = false;
  Finish();
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  // Goes through Goto, not Complete(), so onStepComplete stays silent; a tween that is already
  // complete does not raise onComplete a second time.
  if (completeFirst && !Endless() && !complete) {
    Goto(Span(), false);
    Call(onComplete, "tween complete");
  }
  killed = true;
  playing = false;
  Call(onKill, "tween kill");
}

}  // namespace engine
