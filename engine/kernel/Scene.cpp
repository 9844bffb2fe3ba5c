/*
 * Owns the root nodes and runs component hooks over the tree in order, a node before its children.
 * Activate wakes what exists, queued starts run in batches, and the update passes then reach
 * started, enabled components. Nodes marked destroyed are skipped by these passes until
 * DestroyPending detaches, tears down and frees them. Clear does the same for the whole scene at
 * once.
 */
#include "engine/kernel/Scene.h"

#include <algorithm>

#include "engine/kernel/Component.h"
#include "engine/kernel/Hooks.h"

namespace engine {

namespace {

// Awake then OnEnable for every component of an active node, then its children, in order.
void WakeTree(Node* node) {
  if (!node->ActiveInHierarchy()) return;
  const auto& comps = node->Components();
  // A hook may add components or children. Indexing with the size read afresh survives a
  // reallocation and visits the additions too.
  for (size_t i = 0; i < comps.size(); ++i) {
    comps[i]->RunAwakeForScene();
  }
  for (size_t i = 0; i < node->ChildCount(); ++i) WakeTree(node->Child(i));
}

enum class Reach { All, Ticking };

// Every component of the active nodes in scene order; with Reach::Ticking only in the subtrees
// holding a per-frame hook, so a list of a thousand bubbles of text and images costs the update
// passes nothing.
template <Reach reach, typename F>
void WalkActive(Node* node, const F& fn) {
  // The count covers the whole subtree, so zero rules out every node below without visiting them.
  if (reach == Reach::Ticking && !node->HasFrameHooksBelow()) return;
  if (!node->ActiveInHierarchy() || node->IsDestroyed()) return;
  const auto& comps = node->Components();
  for (size_t i = 0; i < comps.size(); ++i) fn(comps[i].get());
  for (size_t i = 0; i < node->ChildCount(); ++i) WalkActive<reach>(node->Child(i), fn);
}

// Deactivates and destroys a detached subtree: OnDisable, then OnDestroy, children first.
void Teardown(Node* node) {
  for (size_t i = 0; i < node->ChildCount(); ++i) Teardown(node->Child(i));
  for (const auto& c : node->Components()) c->RunDestroyForScene();
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() { Clear(); }

Node* Scene::CreateRoot(std::string name) {
  // The vector holds pointers, so nodes keep their address when it grows.
  m_Roots.push_back(std::make_unique<Node>(this, nullptr, std::move(name)));
  return m_Roots.back().get();
}

Node* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& root : m_Roots) {
    // Root names may repeat. For "Panel/BtnSend", each root named Panel is tried until one has
    // BtnSend below it.
    if (root->Name() != head || root->IsDestroyed()) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Node* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::Activate() {
  if (m_Activated) return;
  // Set before the walk, so a nested call returns at once.
  m_Activated = true;
  for (size_t i = 0; i < m_Roots.size(); ++i) WakeTree(m_Roots[i].get());
}

// Held weakly, since the component may be destroyed before its turn.
void Scene::QueueStart(Component* component) { m_PendingStart.emplace_back(component); }

void Scene::RunPendingStarts() {
  if (m_PendingStart.empty()) return;
  // Starts queued by a running Start land in the other list and wait for the next call, so the
  // loop does not grow its own batch.
  m_StartBatch.swap(m_PendingStart);
  for (auto& weak : m_StartBatch) {
    Component* c = weak.Get();
    if (!c || c->IsDestroyed()) continue;
    if (!c->IsActiveAndEnabled()) {
      // Without this reset the component would still count as queued although its entry is dropped
      // with the batch.
      c->m_StartQueued = false;  // queued again when it is next enabled
      continue;
    }
    c->RunStartForScene();
  }
  m_StartBatch.clear();
}

void Scene::FixedUpdate() {
  // Pruning works by subtree, so a component without a hook of its own is still called when it
  // sits on a visited node.
  for (size_t i = 0; i < m_Roots.size(); ++i)
    WalkActive<Reach::Ticking>(m_Roots[i].get(), [](Component* c) {
      if (c->IsStartedAndEnabled()) SafeHook("FixedUpdate", [c] { c->FixedUpdate(); });
    });
}

void Scene::Update() {
  for (size_t i = 0; i < m_Roots.size(); ++i)
    WalkActive<Reach::Ticking>(m_Roots[i].get(), [](Component* c) {
      if (c->IsStartedAndEnabled()) SafeHook("Update", [c] { c->Update(); });
    });
}

void Scene::LateUpdate() {
  for (size_t i = 0; i < m_Roots.size(); ++i)
    WalkActive<Reach::Ticking>(m_Roots[i].get(), [](Component* c) {
      if (c->IsStartedAndEnabled()) SafeHook("LateUpdate", [c] { c->LateUpdate(); });
    });
}

void Scene::ApplicationPause(bool paused) {
  // Walks everything, because the per-frame hook count says nothing about pause hooks. Being
  // active and enabled is enough; Start need not have run.
  for (size_t i = 0; i < m_Roots.size(); ++i)
    WalkActive<Reach::All>(m_Roots[i].get(), [paused](Component* c) {
      if (c->IsActiveAndEnabled())
        SafeHook("OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    });
}

void Scene::ApplicationQuit() {
  for (size_t i = 0; i < m_Roots.size(); ++i)
    WalkActive<Reach::All>(m_Roots[i].get(), [](Component* c) {
      if (c->IsActiveAndEnabled()) SafeHook("OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    });
}

namespace {

void DestroyMarked(std::vector<std::unique_ptr<Node>>& list) {
  for (size_t i = 0; i < list.size();) {
    Node* node = list[i].get();
    if (node->IsDestroyed()) {
      // Taken out of the list before teardown, so hooks no longer find it among its siblings. The
      // index stays put: removing B from A, B, C moves C into its slot.
      std::unique_ptr<Node> owned = std::move(list[i]);
      list.erase(list.begin() + static_cast<long>(i));
      // Needs the parent pointer, so it runs before the node is freed. An ancestor count of 5
      // drops to 3 when the subtree held 2.
      owned->ForgetFrameHooks();
      Teardown(owned.get());
      continue;  // owned is freed here
    }
    node->RemoveDestroyedComponentsForScene();
    DestroyMarked(node->MutableChildrenForScene());
    ++i;
  }
}

}  // namespace

void Scene::DestroyPending() {
  if (!m_HasDestroyPending) return;
  // Cleared before the walk, so a request raised by a hook during it stays for the next call.
  m_HasDestroyPending = false;
  DestroyMarked(m_Roots);
}

void Scene::Clear() {
  // Hooks see a scene without roots, yet every node stays allocated until all trees are torn down.
  // Starts queued meanwhile are discarded at the end, and the activated flag is left as it was.
  auto roots = std::move(m_Roots);
  m_Roots.clear();
  for (auto& root : roots) Teardown(root.get());
  roots.clear();
  m_PendingStart.clear();
}

// Hands over ownership without running any hook; null when the node is not a root here.
std::unique_ptr<Node> Scene::ReleaseRoot(Node* root) {
  auto it = std::find_if(m_Roots.begin(), m_Roots.end(),
                         [root](const auto& r) { return r.get() == root; });
  if (it == m_Roots.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  m_Roots.erase(it);
  return owned;
}

// Appended, so the adopted node becomes the last root.
void Scene::AdoptRoot(std::unique_ptr<Node> root) { m_Roots.push_back(std::move(root)); }

}  // namespace engine
