#pragma once
// A bus listener for the home tests: every event it hears, in order, with its parameter; with a
// journal it also writes "event:NAME" there (service events left out) beside other steps.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/IEventListener.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Node.h"

namespace home_test {

class EventLog : public ZEV::_BaseBehaviour, public ZEV::IEventListener {
public:
  struct Heard {
    std::string name;
    ZEV::EventParam param;
  };
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam& param) override {
    heard.push_back({std::string(gameEvent), param});
    if (journal && gameEvent.rfind("Service.", 0) != 0) journal->push_back("event:" + std::string(gameEvent));
  }
  int Count(std::string_view name) const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.name == name; }));
  }
  std::vector<Heard> heard;
  std::vector<std::string>* journal = nullptr;
};

}  // namespace home_test
