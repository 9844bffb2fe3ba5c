#pragma once
// A handle to a sequence: a timeline of tweens and callbacks played as one tween. Tweens placed
// on it stop running on their own. Made by Tweens::NewSequence().
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence : public TweenHandle<Sequence> {
public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceCore>& core) : TweenHandle(core), m_Seq(core) {}

  // Places the tween at the end of the timeline.
  Sequence& Append(const Tween& tween) { return Place([&](SequenceCore& s) { s.Append(tween.Core()); }); }
  Sequence& Append(const Sequence& seq) { return Place([&](SequenceCore& s) { s.Append(seq.Core()); }); }
  // Places the tween to start with the last placed one.
  Sequence& Join(const Tween& tween) { return Place([&](SequenceCore& s) { s.Join(tween.Core()); }); }
  Sequence& Join(const Sequence& seq) { return Place([&](SequenceCore& s) { s.Join(seq.Core()); }); }
  // Places the tween to start `seconds` into the timeline.
  Sequence& Insert(float seconds, const Tween& tween) {
    return Place([&](SequenceCore& s) { s.Insert(seconds, tween.Core()); });
  }
  Sequence& AppendCallback(std::function<void()> fn) {
    return Place([&](SequenceCore& s) { s.AppendCallback(std::move(fn)); });
  }
  Sequence& InsertCallback(float seconds, std::function<void()> fn) {
    return Place([&](SequenceCore& s) { s.InsertCallback(seconds, std::move(fn)); });
  }
  Sequence& AppendInterval(float seconds) { return Place([&](SequenceCore& s) { s.AppendInterval(seconds); }); }

  // The sequence as a plain tween handle.
  Tween AsTween() const { return Tween(Core()); }

private:
  template <typename F>
  Sequence& Place(F&& fn) {
    auto s = m_Seq.lock();
    if (s && !s->killed) fn(*s);
    return *this;
  }

  std::weak_ptr<SequenceCore> m_Seq;
};

}  // namespace engine
