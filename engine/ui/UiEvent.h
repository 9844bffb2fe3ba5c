#pragma once
// A list of callbacks, the toolkit's event type (a button's onClick, a field's onValueChanged).
// Invoke calls every listener in the order added; a listener added or removed during Invoke takes
// effect from the next Invoke. A throwing listener is logged and the others still run.
//
// The list is shared with a running Invoke and copied only when it changes while one runs, so
// invoking allocates nothing (a scroll view invokes its listeners every frame it moves) and a
// listener may even destroy the event's owner.
#include <functional>
#include <memory>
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
    Writable().push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    if (!m_Listeners) return;
    std::erase_if(Writable(), [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { m_Listeners.reset(); }
  // Replaces every listener with this one (the binding screens use so a re-bind never doubles).
  int SetListener(Listener listener) {
    RemoveAllListeners();
    return AddListener(std::move(listener));
  }
  size_t ListenerCount() const { return m_Listeners ? m_Listeners->size() : 0; }

  void Invoke(Args... args) const {
    if (!m_Listeners || m_Listeners->empty()) return;
    const std::shared_ptr<std::vector<Entry>> running = m_Listeners;
    for (const Entry& e : *running)
      if (e.fn) SafeHook("event listener", [&] { e.fn(args...); });
  }

private:
  struct Entry {
    int id;
    Listener fn;
  };
  // The list to change: a copy when a running Invoke shares it.
  std::vector<Entry>& Writable() {
    if (!m_Listeners)
      m_Listeners = std::make_shared<std::vector<Entry>>();
    else if (m_Listeners.use_count() > 1)
      m_Listeners = std::make_shared<std::vector<Entry>>(*m_Listeners);
    return *m_Listeners;
  }

  std::shared_ptr<std::vector<Entry>> m_Listeners;
  int m_NextId = 0;
};

}  // namespace engine
