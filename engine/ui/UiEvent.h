#pragma once
// A list of callbacks, the toolkit's event type (a button's onClick, a field's onValueChanged).
// Invoke calls every listener in the order added; a listener added or removed during Invoke takes
// effect from the next Invoke. A throwing listener is logged and the others still run.
#include <functional>
#include <utility>
#include <vector>

#include "engine/kernel/Hooks.h"

namespace engine {

template <typename... Args>
class Event {
public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    int id = ++m_NextId;
    m_Listeners.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(m_Listeners, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { m_Listeners.clear(); }
  // Replaces every listener with this one (the binding screens use so a re-bind never doubles).
  int SetListener(Listener listener) {
    RemoveAllListeners();
    return AddListener(std::move(listener));
  }
  size_t ListenerCount() const { return m_Listeners.size(); }

  void Invoke(Args... args) const {
    if (m_Listeners.empty()) return;
    std::vector<Entry> snapshot = m_Listeners;
    for (const Entry& e : snapshot)
      if (e.fn) SafeHook("event listener", [&] { e.fn(args...); });
  }

private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> m_Listeners;
  int m_NextId = 0;
};

}  // namespace engine
