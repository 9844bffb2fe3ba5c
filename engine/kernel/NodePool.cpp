/*
 * Builds copies of template nodes through registered makers and recycles them. SetUp stores the
 * maker under the template's instance id, and Spawn and Preload reach it through Find. Two maps
 * carry the state: one holds each template's maker and idle list, the other leads from a copy back
 * to its template and says whether it is idle. Preload, Spawn and Despawn change the idle flag and
 * the idle list together.
 */
#include "engine/kernel/NodePool.h"

#include <string>

#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

NodePool& NodePool::Of(Scene& scene) {
  // The scene itself is the registry: the pool is found by its component on a root. A root already
  // marked destroyed is passed over, so a fresh pool replaces it.
  for (const auto& root : scene.Roots())
    if (auto* pool = root->GetComponent<NodePool>(); pool && !root->IsDestroyed()) return *pool;
  Node* node = scene.CreateRoot("NodePool");
  // Deactivated before the component is added, so neither the pool nor copies preloaded beneath it
  // wake here.
  node->SetActive(false);
  return *node->AddComponent<NodePool>();
}

NodePool::Entry* NodePool::Find(const Node* templ) {
  if (!templ) return nullptr;
  auto it = m_Entries.find(templ->InstanceId());
  if (it == m_Entries.end()) return nullptr;
  if (!it->second.templ) {
    m_Entries.erase(it);  // the template is gone; so is the way to make its copies
    return nullptr;
  }
  return &it->second;
}

const NodePool::Entry* NodePool::Find(const Node* templ) const {
  if (!templ) return nullptr;
  auto it = m_Entries.find(templ->InstanceId());
  return it == m_Entries.end() || !it->second.templ ? nullptr : &it->second;
}

void NodePool::SetUp(Node* templ, Maker make) {
  if (!templ || !make) {
    Log::Error("NodePool: a set-up needs a template and a maker");
    return;
  }
  // A repeated set-up finds the existing entry, so its idle list and made count stay.
  Entry& entry = m_Entries[templ->InstanceId()];
  entry.templ = templ;
  entry.make = std::move(make);
}

bool NodePool::IsSetUp(const Node* templ) const { return Find(templ) != nullptr; }

Node* NodePool::Make(Entry& entry, Node* parent) {
  Node* copy = entry.make(parent);
  if (!copy) {
    Log::Error("NodePool: the maker of " + (entry.templ ? entry.templ->Name() : std::string("a template")) +
               " made nothing");
    return nullptr;
  }
  ++entry.made;
  m_Copies[copy->InstanceId()] = {copy, entry.templ->InstanceId(), false};
  return copy;
}

void NodePool::Preload(Node* templ, int count) {
  Entry* entry = Find(templ);
  if (!entry) return;
  // The loop below counts handles, so dead ones must go first. With count 5 and three handles, one
  // expired, two remain and three copies are made.
  std::erase_if(entry->idle, [](const Weak<Node>& n) { return n.Expired(); });
  while (static_cast<int>(entry->idle.size()) < count) {
    Node* copy = Make(*entry, gameObject());
    // Without this return a maker that keeps failing would loop forever.
    if (!copy) return;
    copy->SetActive(false);
    m_Copies[copy->InstanceId()].idle = true;
    entry->idle.emplace_back(copy);
  }
}

Node* NodePool::Spawn(Node* templ, Node* parent) {
  Entry* entry = Find(templ);
  if (!entry) {
    Log::Error("NodePool: " + (templ ? templ->Name() : std::string("a missing template")) + " was not set up");
    return nullptr;
  }
  Node* copy = nullptr;
  // Takes the copy returned last. Handles whose copy was destroyed elsewhere yield null and are
  // dropped on the way.
  while (!copy && !entry->idle.empty()) {
    copy = entry->idle.back().Get();
    entry->idle.pop_back();
  }
  if (copy) {
    // Reparented while still inactive, so it is activated under its new parent.
    copy->SetParent(parent);
  } else {
    copy = Make(*entry, parent);
    if (!copy) return nullptr;
  }
  m_Copies[copy->InstanceId()].idle = false;
  copy->SetActive(true);
  return copy;
}

void NodePool::Despawn(Node* copy) {
  if (!copy) return;
  auto it = m_Copies.find(copy->InstanceId());
  if (it == m_Copies.end() || !it->second.node) {
    Log::Warning("NodePool: " + copy->Name() + " did not come from a pool; it is destroyed instead");
    copy->Destroy();
    return;
  }
  // A second entry in the idle list would let two Spawn calls hand out the same node.
  if (it->second.idle) return;
  KillTweens(*copy);
  copy->SetActive(false);
  copy->SetParent(gameObject());
  auto entry = m_Entries.find(it->second.templId);
  if (entry == m_Entries.end() || !entry->second.templ) return;  // its template is gone: kept, not reused
  it->second.idle = true;
  entry->second.idle.emplace_back(copy);
}

// A tween may target the node or one of its components, so both are killed, through the whole
// subtree.
void NodePool::KillTweens(Node& node) {
  TweenSystem* tweens = TweenSystem::Current();
  if (!tweens) return;
  tweens->KillTarget(&node, false);
  for (const auto& component : node.Components()) tweens->KillTarget(component.get(), false);
  for (const auto& child : node.Children()) KillTweens(*child);
}

int NodePool::CountMade(const Node* templ) const {
  const Entry* entry = Find(templ);
  return entry ? entry->made : 0;
}

int NodePool::CountIdle(const Node* templ) const {
  const Entry* entry = Find(templ);
  if (!entry) return 0;
  int count = 0;
  // Expired handles can linger until Preload or Spawn drops them, so the list size may be too
  // high.
  for (const auto& n : entry->idle)
    if (n) ++count;
  return count;
}

Node* NodePool::TemplateOf(const Node* copy) const {
  if (!copy) return nullptr;
  auto it = m_Copies.find(copy->InstanceId());
  if (it == m_Copies.end() || !it->second.node) return nullptr;
  auto entry = m_Entries.find(it->second.templId);
  // Also null when the copy lives on but its template was destroyed.
  return entry == m_Entries.end() ? nullptr : entry->second.templ.Get();
}

}  // namespace engine
