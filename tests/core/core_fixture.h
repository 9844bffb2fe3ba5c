/*
 * Wraps each test in a fixed order of set-up and tear-down, because the registries, the event bus
 * and the log are shared by the whole process. The log subscription is in place before the App is
 * built and outlasts it, so messages from its start and its destruction can be checked as well. A
 * derived fixture that overrides either step has to call the base version.
 */
#pragma once
// Shared set-up for the core tests: a fresh App (stepped clock), clean registries and bus statics,
// the log's standard-error echo silenced, and every log line kept for assertions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseBehaviour.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"

namespace core_test {

struct LogLine {
  std::string message;
  engine::LogType type;
};

class CoreFixture : public ::testing::Test {
public:
  void SetUp() override {
    ZEV::EventController::ResetStaticsForTests();
    ::BaseBehaviour::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
    engine::Log::SetEcho(false);
    engine::Time::SetTimeScale(1.0f);
    // The callback captures this, so it has to be unsubscribed before the fixture goes away.
    m_LogId = engine::Log::Subscribe([this](const std::string& m, const std::string&,
                                            engine::LogType t) { logs.push_back({m, t}); });
    app = std::make_unique<engine::App>();
  }
  void TearDown() override {
    // The App goes first: its components may still use the registries and the bus as they are
    // destroyed.
    app.reset();
    engine::Log::Unsubscribe(m_LogId);
    engine::Log::SetEcho(true);
    ZEV::EventController::ResetStaticsForTests();
    ::BaseBehaviour::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
  }

  engine::Scene& Scene() { return app->GetScene(); }
  // Compares the whole message, so part of a line does not match.
  bool Logged(const std::string& message) const {
    return std::any_of(logs.begin(), logs.end(), [&](const LogLine& l) { return l.message == message; });
  }
  size_t CountLogged(const std::string& message) const {
    return static_cast<size_t>(
        std::count_if(logs.begin(), logs.end(), [&](const LogLine& l) { return l.message == message; }));
  }

  std::unique_ptr<engine::App> app;
  std::vector<LogLine> logs;

private:
  int m_LogId = 0;
};

}  // namespace core_test
