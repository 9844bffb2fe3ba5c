#pragma once
// The in-game log viewer: keeps the newest log lines (what the log filter lets through, which
// never holds tokens or message text) and, while open, shows them in a developer GUI window with
// a "Close" button, moved down by topOffset of the height. Main thread only.
#include <cstddef>
#include <deque>
#include <string>

#include "engine/kernel/Behaviour.h"

namespace ZEV {

class LogViewer : public engine::Behaviour {
public:
  static constexpr size_t MAX_LINES = 200;
  float topOffset = 0;
  bool isOpen = false;

  const std::deque<std::string>& Lines() const { return m_Lines; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

private:
  std::deque<std::string> m_Lines;
  int m_Subscription = -1;
};

}  // namespace ZEV
