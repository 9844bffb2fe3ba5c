#pragma once
// What the A/B and event tests share: the log lines kept, a random source that answers scripted
// numbers, small test configurations named by the rules (key "AB_" + date, variants key + "_v" +
// n), and a bus with the services hub that can be shut down and started again on the same data.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "services/ABTestConfig.h"
#include "services/ABTestRandom.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services_fixture.h"

namespace services_test {

// Answers the scripted numbers in order; once they run out, the lowest of the range.
class ScriptedRandom : public ZEV::ABTestRandom {
public:
  std::deque<int> ints;
  std::deque<float> floats;
  int floatDraws = 0;

  int Range(int min, int) override {
    if (ints.empty()) return min;
    int v = ints.front();
    ints.pop_front();
    return v;
  }
  float Range(float min, float) override {
    ++floatDraws;
    if (floats.empty()) return min;
    float v = floats.front();
    floats.pop_front();
    return v;
  }
};

class ABTestFixture : public ServicesFixture {
public:
  struct Line {
    std::string text;
    engine::LogType type;
  };

  void SetUp() override {
    ServicesFixture::SetUp();
    m_LogId = engine::Log::Subscribe(
        [this](const std::string& m, const std::string&, engine::LogType t) { lines.push_back({m, t}); });
  }
  void TearDown() override {
    app.reset();
    engine::Log::Unsubscribe(m_LogId);
    ServicesFixture::TearDown();
  }

  // A new app with the bus; nodes added to it before AddHub come before the hub in every list.
  engine::Node* StartBus() {
    app = std::make_unique<engine::App>();
    engine::Node* bus = app->GetScene().CreateRoot("Bus");
    bus->AddComponent<ZEV::EventController>();
    return bus;
  }
  ZEV::ServicesController* AddHub(engine::Node* bus, std::vector<std::shared_ptr<ZEV::ABTestConfig>> tests = {}) {
    hub = bus->AddChild("Services")->AddComponent<ZEV::ServicesController>();
    hub->config->abTestConfigs = std::move(tests);
    return hub;
  }
  // Awake and start, then the frames after which the analytics output is ready.
  void Activate() {
    app->GetScene().Activate();
    engine::Log::SetFilter(engine::LogType::Log);  // a module holder may have narrowed it
    for (int i = 0; i < 3; ++i) app->Step(0.1f);
  }
  // The end of a run: the hub saves, the scene goes, the registries are emptied (the player record
  // and run state in Pool go too unless keepPool).
  void Shutdown(bool keepPool = false) {
    if (hub) hub->SaveData();
    app.reset();
    hub = nullptr;
    ZEV::EventController::ResetStaticsForTests();
    ::Controllers::ClearAll();
    if (!keepPool) ZEV::Pool::ClearAll();
  }
  const engine::FakeAnalyticsSdk::Event* LastEventNamed(const std::string& name) const {
    for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
  int EventsNamed(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events) n += e.name == name;
    return n;
  }
  static int64_t Int(const engine::FakeAnalyticsSdk::Event& e, const std::string& name) {
    auto* p = engine::FakeAnalyticsSdk::FindParam(e, name);
    return p ? std::get<int64_t>(p->value) : -999;
  }
  static std::string Text(const engine::FakeAnalyticsSdk::Event& e, const std::string& name) {
    auto* p = engine::FakeAnalyticsSdk::FindParam(e, name);
    return p ? std::get<std::string>(p->value) : "<none>";
  }

  bool Logged(engine::LogType type, const std::string& text) const {
    for (const auto& l : lines)
      if (l.type == type && l.text == text) return true;
    return false;
  }
  int CountLogged(engine::LogType type, const std::string& prefix) const {
    int n = 0;
    for (const auto& l : lines)
      if (l.type == type && l.text.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  // A test of that date with `variants` variants numbered from 1, all weights 1.
  static std::shared_ptr<ZEV::ABTestConfig> MakeTest(int date, int variants = 2, bool active = false) {
    auto t = std::make_shared<ZEV::ABTestConfig>();
    t->KeyName = "AB_" + std::to_string(date);
    t->IsActive = active;
    for (int i = 0; i < variants; ++i) {
      t->ListEventsAB.push_back(t->KeyName + "_v" + std::to_string(i + 1));
      t->ListRandomRatio.push_back(1);
    }
    return t;
  }

  std::vector<Line> lines;
  std::unique_ptr<engine::App> app;
  ZEV::ServicesController* hub = nullptr;

private:
  int m_LogId = 0;
};

}  // namespace services_test
