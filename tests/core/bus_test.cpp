// The event bus: instance choice, the two-level walk, list snapshots, forwarding, delivery order,
// the consent wait and delayed events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ConsentController.h"
#include "support/TempDataDir.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/EventParam.h"
#include "core/EventYieldWait.h"
#include "core/StaticObjectsContainer.h"
#include "core/_BaseBehaviour.h"
#include "core_fixture.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"

namespace core_test {
namespace {

using ZEV::EventController;
using ZEV::EventParam;

// Takes part in everything the bus forwards and writes each call into a shared journal.
class Probe : public ZEV::_BaseBehaviour,
              public ZEV::IController,
              public ZEV::IEventListener,
              public ZEV::IEventAwake,
              public ZEV::IEventStart,
              public ZEV::IEventUpdate,
              public ZEV::IEventFixedUpdate,
              public ZEV::IEventLateUpdate,
              public ZEV::IEventPauseApp,
              public ZEV::IEventQuitApp {
public:
  // The journal is borrowed and may be null, in which case nothing is written. Tests share one
  // journal between their probes, so its order is the order of calls across all of them.
  Probe(std::string name, std::vector<std::string>* journal) : m_Name(std::move(name)), m_Journal(journal) {}

  // Called when the bus registers its members, which comes before awake. The flag lets a test tell
  // a member that was never listed from one that was listed but not yet woken.
  void LocateController() override {
    located = true;
    Write("locate");
  }
  // The whole chain of parents counts, so switching off the bus's node makes the members below it
  // inactive too.
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  // The entry is written before the hook runs, so an event raised from within the hook appears
  // after the one that caused it. A nested event also overwrites lastParam.
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override {
    Write(std::string(gameEvent));
    lastParam = param;
    if (onEvent) onEvent(gameEvent);
  }
  void BehaviourAwake() override { Write("awake"); }
  void BehaviourStart() override { Write("start"); }
  // Frame calls are counted instead of journaled; otherwise they would mix into the exact journal
  // comparisons.
  void BehaviourUpdate(float dt) override {
    ++updates;
    lastDelta = dt;
  }
  void BehaviourFixedUpdate(float dt) override {
    ++fixedUpdates;
    lastFixed = dt;
  }
  void BehaviourLateUpdate(float) override { ++lateUpdates; }
  void BehaviourPauseApp(bool isPause) override { Write(isPause ? "pause" : "resume"); }
  void BehaviourQuitApp() override { Write("quit"); }

  bool located = false;
  int updates = 0;
  int fixedUpdates = 0;
  int lateUpdates = 0;
  float lastDelta = 0;
  float lastFixed = 0;
  EventParam lastParam;
  // Optional reaction to an event, run last in OnEventRaise; an empty function is skipped.
  std::function<void(std::string_view)> onEvent;

private:
  void Write(const std::string& what) {
    if (m_Journal) m_Journal->push_back(m_Name + ":" + what);
  }
  std::string m_Name;
  std::vector<std::string>* m_Journal;
};

class BusTest : public CoreFixture {
protected:
  // A root "Bus" holding the bus; probes are added under it by path.
  EventController* MakeBus(const std::string& name = "Bus") {
    // Each bus gets a root node of its own, so two calls give two independent buses in one scene.
    engine::Node* node = Scene().CreateRoot(name);
    return node->AddComponent<EventController>();
  }
  // Node and probe share the name, so a journal line such as "Child:awake" points to the node
  // directly.
  Probe* AddProbe(engine::Node* parent, const std::string& name) {
    engine::Node* node = parent->AddChild(name);
    return node->AddComponent<Probe>(name, &journal);
  }
  bool Journaled(const std::string& line) const {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
  }
  // Gives the first position of the line, or -1 when it was never written, which is lower than any
  // real position.
  long IndexOf(const std::string& line) const {
    auto it = std::find(journal.begin(), journal.end(), line);
    return it == journal.end() ? -1 : it - journal.begin();
  }

  std::vector<std::string> journal;
};

// The bus lists members two levels below itself. Child is at the first and Grand at the second;
// Deep is at the third, so it is neither registered nor woken, updated or sent events.
TEST_F(BusTest, RegistersAndCallsChildrenAndGrandchildrenOnly) {
  EventController* bus = MakeBus();
  Probe* child = AddProbe(bus->gameObject(), "Child");
  Probe* grandchild = AddProbe(child->gameObject(), "Grand");
  Probe* deep = AddProbe(grandchild->gameObject(), "Deep");

  app->Step(0.1f);
  app->Step(0.1f);
  EventController::RaiseEvent("Ping");

  EXPECT_EQ(EventController::Instance(), bus);
  EXPECT_EQ(::Controllers::Get<EventController>(), bus);
  EXPECT_TRUE(child->located);
  EXPECT_TRUE(grandchild->located);
  EXPECT_FALSE(deep->located);
  EXPECT_TRUE(Journaled("Child:awake") && Journaled("Grand:awake"));
  EXPECT_TRUE(Journaled("Child:Ping") && Journaled("Grand:Ping"));
  EXPECT_EQ(deep->updates, 0);
  EXPECT_FALSE(Journaled("Deep:awake") || Journaled("Deep:Ping"));
  // Two steps give two updates: the frame that registers, wakes and starts the members already
  // updates them.
  EXPECT_EQ(child->updates, 2);
  EXPECT_FLOAT_EQ(child->lastDelta, 0.1f);
  EXPECT_TRUE(Logged("EventController Awake"));
  EXPECT_TRUE(Logged("EventController Start"));
  EXPECT_FALSE(EventController::IsCheckInstance());
}

// With two buses neither one wins: no instance is set, no member is registered, and the raised
// event reaches nobody. The log line is the only outward sign.
TEST_F(BusTest, TwoBusesFailAndNothingRuns) {
  EventController* first = MakeBus("BusA");
  EventController* second = MakeBus("BusB");
  Probe* a = AddProbe(first->gameObject(), "A");
  Probe* b = AddProbe(second->gameObject(), "B");

  app->Step(0.1f);
  app->Step(0.1f);
  EventController::RaiseEvent("Ping");

  EXPECT_TRUE(Logged("More than 1 EventController on Scene"));
  EXPECT_EQ(EventController::Instance(), nullptr);
  EXPECT_FALSE(a->located || b->located);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(a->updates + b->updates, 0);
  EXPECT_FALSE(Logged("EventController Awake"));
  EXPECT_FALSE(Logged("EventController Start"));
}

TEST_F(BusTest, InactiveAtListBuildingIsNeverListed) {
  EventController* bus = MakeBus();
  Probe* sleeper = AddProbe(bus->gameObject(), "Sleeper");
  // Must happen before the first step, because that is when the member lists are built.
  sleeper->gameObject()->SetActive(false);

  app->Step(0.1f);
  // Activation after the lists are built adds nothing; the member stays unknown to the bus for the
  // second frame and for the event.
  sleeper->gameObject()->SetActive(true);
  app->Step(0.1f);
  EventController::RaiseEvent("Ping");

  EXPECT_FALSE(sleeper->located);
  EXPECT_EQ(sleeper->updates, 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(BusTest, DeactivatedMemberIsSkippedAndResumes) {
  EventController* bus = MakeBus();
  Probe* member = AddProbe(bus->gameObject(), "M");
  // The member is active in this frame and so gets listed. That is the difference from a member
  // that was asleep from the beginning and never joins.
  app->Step(0.1f);
  ASSERT_EQ(member->updates, 1);

  member->gameObject()->SetActive(false);
  app->Step(0.1f);
  // An event raised while a member is inactive is skipped for it and not kept; after waking it
  // sees only later events.
  EventController::RaiseEvent("WhileAsleep");
  EXPECT_EQ(member->updates, 1);
  EXPECT_FALSE(Journaled("M:WhileAsleep"));

  member->gameObject()->SetActive(true);
  app->Step(0.1f);
  EventController::RaiseEvent("Awoken");
  EXPECT_EQ(member->updates, 2);
  EXPECT_TRUE(Journaled("M:Awoken"));
}

TEST_F(BusTest, RaiseInsideOnEventRaiseReachesEveryoneBeforeOuterGoesOn) {
  EventController* bus = MakeBus();
  AddProbe(bus->gameObject(), "L1");
  Probe* l2 = AddProbe(bus->gameObject(), "L2");
  AddProbe(bus->gameObject(), "L3");
  // The name check is needed because L2 receives Inner as well; raising on every event would never
  // end.
  l2->onEvent = [](std::string_view e) {
    if (e == "Outer") EventController::RaiseEvent("Inner");
  };
  app->Step(0.1f);
  // Drops the lines from registration, awake and start, so the exact comparison below sees only
  // the two events.
  journal.clear();

  EventController::RaiseEvent("Outer");

  // Delivery is immediate and nested: L1 and L2 get Outer, L2 raises Inner, which runs through all
  // three members, and only then does L3 get Outer.
  std::vector<std::string> expected = {"L1:Outer", "L2:Outer", "L1:Inner",
                                       "L2:Inner", "L3:Inner", "L3:Outer"};
  EXPECT_EQ(journal, expected);
}

TEST_F(BusTest, ListenersGetTheSameParameter) {
  EventController* bus = MakeBus();
  Probe* first = AddProbe(bus->gameObject(), "First");
  Probe* second = AddProbe(bus->gameObject(), "Second");
  app->Step(0.1f);
  // The test keeps its own reference so that addresses can be compared: the listener must receive
  // this very object, not an equal one.
  auto flag = std::make_shared<bool>(true);

  EventController::RaiseEvent(ZEV::EventList::GamePlay::UPDATE_CURRENCY, EventParam(bus, flag));

  EXPECT_EQ(first->lastParam.sender.Get<EventController>(), bus);
  EXPECT_EQ(second->lastParam.p0.Get<bool>(), flag.get());
  // Only the first payload was passed, so asking for the second gives null.
  EXPECT_EQ(second->lastParam.p1.Get<bool>(), nullptr);
}

TEST_F(BusTest, StaticContainerChildrenComeFirstInEveryList) {
  engine::Node* statics = Scene().CreateRoot("Static");
  auto* container = statics->AddComponent<ZEV::StaticObjectsContainer>();
  engine::Node* holder = statics->AddChild("Controllers");
  // The children of this holder are what the bus lists, so it has to be set before the first step
  // builds the lists.
  container->staticControllersParent = holder;
  EventController* bus = MakeBus();
  // Local is added before Kept, so the order in which the probes were added can't be what puts
  // Kept first.
  AddProbe(bus->gameObject(), "Local");
  AddProbe(holder, "Kept");

  app->Step(0.1f);

  EXPECT_EQ(EventController::StaticObjects(), container);
  // The container's node is marked to survive a scene change, together with the members under it.
  EXPECT_TRUE(statics->DontDestroyOnLoad());
  EXPECT_LT(IndexOf("Kept:locate"), IndexOf("Local:locate"));
  EXPECT_LT(IndexOf("Kept:awake"), IndexOf("Local:awake"));
  EXPECT_LT(IndexOf("Kept:start"), IndexOf("Local:start"));
  // The phases don't interleave: Local, last in the list, is woken before Kept, first in the list,
  // is started.
  EXPECT_LT(IndexOf("Local:awake"), IndexOf("Kept:start"));
}

TEST_F(BusTest, ConsentHoldsAwakeUntilGivenAndStartFollows) {
  sorrel_test::TempDataDir dir("bus");  // accepting stores the consent flag
  engine::Node* consentNode = Scene().CreateRoot("Consent");
  auto* consent = consentNode->AddComponent<ZEV::ConsentController>();
  EventController* bus = MakeBus();
  Probe* member = AddProbe(bus->gameObject(), "M");

  app->Step(0.1f);
  // A second frame shows that the wait really holds and does not just delay awake by one step.
  app->Step(0.1f);
  EventController::RaiseEvent("DuringWait");
  EXPECT_TRUE(consent->IsWaiting());
  EXPECT_TRUE(member->located);  // registration precedes the wait
  EXPECT_FALSE(Journaled("M:awake"));
  // The bus switches its own node off while it waits. Its member is then inactive through the
  // parent, which fits with it getting no updates.
  EXPECT_FALSE(bus->gameObject()->ActiveSelf());
  EXPECT_EQ(member->updates, 0);

  // Accepting wakes the members within this call, before any further frame; start follows only
  // with the next step.
  consent->Accept();
  EXPECT_TRUE(Journaled("M:awake"));
  EXPECT_FALSE(Journaled("M:start"));
  app->Step(0.1f);

  // The event raised during the wait was lost, not stored for delivery after consent.
  EXPECT_FALSE(Journaled("M:DuringWait"));
  EXPECT_LT(IndexOf("M:awake"), IndexOf("M:start"));
  EXPECT_EQ(CountLogged("EventController Start"), 1u);
  EXPECT_EQ(member->updates, 1);
}

TEST_F(BusTest, DelayedEventWaitsScaledTime) {
  EventController* bus = MakeBus();
  Probe* member = AddProbe(bus->gameObject(), "M");
  app->Step(0.1f);
  // At half speed, the delay of 1.0 needs 2.0 s of frame time, which is 20 steps of 0.1.
  engine::Time::SetTimeScale(0.5f);

  EventController::RaiseEventDelay(1.0f, "Later");
  for (int i = 0; i < 15; ++i) app->Step(0.1f);  // 0.75 s of scaled time
  EXPECT_FALSE(Journaled("M:Later"));
  // Ten more steps bring the scaled time to 1.25 s, past the delay, and leave room for a repeated
  // delivery to show up in the count.
  for (int i = 0; i < 10; ++i) app->Step(0.1f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "M:Later"), 1);
  (void)member;
}

TEST_F(BusTest, DelayedEventOfDestroyedBusIsNeverDelivered) {
  engine::Node* statics = Scene().CreateRoot("Static");
  auto* container = statics->AddComponent<ZEV::StaticObjectsContainer>();
  engine::Node* holder = statics->AddChild("Controllers");
  container->staticControllersParent = holder;
  EventController* bus = MakeBus();
  // The listener sits under the static holder so that it outlives the bus. If the event doesn't
  // arrive, it is because the bus is gone and not because the listener is.
  Probe* survivor = AddProbe(holder, "S");
  app->Step(0.1f);

  EventController::RaiseEventDelay(2.0f, "Later");
  app->Step(0.5f);
  bus->gameObject()->Destroy();  // gone at the end of the next frame, before the wait ends
  // Together with the first half second this makes 3.0 s, well past the delay of 2.0.
  for (int i = 0; i < 5; ++i) app->Step(0.5f);

  EXPECT_EQ(EventController::Instance(), nullptr);
  EXPECT_FALSE(Journaled("S:Later"));
  EventController::RaiseEvent("AfterDeath");  // no instance: dropped
  EXPECT_FALSE(Journaled("S:AfterDeath"));
  (void)survivor;
}

TEST_F(BusTest, DestroyedMemberIsSkipped) {
  EventController* bus = MakeBus();
  Probe* gone = AddProbe(bus->gameObject(), "Gone");
  AddProbe(bus->gameObject(), "Stays");
  app->Step(0.1f);

  // The node goes at the end of the next step, so this pointer must not be read after it; the test
  // looks only at the member that stays.
  gone->gameObject()->Destroy();
  app->Step(0.1f);  // removed at the end of this frame
  // The raise has to pass over the removed member and still reach the one listed after it.
  EventController::RaiseEvent("Ping");
  app->Step(0.1f);

  EXPECT_TRUE(Journaled("Stays:Ping"));
}

TEST_F(BusTest, ForwardsFixedStepPauseAndQuit) {
  EventController* bus = MakeBus();
  Probe* member = AddProbe(bus->gameObject(), "M");
  app->Step(0.1f);
  // One frame of 0.1 s may hold several fixed steps, so only the lower bound is checked, while
  // late update runs exactly once.
  EXPECT_GE(member->fixedUpdates, 1);
  EXPECT_FLOAT_EQ(member->lastFixed, engine::Time::fixedDeltaTime());
  EXPECT_EQ(member->lateUpdates, 1);

  // Pause, resume and quit reach the member directly from these calls, with no frame in between.
  app->SetPaused(true);
  app->SetPaused(false);
  app->Quit();

  EXPECT_LT(IndexOf("M:pause"), IndexOf("M:resume"));
  EXPECT_TRUE(Journaled("M:quit"));
}

TEST_F(BusTest, RaiseWithoutInstanceIsDropped) {
  EventController::RaiseEvent("Nobody");
  EventController::RaiseEventDelay(0.5f, "Nobody");
  // Runs past the delay of 0.5, so a delayed event that had been queued without a bus would come
  // due here.
  app->Step(1.0f);
  EXPECT_EQ(EventController::Instance(), nullptr);
}

// Waits for an event through the bus: the owner clears the wait when the event arrives.
class Waiter : public Probe {
public:
  using Probe::Probe;
  // The wait must exist before the routine starts, because the routine takes its copy of the
  // pointer as it begins. This override replaces the probe's own, so no "start" line is written.
  void BehaviourStart() override {
    m_Wait = std::make_shared<ZEV::EventYieldWait>();
    StartRoutine(IEWait());
  }
  // The base call keeps the journal going. The null check covers a login event that comes before
  // start or after the wait has already ended.
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override {
    Probe::OnEventRaise(gameEvent, param);
    if (gameEvent == ZEV::EventList::GamePlay::LOGIN_SUCCESS && m_Wait) {
      // The flag is cleared before the pointer is dropped. The object lives on after the reset
      // because the routine holds a reference of its own.
      m_Wait->isKeepWaiting = false;
      m_Wait.reset();
    }
  }
  bool resumed = false;

private:
  engine::Routine IEWait() {
    // The local reference keeps the wait alive while the routine is suspended, since OnEventRaise
    // resets the member.
    auto wait = m_Wait;
    co_await wait;
    resumed = true;
  }
  std::shared_ptr<ZEV::EventYieldWait> m_Wait;
};

TEST_F(BusTest, RoutineAwaitingAnEventResumesWhenItArrives) {
  EventController* bus = MakeBus();
  auto* waiter = bus->gameObject()->AddChild("W")->AddComponent<Waiter>("W", &journal);
  // The first frame starts the routine and the second would resume it if the wait did not hold.
  app->Step(0.1f);
  app->Step(0.1f);
  EXPECT_FALSE(waiter->resumed);

  EventController::RaiseEvent(ZEV::EventList::GamePlay::LOGIN_SUCCESS);
  // The event only ends the wait; the routine itself goes on when the next frame runs.
  app->Step(0.1f);

  EXPECT_TRUE(waiter->resumed);
}

}  // namespace
}  // namespace core_test
