#pragma once
// Recycled components of one type: Get reuses the most recently returned one, or makes a new one.
#include <memory>
#include <vector>

namespace ZEV {

template <typename TComponent>
class ComponentPool {
public:
  std::unique_ptr<TComponent> Get() {
    if (m_Pool.empty()) return std::make_unique<TComponent>();
    std::unique_ptr<TComponent> component = std::move(m_Pool.back());
    m_Pool.pop_back();
    return component;
  }
  void Return(std::unique_ptr<TComponent> component) {
    if (component) m_Pool.push_back(std::move(component));
  }
  size_t Count() const { return m_Pool.size(); }

private:
  std::vector<std::unique_ptr<TComponent>> m_Pool;  // used as a stack
};

}  // namespace ZEV
