/*
 * Builds tween cores, hands them to the current TweenSystem and returns weak handles to them.
 * Making a tween with no system logs an error; killing and querying then quietly give 0 or false.
 */
#include "engine/tween/Tweens.h"

#include "engine/kernel/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
bool Running() {
  if (TweenSystem::Current()) return true;
  Log::Error("Tweens: no TweenSystem is running; the tween is dropped");
  return false;
}
}  // namespace

Tween Tweens::Start(const std::shared_ptr<TweenCore>& core) {
  if (!Running()) return Tween();
  // The system's reference is the lasting one: the handle is weak, so without Add the core would
  // die once the caller returns.
  TweenSystem::Current()->Add(core);
  return Tween(core);
}

Sequence Tweens::NewSequence() {
  if (!Running()) return Sequence();
  auto core = std::make_shared<SequenceCore>();
  TweenSystem::Current()->Add(core);
  return Sequence(core);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
  auto core = std::make_shared<CallCore>(seconds);
  core->unscaled = ignoreTimeScale;
  // fn takes the onComplete slot, so calling OnComplete on the returned handle replaces it.
  core->onComplete = std::move(fn);
  return Start(core);
}

Tween Tweens::RepeatingCall(float interval, std::function<void()> fn, bool ignoreTimeScale) {
  auto core = std::make_shared<CallCore>(interval);
  core->unscaled = ignoreTimeScale;
  core->loops = -1;
  // An endless tween never reaches Finish, so fn hangs on the step callback; a frame that crosses
  // two intervals calls it twice.
  core->onStepComplete = std::move(fn);
  return Start(core);
}

int Tweens::Kill(const TweenId& id, bool complete) {
  auto* s = TweenSystem::Current();
  return s ? s->Kill(id, complete) : 0;
}

int Tweens::KillTarget(const Object* target, bool complete) {
  auto* s = TweenSystem::Current();
  return s ? s->KillTarget(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
  auto* s = TweenSystem::Current();
  return s ? s->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const TweenId& id) {
  auto* s = TweenSystem::Current();
  return s && s->IsTweening(id);
}

int Tweens::ActiveCount() {
  auto* s = TweenSystem::Current();
  return s ? s->ActiveCount() : 0;
}

}  // namespace engine
