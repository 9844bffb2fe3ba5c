/*
 * Drives small scenes through App::Step and checks which component hooks run, in which order, and
 * when. Recorder components append each call to a shared list that the tests compare with the
 * expected sequence, while other components only count calls. Waking and disabling happen at once
 * when a node's active state changes in a running scene, but Start, the updates and destruction
 * wait for a step. Node lookup, reparenting and the bookkeeping that lets update passes skip idle
 * subtrees are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/kernel/App.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Log.h"

using namespace engine;

namespace {

// Appends "name.Hook" for each hook. Several recorders can share one list, which shows the order
// between components; the list is not owned and must outlive them.
struct Recorder : Behaviour {
  std::vector<std::string>* out;
  std::string name;
  Recorder(std::vector<std::string>* o, std::string n) : out(o), name(std::move(n)) {}
  void Awake() override { out->push_back(name + ".Awake"); }
  void OnEnable() override { out->push_back(name + ".OnEnable"); }
  void OnDisable() override { out->push_back(name + ".OnDisable"); }
  void Start() override { out->push_back(name + ".Start"); }
  void Update() override { out->push_back(name + ".Update"); }
  void LateUpdate() override { out->push_back(name + ".LateUpdate"); }
  void OnDestroy() override { out->push_back(name + ".OnDestroy"); }
};

struct Thrower : Behaviour {
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the count proves that the hook was entered.
    ++updates;
    throw std::runtime_error("boom");
  }
};

}  // namespace

TEST(Lifecycle, SceneWakesInOrderThenStartsBeforeFirstUpdate) {
  std::vector<std::string> log;
  App app;
  Node* root = app.GetScene().CreateRoot("Root");
  root->AddComponent<Recorder>(&log, "a");
  root->AddChild("Child")->AddComponent<Recorder>(&log, "b");
  EXPECT_TRUE(log.empty()) << "nothing wakes before the scene is activated";
  app.Step(0.016f);
  // Awake and OnEnable run as a pair for each component, parent before child. Start, Update and
  // LateUpdate each go through the whole tree before the next phase begins.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                           "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                           "b.LateUpdate"}));
}

TEST(Lifecycle, InactiveNodeWakesWhenFirstActivated) {
  std::vector<std::string> log;
  App app;
  Node* root = app.GetScene().CreateRoot("Root");
  Node* child = root->AddChild("Child");
  // Switched off before the component is added and the scene runs, so the first step must not wake
  // it.
  child->SetActive(false);
  child->AddComponent<Recorder>(&log, "c");
  app.Step(0.016f);
  EXPECT_TRUE(log.empty());
  child->SetActive(true);
  // The hooks ran inside SetActive, with no step in between.
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  log.clear();
  root->SetActive(false);
  // The child's own flag is still on; it is inactive only through its parent, and that is enough
  // to call OnDisable.
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  std::vector<std::string> log;
  App app;
  Node* root = app.GetScene().CreateRoot("Root");
  Node* child = root->AddChild("Child");
  Weak<Node> weak(child);
  child->AddComponent<Recorder>(&log, "d");
  app.Step(0.016f);
  log.clear();
  child->Destroy();
  // Destroy only marks the node, so the weak reference stays valid until the next step has ended.
  EXPECT_TRUE(weak);
  app.Step(0.016f);
  EXPECT_FALSE(weak);
  EXPECT_EQ(log, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"})) << "a destroyed node gets no more frame calls";
  EXPECT_EQ(root->ChildCount(), 0u);
}

TEST(Lifecycle, ExceptionInHookIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> log;
  App app;
  std::vector<LogType> types;
  int sub = Log::Subscribe([&](const std::string&, const std::string&, LogType t) { types.push_back(t); });
  Log::SetEcho(false);
  Node* root = app.GetScene().CreateRoot("Root");
  auto* t = root->AddComponent<Thrower>();
  // Placed after the throwing component on the same node, so its updates show that the exception
  // stopped neither the node nor the frame.
  root->AddComponent<Recorder>(&log, "after");
  app.Step(0.016f);
  app.Step(0.016f);
  Log::SetEcho(true);
  Log::Unsubscribe(sub);
  EXPECT_EQ(t->updates, 2);
  // One exception line per step: the failing component is not switched off after its first throw.
  EXPECT_EQ(std::count(types.begin(), types.end(), LogType::Exception), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "after.Update"), 2);
}

TEST(Lifecycle, FindByPathAndReparent) {
  App app;
  Node* root = app.GetScene().CreateRoot("Root");
  Node* a = root->AddChild("A");
  Node* b = a->AddChild("B");
  EXPECT_EQ(app.GetScene().Find("Root/A/B"), b);
  EXPECT_EQ(root->Find("A/B"), b);
  EXPECT_EQ(root->Find("A/C"), nullptr);
  EXPECT_EQ(b->Path(), "Root/A/B");
  // A reparented node goes to the end of its new parent's children, so b lands at index 1, behind
  // a.
  b->SetParent(root);
  EXPECT_EQ(root->Find("B"), b);
  EXPECT_EQ(b->SiblingIndex(), 1);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->Child(0), b);
  // An empty path finds the node itself, so this is an allowed move of a under b.
  a->SetParent(b->Find(""));  // a node can't move under itself or its descendants
  EXPECT_EQ(a->Parent(), b);
  b->SetParent(a);            // refused: a is now b's child
  EXPECT_EQ(b->Parent(), root);
}

namespace {

struct Plain : Component {};
struct Started : Component {
  int* starts;
  explicit Started(int* s) : starts(s) {}
  void Start() override { ++*starts; }
};
// The override is protected on purpose: detection must not depend on whether the hook can be
// called from outside. FromBase then inherits it without declaring anything.
struct HiddenLate : Behaviour {
  int* lates;
  explicit HiddenLate(int* l) : lates(l) {}

protected:
  void LateUpdate() override { ++*lates; }
};
struct FromBase : HiddenLate {
  using HiddenLate::HiddenLate;
};

}  // namespace

// These checks run at compile time, so a wrong answer stops the build instead of failing a test.
TEST(Lifecycle, FrameHooksAreFoundWhateverTheirAccess) {
  static_assert(!Node::HasFrameHooks<Plain>());
  static_assert(!Node::HasFrameHooks<Started>(), "Start alone is not per-frame work");
  static_assert(Node::HasFrameHooks<Recorder>());
  static_assert(Node::HasFrameHooks<HiddenLate>(), "a protected override counts");
  static_assert(Node::HasFrameHooks<FromBase>(), "an override in a base class counts");
}

// The update passes skip subtrees with no per-frame hook, and the counts follow reparenting,
// component and node destruction.
TEST(Lifecycle, UpdatesReachEveryHookAfterReparentAndDestroy) {
  std::vector<std::string> log;
  int lates = 0;
  App app;
  Node* root = app.GetScene().CreateRoot("Root");
  Node* quiet = root->AddChild("Quiet");
  // Components without frame hooks leave this branch with nothing to visit.
  for (int i = 0; i < 3; ++i) quiet->AddChild("Leaf" + std::to_string(i))->AddComponent<Plain>();
  Node* busy = root->AddChild("Busy");
  busy->AddChild("Deep")->AddComponent<HiddenLate>(&lates);
  app.Step(0.016f);
  EXPECT_EQ(lates, 1);
  EXPECT_FALSE(quiet->HasFrameHooksBelow());
  EXPECT_TRUE(root->HasFrameHooksBelow());

  // Moved under the quiet branch, the hook still runs and the branches swap roles.
  busy->Find("Deep")->SetParent(quiet->Child(0));
  app.Step(0.016f);
  EXPECT_EQ(lates, 2);
  EXPECT_TRUE(quiet->HasFrameHooksBelow());
  EXPECT_FALSE(busy->HasFrameHooksBelow());

  // A hook added deep under a quiet node is reached the frame after it starts.
  Recorder* late = quiet->Child(2)->AddChild("New")->AddComponent<Recorder>(&log, "n");
  // The new recorder starts and gets its first update within this step, while the moved hook
  // brings lates to 3.
  app.Step(0.016f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "n.Update"), 1);
  // This destroys just the component, the next line a whole node; both must lower the counts of
  // the nodes above.
  late->Destroy();
  quiet->Find("Leaf0/Deep")->Destroy();
  // The first step carries out the destruction and the second shows that nothing runs afterwards,
  // so lates stays at 3.
  app.Step(0.016f);
  app.Step(0.016f);
  EXPECT_EQ(lates, 3) << "a destroyed node runs no hook";
  EXPECT_FALSE(quiet->HasFrameHooksBelow());
  EXPECT_FALSE(root->HasFrameHooksBelow());
}

// A component disabled before its first Start is not kept in the start queue: it starts once
// when it is next active.
TEST(Lifecycle, StartWaitsForTheNextActivationOnce) {
  int starts = 0;
  App app;
  Node* root = app.GetScene().CreateRoot("Root");
  app.Step(0.016f);
  Node* child = root->AddChild("Child");
  child->AddComponent<Started>(&starts);
  // Switched off after it was enabled but before a step could start it.
  child->SetActive(false);
  for (int i = 0; i < 3; ++i) app.Step(0.016f);
  EXPECT_EQ(starts, 0);
  child->SetActive(true);
  app.Step(0.016f);
  // Going off and on again after the start must not queue a second one.
  child->SetActive(false);
  child->SetActive(true);
  app.Step(0.016f);
  EXPECT_EQ(starts, 1);
}
