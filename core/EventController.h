#pragma once
// The one component that drives the application: at its creation it makes itself the single
// instance, lets the controllers and groups register (Controllers, Pool), optionally waits for the
// player's consent, and builds one list per lifecycle interface. From then on it forwards the
// engine's lifecycle calls to those lists and carries the named-event bus.
//
// Order: the lists hold the static container's children (each followed by its own children), then
// the bus's children (likewise), and are a snapshot: built once, never rebuilt, so a component
// activated later or placed deeper is never called. A member inactive at a call is skipped for that
// call only. Delivery is synchronous and re-entrant: an event raised inside OnEventRaise reaches
// every listener before the outer delivery moves on. Nothing is queued and nothing allocates per
// event or per frame.
//
// Threading: main thread only. Ownership: the scene owns every component in the lists; the bus
// holds each one with its liveness token and skips it once destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventParam.h"
#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventFixedUpdate.h"
#include "core/IEventLateUpdate.h"
#include "core/IEventListener.h"
#include "core/IEventPauseApp.h"
#include "core/IEventQuitApp.h"
#include "core/IEventStart.h"
#include "core/IEventUpdate.h"
#include "core/StaticObjectsContainer.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"

namespace engine {
class Node;
}

namespace ZEV {

class EventController : public engine::Behaviour, public IController {
public:
  // Delivers the event through the chosen instance and returns when every listener has run. With
  // no instance, or before the lists exist, the event is dropped.
  static void RaiseEvent(std::string_view gameEvent, const EventParam& param = EventParam::Empty());
  // Delivers the event after timeDelay seconds of scaled time, from a routine of the instance that
  // ends with it. With no instance nothing happens.
  static void RaiseEventDelay(float timeDelay, std::string_view gameEvent,
                              const EventParam& param = EventParam::Empty());
  void RaiseEventLocal(std::string_view gameEvent, const EventParam& param);

  // Start-up steps (run from Awake).
  void LocateController() override;
  void LocateController(engine::Node* parentT);
  void LocateGroup();
  void InitFromAwake();

  // Set by the scene before activation: keeps the bus's node across scene loads.
  void SetIsDontDestroy(bool isDontDestroy) { m_IsDontDestroy = isDontDestroy; }
  bool IsDontDestroy() const { return m_IsDontDestroy; }
  bool IsListsBuilt() const { return m_IsListsBuilt; }

  static EventController* Instance() { return s_Instance.Get(); }
  static StaticObjectsContainer* StaticObjects() { return s_StaticObjects.Get(); }
  static bool IsCheckInstance() { return s_IsCheckInstance; }
  // Forgets the chosen instance, the static container and the check flag (each test's fresh scene).
  static void ResetStaticsForTests();

  // Engine hooks.
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // A list member: the interface and the liveness token of the component behind it.
  template <typename T>
  struct Member {
    T* target = nullptr;
    std::shared_ptr<engine::ObjectToken> token;
    bool IsLive() const { return token->object != nullptr && target->IsActive(); }
  };

  template <typename T>
  void GetEventArray(std::vector<Member<T>>& list);
  template <typename T>
  void GetListFromObject(engine::Node* parentT, std::vector<Member<T>>& list);

private:
  void ChooseInstance();
  void FindStaticObjects();
  void WaitForConsentOrInit();
  engine::Routine IERaiseEventDelay(float timeDelay, std::string gameEvent, EventParam param);

  static inline engine::Weak<EventController> s_Instance;
  static inline engine::Weak<StaticObjectsContainer> s_StaticObjects;
  static inline bool s_IsCheckInstance = false;

  bool m_IsDontDestroy = false;
  bool m_IsListsBuilt = false;
  std::vector<Member<IEventListener>> m_Listeners;
  std::vector<Member<IEventAwake>> m_AwakeEvents;
  std::vector<Member<IEventStart>> m_StartEvents;
  std::vector<Member<IEventUpdate>> m_UpdateEvents;
  std::vector<Member<IEventFixedUpdate>> m_FixedUpdateEvents;
  std::vector<Member<IEventPauseApp>> m_PauseAppEvents;
  std::vector<Member<IEventQuitApp>> m_QuitAppEvents;
  std::vector<Member<IEventLateUpdate>> m_LateUpdateEvents;
};

}  // namespace ZEV
