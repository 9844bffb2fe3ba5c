/*
 * Keeps the node tree, in which a parent owns its children and the scene owns the roots. A node
 * caches whether it is active in the hierarchy and how many components with frame hooks sit on it
 * or below, so moves must update both. Activity spreads downwards and fires component hooks, while
 * hook counts spread upwards. Destroy only marks the node and tells the scene.
 */
#include "engine/kernel/Node.h"

#include <algorithm>

#include "engine/kernel/Component.h"
#include "engine/kernel/Scene.h"
#include "engine/kernel/SceneChanges.h"

namespace engine {

Node::Node(Scene* scene, Node* parent, std::string name)
    : m_Scene(scene), m_Parent(parent), m_Name(std::move(name)) {
  m_ActiveInHierarchy = parent ? parent->m_ActiveInHierarchy : true;
}

Node::~Node() = default;

Node* Node::AddChild(std::string name) {
  m_Children.push_back(std::make_unique<Node>(m_Scene, this, std::move(name)));
  // Copied once, when the child is created.
  m_Children.back()->m_Layer = m_Layer;
  return m_Children.back().get();
}

void Node::Attach(std::unique_ptr<Component> component, bool hasFrameHooks) {
  Component* raw = component.get();
  // Set before any hook runs, since RunEnable needs the node. The component is also in the list by
  // then, so its Awake can find it there.
  raw->m_Node = this;
  raw->m_HasFrameHooks = hasFrameHooks;
  if (hasFrameHooks) CountFrameHooks(1);
  m_Components.push_back(std::move(component));
  // Otherwise Awake and OnEnable wait until the node becomes active or the scene runs them.
  if (m_Scene && m_Scene->IsActivated() && m_ActiveInHierarchy) {
    raw->RunAwake();
    raw->RunEnable();
  }
}

// Adjusts this node and each ancestor. Moving a subtree that counts 3 takes 3 from every old
// ancestor and adds 3 to every new one.
void Node::CountFrameHooks(long delta) {
  for (Node* n = this; n; n = n->m_Parent)
    n->m_FrameHooksBelow = static_cast<size_t>(static_cast<long>(n->m_FrameHooksBelow) + delta);
}

bool Node::IsComponentDestroyed(const Component* component) { return component->m_Destroyed; }

void Node::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  SceneChanges::Bump();
  UpdateActiveInHierarchy(m_Parent ? m_Parent->m_ActiveInHierarchy : true);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && m_ActiveSelf;
  // Nothing below can change if this node's effective state does not: a child switched off itself
  // stays off when its parent comes on, and its subtree is skipped.
  if (now == m_ActiveInHierarchy) return;
  m_ActiveInHierarchy = now;
  if (m_Scene && m_Scene->IsActivated()) {
    // Walked by index with the size read anew, because a hook may attach components and reallocate
    // the vector.
    for (size_t i = 0; i < m_Components.size(); ++i) {
      Component* c = m_Components[i].get();
      if (now) {
        c->RunAwake();
        c->RunEnable();
      } else {
        c->RunDisable();
      }
    }
  }
  for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->UpdateActiveInHierarchy(now);
}

std::unique_ptr<Node> Node::ReleaseChild(Node* child) {
  auto it = std::find_if(m_Children.begin(), m_Children.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == m_Children.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  m_Children.erase(it);
  return owned;
}

void Node::SetParent(Node* newParent) {
  // Moving a node under itself or a descendant would form a cycle cut off from the roots.
  if (newParent == m_Parent || newParent == this || (newParent && newParent->IsDescendantOf(this)))
    return;
  // From here until the node is adopted again, this pointer is its only owner.
  std::unique_ptr<Node> self = m_Parent ? m_Parent->ReleaseChild(this) : m_Scene->ReleaseRoot(this);
  if (!self) return;
  const long hooks = static_cast<long>(m_FrameHooksBelow);
  // m_Parent must still be the old parent here, so its chain loses the counts before the new chain
  // gains them.
  if (m_Parent) m_Parent->CountFrameHooks(-hooks);
  m_Parent = newParent;
  if (newParent) newParent->CountFrameHooks(hooks);
  SceneChanges::Bump();
  if (newParent)
    newParent->m_Children.push_back(std::move(self));
  else
    m_Scene->AdoptRoot(std::move(self));
  // Comes last, so hooks fired by the move see the node in its new place.
  UpdateActiveInHierarchy(newParent ? newParent->m_ActiveInHierarchy : true);
}

int Node::SiblingIndex() const {
  const auto& list = m_Parent ? m_Parent->m_Children : m_Scene->Roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& list = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
  int from = SiblingIndex();
  if (from < 0) return;
  int last = static_cast<int>(list.size()) - 1;
  index = std::clamp(index, 0, last);
  if (index == from) return;
  SceneChanges::Bump();
  std::unique_ptr<Node> self = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index is the final position, counted after the removal: moving A to 2 in A, B, C, D leaves
  // B, C, D, then gives B, C, A, D.
  list.insert(list.begin() + index, std::move(self));
}

// The huge index is clamped to the last position.
void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/a//b/" finds the same node as "a/b", and an empty path gives
    // this node.
    if (part.empty()) continue;
    const Node* next = nullptr;
    // The first live child with the name wins and there is no backtracking: if two children are
    // called "a" and only the second holds "b", "a/b" gives null.
    for (const auto& child : current->m_Children)
      if (child->m_Name == part && !child->m_Destroyed) {
        next = child.get();
        break;
      }
    current = next;
  }
  return const_cast<Node*>(current);
}

std::string Node::Path() const {
  std::string path = m_Name;
  for (const Node* n = m_Parent; n; n = n->m_Parent) path = n->m_Name + "/" + path;
  return path;
}

bool Node::IsDescendantOf(const Node* ancestor) const {
  for (const Node* n = m_Parent; n; n = n->m_Parent)
    if (n == ancestor) return true;
  return false;
}

// The node stays in the tree for now, but Find on its parent already passes over it.
void Node::Destroy() {
  if (m_Destroyed) return;
  m_Destroyed = true;
  SceneChanges::Bump();
  if (m_Scene) m_Scene->MarkDestroyPending();
}

void Node::RemoveDestroyedComponents() {
  for (size_t i = 0; i < m_Components.size();) {
    if (m_Components[i]->m_Destroyed) {
      // Uncounted while m_Node and the parent chain are intact; OnDestroy then runs with the
      // component still in the list.
      if (m_Components[i]->m_HasFrameHooks) CountFrameHooks(-1);
      m_Components[i]->RunDestroy();
      // The next component slides into slot i, so the index stays put.
      m_Components.erase(m_Components.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace engine
