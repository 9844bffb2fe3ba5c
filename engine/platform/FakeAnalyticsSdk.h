#pragma once
// A scripted analytics SDK for tests: the test decides what the dependency check answers and
// when (at once a frame later, or held until CompleteChecks), and reads back what was logged.
#include <memory>
#include <utility>
#include <vector>

#include "engine/kernel/Dispatcher.h"
#include "engine/platform/IAnalyticsSdk.h"

namespace engine {

class FakeAnalyticsSdk : public IAnalyticsSdk {
public:
  struct Event {
    std::string name;
    std::vector<AnalyticsSdkParam> params;
  };

  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool holdChecks = false;  // true: checks wait for CompleteChecks()
  std::string appId = "fake-app";
  std::string appInstanceId = "fake-instance";
  std::string appInstanceError;  // non-empty: the id request fails with it
  int checkCalls = 0;
  std::vector<Event> events;
  std::vector<std::pair<std::string, std::string>> userProperties;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
    ++checkCalls;
    m_Pending.push_back(std::move(done));
    if (!holdChecks) CompleteChecks();
  }
  // Answers every waiting check with dependencyStatus, through the dispatcher.
  void CompleteChecks() {
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& done : pending)
      Dispatcher::Main().Post([done = std::move(done), status = dependencyStatus]() {
        if (done) done(status);
      });
  }
  std::string AppId() const override { return appId; }
  void LogEvent(const std::string& name, const std::vector<AnalyticsSdkParam>& params) override {
    events.push_back({name, params});
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    userProperties.emplace_back(name, value);
  }
  void RequestAppInstanceId(std::function<void(const std::string&, const std::string&)> done) override {
    Dispatcher::Main().Post([done = std::move(done), id = appInstanceId, error = appInstanceError]() {
      if (done) done(error.empty() ? id : std::string(), error);
    });
  }

  // The parameter of that name in an event, or null.
  static const AnalyticsSdkParam* FindParam(const Event& e, const std::string& name) {
    for (const auto& p : e.params)
      if (p.name == name) return &p;
    return nullptr;
  }

private:
  std::vector<std::function<void(DependencyStatus)>> m_Pending;
};

}  // namespace engine
