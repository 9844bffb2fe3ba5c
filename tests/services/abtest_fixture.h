#pragma once
// What the A/B tests share: the log lines kept, a random source that answers scripted numbers,
// and small test configurations named by the rules (key "AB_" + date, variants key + "_v" + n).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/Log.h"
#include "services/ABTestConfig.h"
#include "services/ABTestRandom.h"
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
    engine::Log::Unsubscribe(m_LogId);
    ServicesFixture::TearDown();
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

private:
  int m_LogId = 0;
};

}  // namespace services_test
