#pragma once
// The one loaded scene: its root nodes, the queue of components waiting for Start, and the
// per-frame walks (update, late update, pause, quit, destruction) in scene order.
//
// A scene is built first (nodes and components added, nothing woken), then Activate() wakes every
// active component in scene order, as the phone engine did when a scene loaded. After activation,
// components added to active nodes wake at once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Node.h"

namespace engine {

class Component;

class Scene {
public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node* CreateRoot(std::string name);
  const std::vector<std::unique_ptr<Node>>& Roots() const { return m_Roots; }
  // "Root/Child/Grandchild"; null when absent.
  Node* Find(std::string_view path) const;

  // Components of type T (or implementing interface T) on active nodes, in scene order.
  template <typename T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& root : m_Roots) root->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : m_Roots)
      if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  void Activate();
  bool IsActivated() const { return m_Activated; }

  // Frame steps, called by App::Step.
  void RunPendingStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void ApplicationPause(bool paused);
  void ApplicationQuit();
  void DestroyPending();
  // Destroys every node now (scene teardown), with OnDisable/OnDestroy.
  void Clear();

private:
  friend class Node;
  friend class Component;

  void QueueStart(Component* component);
  void MarkDestroyPending() { m_HasDestroyPending = true; }
  std::unique_ptr<Node> ReleaseRoot(Node* root);
  void AdoptRoot(std::unique_ptr<Node> root);

  std::vector<std::unique_ptr<Node>> m_Roots;
  std::vector<Weak<Component>> m_PendingStart;
  std::vector<Weak<Component>> m_StartBatch;
  bool m_Activated = false;
  bool m_HasDestroyPending = false;
};

}  // namespace engine
