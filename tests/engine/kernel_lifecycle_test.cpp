#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/kernel/App.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Log.h"

using namespace engine;

namespace {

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
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                           "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                           "b.LateUpdate"}));
}

TEST(Lifecycle, InactiveNodeWakesWhenFirstActivated) {
  std::vector<std::string> log;
  App app;
  Node* root = app.GetScene().CreateRoot("Root");
  Node* child = root->AddChild("Child");
  child->SetActive(false);
  child->AddComponent<Recorder>(&log, "c");
  app.Step(0.016f);
  EXPECT_TRUE(log.empty());
  child->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  log.clear();
  root->SetActive(false);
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
  root->AddComponent<Recorder>(&log, "after");
  app.Step(0.016f);
  app.Step(0.016f);
  Log::SetEcho(true);
  Log::Unsubscribe(sub);
  EXPECT_EQ(t->updates, 2);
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
  b->SetParent(root);
  EXPECT_EQ(root->Find("B"), b);
  EXPECT_EQ(b->SiblingIndex(), 1);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->Child(0), b);
  a->SetParent(b->Find(""));  // a node can't move under itself or its descendants
  EXPECT_EQ(a->Parent(), b);
  b->SetParent(a);            // refused: a is now b's child
  EXPECT_EQ(b->Parent(), root);
}
