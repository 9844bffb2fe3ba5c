#pragma once
// The controller of the developer test scenes: it bobs the hello label up and down for ever, and
// the space key (not typed into a field) stops every tween and builds the scene again. Developer
// builds only; main thread.
#include <functional>
#include <string_view>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/IEventUpdate.h"
#include "core/_BaseBehaviour.h"

namespace ZEV {

class TestController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventUpdate {
public:
  static constexpr float HELLO_DROP = 200;
  static constexpr float HELLO_SECONDS = 2;

  // Builds the first scene again; set by whoever built the scene (the rebuild happens after the
  // frame, never inside it).
  std::function<void()> loadFirstScene;

  void LocateController() override;
  bool IsActive() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  void BehaviourAwake() override {}
  void BehaviourStart() override;
  void BehaviourUpdate(float deltaTime) override;
  void OnDestroy() override;

private:
  bool m_SpaceDown = false;
  int m_KeyListener = 0;
};

}  // namespace ZEV
