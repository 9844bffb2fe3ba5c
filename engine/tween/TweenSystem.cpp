/*
 * Keeps the live tweens in two lists, ticked in separate frame phases, and finds them by id or
 * target to kill them. Killing only sets a flag on the core; entries leave a list solely in the
 * sweep at the end of TickList, so indices hold while callbacks run.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

namespace {
TweenSystem* s_Current = nullptr;
}

TweenSystem::TweenSystem(App& app) : m_App(app), m_TimerPhase(*this) {
  m_App.AddSystem(FramePhase::Timers, &m_TimerPhase);
  m_App.AddSystem(FramePhase::Tweens, this);
  s_Current = this;
}

TweenSystem::~TweenSystem() {
  m_App.RemoveSystem(&m_TimerPhase);
  m_App.RemoveSystem(this);
  // A newer system may have taken over, so the pointer is cleared only if it is still this one.
  if (s_Current == this) s_Current = nullptr;
}

TweenSystem* TweenSystem::Current() { return s_Current; }

void TweenSystem::Tick(float dt, float unscaledDt) { TickList(m_Tweens, dt, unscaledDt); }

void TweenSystem::TimerPhase::Tick(float dt, float unscaledDt) { TickList(m_Owner.m_Timers, dt, unscaledDt); }

void TweenSystem::TickList(std::vector<std::shared_ptr<TweenCore>>& list, float dt, float unscaledDt) {
  const size_t count = list.size();  // tweens added by callbacks wait for the next frame
  bool anyDead = false;
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> core = list[i];  // keeps it alive through its own callbacks
    core->Advance(core->unscaled ? unscaledDt : dt);
    // A tween killed by a later one's callback can be missed here; next frame its Advance returns
    // at once and it is swept then.
    anyDead = anyDead || core->killed || core->nested;
  }
  if (anyDead || list.size() != count)
    std::erase_if(list, [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->nested; });
}

// The timer flag is read once, here; changing it later does not move the tween to the other list.
void TweenSystem::Add(std::shared_ptr<TweenCore> core) {
  if (!core) return;
  (core->timer ? m_Timers : m_Tweens).push_back(std::move(core));
}

template <typename Match>
int TweenSystem::KillWhere(Match&& match, bool complete) {
  int killed = 0;
  // The timers are counted after the tweens have been killed, so a timer added by a tween's OnKill
  // is matched as well.
  for (auto* list : {&m_Tweens, &m_Timers}) {
    // By index over a snapshot size: OnComplete/OnKill may add tweens while we walk.
    const size_t count = list->size();
    for (size_t i = 0; i < count && i < list->size(); ++i) {
      std::shared_ptr<TweenCore> core = (*list)[i];
      if (core->killed || core->nested || !match(*core)) continue;
      core->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

int TweenSystem::Kill(const TweenId& id, bool complete) {
  // Two None ids compare equal, so without this every tween that has no id would die.
  if (id.IsNone()) return 0;
  return KillWhere([&](const TweenCore& c) { return c.id == id; }, complete);
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  return KillWhere([&](const TweenCore& c) { return c.hasTarget && c.target.Get() == target; }, complete);
}

int TweenSystem::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}

// A paused tween does not count here, but one waiting out its delay does. ActiveCount counts both.
bool TweenSystem::IsTweening(const TweenId& id) const {
  if (id.IsNone()) return false;
  for (const auto* list : {&m_Tweens, &m_Timers})
    for (const auto& c : *list)
      if (!c->killed && !c->nested && c->id == id && c->playing) return true;
  return false;
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (const auto* list : {&m_Tweens, &m_Timers})
    for (const auto& c : *list)
      if (!c->killed && !c->nested) ++n;
  return n;
}

}  // namespace engine
