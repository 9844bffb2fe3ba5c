/*
 * Lays children and callbacks on one time axis and renders them by turning sequence time into each
 * entry's local time. Every child enters through Place, which claims it and stretches the
 * duration. Rendering passes both the previous and the current time to each entry, which works out
 * from them whether this step crossed it. Callbacks and completion calls are left out on a jump.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/kernel/Log.h"

namespace engine {

double SequenceCore::ChildSpan(const TweenCore& child) {
  // A child cannot loop for ever inside a timeline; it plays its cycle once.
  return child.Endless() ? child.CycleDuration() : child.Span();
}

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& child) {
  if (!child || child.get() == this || child->killed || child->nested || child->timer) {
    Log::Warning("Sequence: a tween that is killed, already placed or a timed call cannot be added");
    return false;
  }
  child->nested = true;
  child->playing = true;
  // Must precede the span calculation below, so that the child adds a finite length.
  if (child->Endless()) child->loops = 1;
  // The child's delay becomes part of its start. Appended at 2 with delay 0.5 and span 1, it
  // starts at 2.5 and the timeline ends at 3.5.
  const double start = std::max(0.0, at) + child->delay;
  m_Entries.push_back(Entry{start, child, {}});
  m_LastStart = start;
  m_Duration = std::max(m_Duration, start + ChildSpan(*child));
  return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child) { return Place(m_Duration, child); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
  // Joins start with the last placed child, before that child's own delay.
  double at = m_LastStart;
  // Taking off the delay that Place added stops it from counting for the joining child, which adds
  // its own.
  if (!m_Entries.empty() && m_Entries.back().child) at -= m_Entries.back().child->delay;
  return Place(at, child);
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) { return Place(at, child); }

void SequenceCore::AppendCallback(std::function<void()> fn) { InsertCallback(m_Duration, std::move(fn)); }

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
  at = std::max(0.0, at);
  m_Entries.push_back(Entry{at, nullptr, std::move(fn)});
  // A callback past the end lengthens the timeline so that time can reach it.
  m_Duration = std::max(m_Duration, at);
}

void SequenceCore::AppendInterval(double seconds) { m_Duration += std::max(0.0, seconds); }

void SequenceCore::RenderCycle(double t, double prev, PlayDirection dir, bool jump) {
  if (dir == PlayDirection::Forward) {
    for (const Entry& e : m_Entries) RenderForward(e, t, prev, jump);
  } else {
    for (auto it = m_Entries.rbegin(); it != m_Entries.rend(); ++it) RenderBackward(*it, t, prev, jump);
  }
}

void SequenceCore::RenderForward(const Entry& e, double t, double prev, bool jump) {
  // A negative previous time means the cycle has not begun, which lets an entry at time 0 fire.
  const bool before = prev < 0;
  if (!e.child) {
    // Fires when start lies after prev and up to t: a callback at 1 runs on the step 0.9 to 1.0
    // but not on 1.0 to 1.1.
    if (!jump && e.start <= t + EPSILON && (before || e.start > prev + EPSILON)) Call(e.callback, "sequence callback");
    return;
  }
  TweenCore& c = *e.child;
  if (c.TargetLost() || e.start > t + EPSILON) return;
  const double span = ChildSpan(c);
  const double childPrev = (before || prev + EPSILON < e.start) ? BEFORE_START : std::max(0.0, prev - e.start);
  if (childPrev >= span - EPSILON && childPrev >= 0) return;  // already at its end
  // A long step still lands on the end: a child at 2 with span 1, stepped to 3.4, renders at 1 and
  // completes.
  const double childPos = std::clamp(t - e.start, 0.0, span);
  c.RenderSpan(childPos, std::min(childPrev, span), PlayDirection::Forward, jump);
  if (!jump && childPos >= span - EPSILON) Call(c.onComplete, "tween complete");
}

void SequenceCore::RenderBackward(const Entry& e, double t, double prev, bool jump) {
  if (!e.child) {
    // Mirrors the forward window: a callback at 1 runs on the step 1.1 to 1.0, not on 1.0 to 0.9.
    if (!jump && e.start >= t - EPSILON && e.start < prev - EPSILON) Call(e.callback, "sequence callback");
    return;
  }
  TweenCore& c = *e.child;
  if (c.TargetLost() || prev + EPSILON < e.start) return;  // never reached
  const double span = ChildSpan(c);
  // Going back from 5 to 4 leaves a child that ended at 3 untouched.
  if (t - e.start >= span - EPSILON && span > EPSILON) return;  // still past its end
  const double childPrev = std::clamp(prev - e.start, 0.0, span);
  const double childPos = std::clamp(t - e.start, 0.0, span);
  if (span > EPSILON && childPrev <= EPSILON && childPos <= EPSILON) return;  // already at its start
  if (span <= EPSILON && (t > e.start + EPSILON || prev + EPSILON < e.start)) return;
  // A zero-length child has no earlier position of its own, so 1.0 stands in to keep the previous
  // time above the current 0.
  c.RenderSpan(childPos, span > EPSILON ? childPrev : 1.0, PlayDirection::Backward, jump);
}

}  // namespace engine
