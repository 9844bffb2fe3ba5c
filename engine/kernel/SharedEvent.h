#pragma once
// An event whose handler list may be changed from any thread: subscribing and unsubscribing
// build a new list and swap it in with a compare-and-swap loop, so a raise (on the main thread)
// always walks one complete list, never a list being changed. Handlers run on the raising thread.
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class SharedEvent {
public:
  using Handler = std::function<void(Args...)>;

  // Adds a handler; the id removes it again.
  int Add(Handler handler) {
    const int id = m_NextId.fetch_add(1);
    Swap([&](List& list) { list.push_back({id, std::move(handler)}); });
    return id;
  }
  void Remove(int id) {
    Swap([id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
  }
  void Clear() {
    Swap([](List& list) { list.clear(); });
  }
  bool HasListeners() const { return !m_List.load()->empty(); }
  // Calls every handler of the list as it is now, in subscription order.
  void Invoke(Args... args) const {
    const std::shared_ptr<const List> list = m_List.load();
    for (const Entry& entry : *list) entry.fn(args...);
  }

private:
  struct Entry {
    int id;
    Handler fn;
  };
  using List = std::vector<Entry>;

  template <typename F>
  void Swap(F&& change) {
    std::shared_ptr<const List> current = m_List.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      change(*next);
      if (m_List.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> m_List{std::make_shared<const List>()};
  std::atomic<int> m_NextId{1};
};

}  // namespace engine
