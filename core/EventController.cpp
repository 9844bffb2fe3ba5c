/*
 * Picks one bus, gathers the components below it and below the static container into one list per
 * interface, and walks those lists to forward engine calls and named events. Awake chooses the
 * instance, finds the container, registers controllers and groups, and then has InitFromAwake
 * build the lists, at once or after consent. The container has to be found first, because both the
 * registration and the lists start with its children. The instance and the container are weak
 * static references shared by all buses, so code using them checks for null.
 */
#include "core/EventController.h"

#include <clocale>
#include <utility>

#include "core/Camera.h"
#include "core/CameraHelper.h"
#include "services/ConsentController.h"
#include "core/Controllers.h"
#include "core/IGroup.h"
#include "core/ServicesConfigSource.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Scene.h"
#include "engine/kernel/Time.h"

namespace ZEV {

namespace {

// The first component of node implementing T, with the component behind it.
template <typename T>
T* FirstOf(engine::Node* node, engine::Component** owner) {
  for (const auto& c : node->Components()) {
    if (c->IsDestroyed()) continue;
    // T need not derive from Component, so the component is handed back separately for its
    // liveness token. owner is not written when nothing matches.
    if (auto* t = dynamic_cast<T*>(c.get())) {
      *owner = c.get();
      return t;
    }
  }
  return nullptr;
}

// A node registers at most one controller, the first one found on it.
void LocateOne(engine::Node* node) {
  if (node->IsDestroyed() || !node->ActiveSelf()) return;
  engine::Component* owner = nullptr;
  if (IController* controller = FirstOf<IController>(node, &owner)) controller->LocateController();
}

template <typename T>
void AppendIfActive(engine::Node* node, std::vector<EventController::Member<T>>& list) {
  if (node->IsDestroyed()) return;
  engine::Component* owner = nullptr;
  T* t = FirstOf<T>(node, &owner);
  // The first T on the node decides alone: if it is inactive now, a second one on the same node is
  // not tried.
  if (t && t->IsActive()) list.push_back({t, owner->Token()});
}

}  // namespace

void EventController::ResetStaticsForTests() {
  s_Instance.Reset();
  s_StaticObjects.Reset();
  s_IsCheckInstance = false;
}

void EventController::Awake() {
  // Number text never depends on the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  // The flag lets one Awake make the choice for all buses that wake together. Start of the chosen
  // instance clears it, so a bus arriving with a later scene triggers a new choice.
  if (!s_IsCheckInstance) {
    s_IsCheckInstance = true;
    ChooseInstance();
  }
  // A bus that was not chosen stops here with empty lists, so its frame hooks have nothing to
  // call.
  if (s_Instance.Get() != this) return;

  engine::Log::Info("EventController Awake");
  if (m_IsDontDestroy) gameObject()->SetDontDestroyOnLoad(true);
  FindStaticObjects();
  LocateController();
  LocateGroup();
  WaitForConsentOrInit();
}

// A newcomer wins over the surviving instance: with A current and B new in the scene, A's node is
// destroyed and B takes over. With two or more newcomers nothing is chosen, and s_Instance stays
// as it was, possibly null.
void EventController::ChooseInstance() {
  std::vector<EventController*> buses;
  gameObject()->GetScene()->FindObjectsOfType(buses);
  EventController* current = s_Instance.Get();
  EventController* found = nullptr;
  int count = 0;
  for (EventController* bus : buses) {
    if (!bus || bus == current) continue;
    ++count;
    if (!found) found = bus;
  }
  if (count > 1) {
    engine::Log::Error("More than 1 EventController on Scene");
    return;
  }
  if (!found) return;
  if (current) current->gameObject()->Destroy();
  s_Instance = found;
}

void EventController::FindStaticObjects() {
  engine::Scene* scene = gameObject()->GetScene();
  // Unlike the bus, the container found first is the one that stays. If the scene has none, the
  // reference remains null and the later steps use only the bus's own children.
  if (!s_StaticObjects.Get()) {
    StaticObjectsContainer* container = scene->FindObjectOfType<StaticObjectsContainer>();
    s_StaticObjects = container;
    if (container) container->gameObject()->SetDontDestroyOnLoad(true);
    return;
  }
  // A newly loaded scene's containers give way to the one that survived.
  std::vector<StaticObjectsContainer*> containers;
  scene->FindObjectsOfType(containers);
  for (StaticObjectsContainer* c : containers)
    if (c != s_StaticObjects.Get()) c->gameObject()->Destroy();
}

void EventController::LocateController() {
  ::Controllers::Add<EventController>(this);
  // The container's controllers register before the bus's own, the same order in which the event
  // lists are filled.
  if (StaticObjectsContainer* container = s_StaticObjects.Get())
    if (engine::Node* parent = container->staticControllersParent.Get()) LocateController(parent);
  LocateController(gameObject());
}

// Visits two levels, each child followed by its own children; controllers placed deeper are not
// registered.
void EventController::LocateController(engine::Node* parentT) {
  if (!parentT) return;
  for (size_t i = 0; i < parentT->ChildCount(); ++i) {
    engine::Node* child = parentT->Child(i);
    LocateOne(child);
    for (size_t j = 0; j < child->ChildCount(); ++j) LocateOne(child->Child(j));
  }
}

void EventController::LocateGroup() {
  std::vector<IGroup*> groups;
  // Groups are looked up in the whole scene, not just below the bus.
  gameObject()->GetScene()->FindObjectsOfType(groups);
  for (IGroup* group : groups) group->LocateGroup();
}

void EventController::WaitForConsentOrInit() {
  ConsentController* consent = gameObject()->GetScene()->FindObjectOfType<ConsentController>();
  if (!consent) {
    InitFromAwake();
    return;
  }
  // Inactive, the bus (and everything below it) gets no engine calls until consent is given.
  gameObject()->SetActive(false);
  // Consent may arrive after the bus has been destroyed, so the callback must not hold a plain
  // pointer to it.
  engine::Weak<EventController> self(this);
  consent->StartGetConsent(ServicesConfigForConsent(), [self] {
    EventController* bus = self.Get();
    if (!bus) return;
    // Activated before the lists are built, because AppendIfActive leaves out for good whatever
    // reports itself inactive at that moment.
    bus->gameObject()->SetActive(true);
    bus->InitFromAwake();
  });
}

template <typename T>
void EventController::GetListFromObject(engine::Node* parentT, std::vector<Member<T>>& list) {
  if (!parentT) return;
  for (size_t i = 0; i < parentT->ChildCount(); ++i) {
    engine::Node* child = parentT->Child(i);
    AppendIfActive(child, list);
    for (size_t j = 0; j < child->ChildCount(); ++j) AppendIfActive(child->Child(j), list);
  }
}

template <typename T>
void EventController::GetEventArray(std::vector<Member<T>>& list) {
  list.clear();
  if (StaticObjectsContainer* container = s_StaticObjects.Get())
    GetListFromObject(container->staticControllersParent.Get(), list);
  GetListFromObject(gameObject(), list);
  list.shrink_to_fit();
}

void EventController::InitFromAwake() {
  // A second build would also be harmful during a delivery: RaiseEventLocal walks m_Listeners with
  // raw pointers, which clearing and refilling the list would leave dangling.
  if (m_IsListsBuilt) return;
  GetEventArray(m_Listeners);
  GetEventArray(m_AwakeEvents);
  GetEventArray(m_StartEvents);
  GetEventArray(m_UpdateEvents);
  GetEventArray(m_FixedUpdateEvents);
  GetEventArray(m_PauseAppEvents);
  GetEventArray(m_QuitAppEvents);
  GetEventArray(m_LateUpdateEvents);
  // Every list is complete before the first BehaviourAwake runs. An event raised from there
  // therefore reaches all live listeners, including those whose own BehaviourAwake has not run
  // yet.
  m_IsListsBuilt = true;

  if (engine::Application::isEditor()) engine::Log::SetFilter(engine::LogType::Log);
  CameraHelper::SetMainCam(Camera::main());
  engine::Application::SetTargetFrameRate(60);

  for (size_t i = 0; i < m_AwakeEvents.size(); ++i)
    if (m_AwakeEvents[i].IsLive()) m_AwakeEvents[i].target->BehaviourAwake();
}

void EventController::Start() {
  if (s_Instance.Get() != this) return;
  engine::Log::Info("EventController Start");
  s_IsCheckInstance = false;
  // Liveness is tested right before each call, so a member destroyed or switched off by an earlier
  // one is skipped.
  for (size_t i = 0; i < m_StartEvents.size(); ++i)
    if (m_StartEvents[i].IsLive()) m_StartEvents[i].target->BehaviourStart();
}

void EventController::Update() {
  // Read once, so every member gets the same step within a frame.
  const float deltaTime = engine::Time::deltaTime();
  for (size_t i = 0; i < m_UpdateEvents.size(); ++i)
    if (m_UpdateEvents[i].IsLive()) m_UpdateEvents[i].target->BehaviourUpdate(deltaTime);
}

void EventController::FixedUpdate() {
  const float step = engine::Time::fixedDeltaTime();
  for (size_t i = 0; i < m_FixedUpdateEvents.size(); ++i)
    if (m_FixedUpdateEvents[i].IsLive()) m_FixedUpdateEvents[i].target->BehaviourFixedUpdate(step);
}

void EventController::LateUpdate() {
  const float deltaTime = engine::Time::deltaTime();
  for (size_t i = 0; i < m_LateUpdateEvents.size(); ++i)
    if (m_LateUpdateEvents[i].IsLive()) m_LateUpdateEvents[i].target->BehaviourLateUpdate(deltaTime);
}

void EventController::OnApplicationPause(bool paused) {
  for (size_t i = 0; i < m_PauseAppEvents.size(); ++i)
    if (m_PauseAppEvents[i].IsLive()) m_PauseAppEvents[i].target->BehaviourPauseApp(paused);
}

void EventController::OnApplicationQuit() {
  for (size_t i = 0; i < m_QuitAppEvents.size(); ++i)
    if (m_QuitAppEvents[i].IsLive()) m_QuitAppEvents[i].target->BehaviourQuitApp();
}

void EventController::RaiseEvent(std::string_view gameEvent, const EventParam& param) {
  if (EventController* bus = s_Instance.Get()) bus->RaiseEventLocal(gameEvent, param);
}

void EventController::RaiseEventDelay(float timeDelay, std::string_view gameEvent,
                                      const EventParam& param) {
  EventController* bus = s_Instance.Get();
  if (!bus) return;
  // The routine outlives this call, so it takes its own copies: the text behind the view and the
  // caller's param may be gone when the delay ends.
  bus->StartRoutine(bus->IERaiseEventDelay(timeDelay, std::string(gameEvent), param));
}

engine::Routine EventController::IERaiseEventDelay(float timeDelay, std::string gameEvent,
                                                   EventParam param) {
  co_await engine::WaitForSeconds{timeDelay};
  // The instance may have gone during the wait, in which case the event is dropped.
  if (!s_Instance.Get()) co_return;
  RaiseEventLocal(gameEvent, param);
}

void EventController::RaiseEventLocal(std::string_view gameEvent, const EventParam& param) {
  // The list never changes once built, so its bounds are read once even though a listener may
  // raise again from inside this loop.
  const Member<IEventListener>* member = m_Listeners.data();
  const Member<IEventListener>* end = member + m_Listeners.size();
  // If the second of three listeners raises B while handling A, the nested call delivers B to all
  // three before A reaches the third, so the third sees B before A.
  for (; member != end; ++member)
    if (member->IsLive()) member->target->OnEventRaise(gameEvent, param);
}

}  // namespace ZEV
