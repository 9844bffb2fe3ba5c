#pragma once
// A token a caller keeps to cancel work it started; copies share one state, so the one that made
// it (Create) is also its source. Cancelling runs the hooks once, in the order added. Main thread only.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class CancellationToken {
public:
  // An empty token can never be cancelled.
  CancellationToken() = default;
  static CancellationToken Create() {
    CancellationToken t;
    t.m_State = std::make_shared<State>();
    return t;
  }

  bool CanBeCanceled() const { return m_State != nullptr; }
  bool IsCancellationRequested() const { return m_State && m_State->cancelled; }
  void Cancel() const {
    if (!m_State || m_State->cancelled) return;
    m_State->cancelled = true;
    auto hooks = std::move(m_State->hooks);
    for (auto& h : hooks) h();
  }
  // Runs at cancellation (at once when already cancelled).
  void OnCancel(std::function<void()> hook) const {
    if (!m_State) return;
    if (m_State->cancelled)
      hook();
    else
      m_State->hooks.push_back(std::move(hook));
  }

private:
  struct State {
    bool cancelled = false;
    std::vector<std::function<void()>> hooks;
  };
  std::shared_ptr<State> m_State;
};

}  // namespace engine
