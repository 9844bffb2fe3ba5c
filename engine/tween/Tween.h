#pragma once
// A handle to one tween (a value tween, a punch, a jump or a timed call). Safe to keep and call
// after the tween died. Made by the Tweens functions.
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tween : public TweenHandle<Tween> {
public:
  using TweenHandle::TweenHandle;
};

}  // namespace engine
