#pragma once
// A scene object: a name, an active flag, ordered children and ordered components. The scene owns
// root nodes, a node owns its children and components. Nodes are only touched on the main thread.
//
// Lifecycle, as the phone engine did it: once the scene is activated, a component added to a node
// that is active in the hierarchy is woken at once (Awake, then OnEnable) and its Start runs before
// its first Update. A component on an inactive node wakes when the node first becomes active.
// Destroy() is deferred to the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/kernel/Object.h"

namespace engine {

class Component;
class Scene;

class Node : public Object {
public:
  Node(Scene* scene, Node* parent, std::string name);
  ~Node() override;

  const std::string& Name() const { return m_Name; }
  // Assigned in place: renaming a node to a name of similar length allocates nothing.
  void SetName(std::string_view name) { m_Name.assign(name); }
  Scene* GetScene() const { return m_Scene; }

  // Hierarchy. Children are owned; Parent() of a root is null.
  Node* Parent() const { return m_Parent; }
  Node* AddChild(std::string name);
  size_t ChildCount() const { return m_Children.size(); }
  Node* Child(size_t index) const { return m_Children[index].get(); }
  const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
  // Moves this node under newParent (null: becomes a root) at the end of its children.
  void SetParent(Node* newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by a "/"-separated path of names ("Panel/BtnSend"). Null when absent.
  Node* Find(std::string_view path) const;
  std::string Path() const;  // names from the root, "/"-separated
  bool IsDescendantOf(const Node* ancestor) const;

  // Activation.
  bool ActiveSelf() const { return m_ActiveSelf; }
  bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  // The layer a node belongs to (0 default; UI nodes 5). A new child starts on its parent's layer.
  int Layer() const { return m_Layer; }
  void SetLayer(int layer) { m_Layer = layer; }

  // Survives scene loads; with one scene this is only recorded.
  void SetDontDestroyOnLoad(bool keep) { m_DontDestroyOnLoad = keep; }
  bool DontDestroyOnLoad() const { return m_DontDestroyOnLoad; }

  // Marks this node (and its subtree) for destruction at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return m_Destroyed; }

  // Components.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned), HasFrameHooks<T>());
    return raw;
  }
  // Whether T (or a class between it and Component) overrides Update, FixedUpdate or LateUpdate.
  // A hook declared non-public cannot be named here, which also means it was overridden.
  template <typename T>
  static constexpr bool HasFrameHooks() {
    using Plain = void (Component::*)();
    bool hooks = false;
    if constexpr (requires { &T::Update; }) hooks |= !std::is_same_v<decltype(&T::Update), Plain>;
    else hooks = true;
    if constexpr (requires { &T::FixedUpdate; }) hooks |= !std::is_same_v<decltype(&T::FixedUpdate), Plain>;
    else hooks = true;
    if constexpr (requires { &T::LateUpdate; }) hooks |= !std::is_same_v<decltype(&T::LateUpdate), Plain>;
    else hooks = true;
    return hooks;
  }
  // Some component on this node or below has a per-frame hook; the frame walks skip the rest.
  bool HasFrameHooksBelow() const { return m_FrameHooksBelow > 0; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) out.push_back(t);
  }
  // Depth-first, this node first. Inactive nodes are skipped unless includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : m_Children)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& child : m_Children) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->m_Parent)
      if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
  }

  // Scene-internal steps.
  void RemoveDestroyedComponentsForScene() { RemoveDestroyedComponents(); }
  std::vector<std::unique_ptr<Node>>& MutableChildrenForScene() { return m_Children; }
  // Takes this subtree's count off its ancestors when the scene lets go of it.
  void ForgetFrameHooks() {
    if (m_Parent) m_Parent->CountFrameHooks(-static_cast<long>(m_FrameHooksBelow));
  }

private:
  friend class Scene;
  friend class Component;

  void Attach(std::unique_ptr<Component> component, bool hasFrameHooks);
  // Adds delta to the per-frame hook count of this node and every ancestor.
  void CountFrameHooks(long delta);
  static bool IsComponentDestroyed(const Component* component);
  void UpdateActiveInHierarchy(bool parentActive);
  void RemoveDestroyedComponents();
  std::unique_ptr<Node> ReleaseChild(Node* child);

  Scene* m_Scene;
  Node* m_Parent;
  std::string m_Name;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  bool m_DontDestroyOnLoad = false;
  bool m_Destroyed = false;
  int m_Layer = 0;
  size_t m_FrameHooksBelow = 0;  // components with per-frame hooks here and in the subtree
  std::vector<std::unique_ptr<Node>> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace engine
