/*
 * Flattens a subtree into preorder entries, then runs the four layout passes over flat arrays
 * instead of walking the nodes again. Each entry names its node's slice of the shared element and
 * controller arrays. Reading the entries backwards gives children before parents for the size
 * passes, and reading them forwards gives parents first for the placing passes.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/kernel/Node.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void LayoutRebuilder::Collect(RectTransform* rect) {
  Node* node = rect->GetNode();
  // Slices are kept as indices because the arrays may reallocate while the walk goes on. A node
  // adding 2 elements when 5 are stored gets first 5, count 2.
  Entry entry{rect, static_cast<uint32_t>(m_Elements.size()), 0, static_cast<uint32_t>(m_Controllers.size()), 0};
  const UiComponents& parts = rect->Components();
  for (const auto& [owner, element] : parts.elements)
    if (owner->Enabled() && !owner->IsDestroyed()) m_Elements.push_back(element);
  // Self controllers (fitters) come first: they size the node before its group arranges children.
  for (const auto& [owner, controller] : parts.controllers)
    if (owner->Enabled() && !owner->IsDestroyed()) m_Controllers.push_back(controller);
  entry.elementCount = static_cast<uint32_t>(m_Elements.size()) - entry.firstElement;
  entry.controllerCount = static_cast<uint32_t>(m_Controllers.size()) - entry.firstController;
  // The entry must go in before the children are collected, since the passes depend on preorder.
  m_Entries.push_back(entry);
  for (const auto& child : node->Children()) {
    if (!child->ActiveInHierarchy() || child->IsDestroyed()) continue;
    if (auto* childRect = child->GetComponent<RectTransform>()) Collect(childRect);
  }
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root || !root->GetNode() || !root->GetNode()->ActiveInHierarchy()) return;
  m_Entries.clear();
  m_Elements.clear();
  m_Controllers.clear();
  Collect(root);
  // Preorder lists ancestors before descendants; walking it backwards visits children first.
  for (size_t i = m_Entries.size(); i-- > 0;)
    for (uint32_t k = 0; k < m_Entries[i].elementCount; ++k)
      m_Elements[m_Entries[i].firstElement + k]->CalculateLayoutInputHorizontal();
  for (const Entry& e : m_Entries)
    for (uint32_t k = 0; k < e.controllerCount; ++k) m_Controllers[e.firstController + k]->SetLayoutHorizontal();
  for (size_t i = m_Entries.size(); i-- > 0;)
    for (uint32_t k = 0; k < m_Entries[i].elementCount; ++k)
      m_Elements[m_Entries[i].firstElement + k]->CalculateLayoutInputVertical();
  for (const Entry& e : m_Entries)
    for (uint32_t k = 0; k < e.controllerCount; ++k) m_Controllers[e.firstController + k]->SetLayoutVertical();
}

// Climbs while the parent has an enabled group and stops at the first that has none. For A > B > C
// > D with groups on B and C only, a change in D gives B. A null rect gives null.
RectTransform* LayoutRebuilder::LayoutRootFor(RectTransform* rect) {
  RectTransform* root = rect;
  for (RectTransform* p = rect ? rect->ParentRect() : nullptr; p; p = p->ParentRect()) {
    auto* group = p->Components().layoutGroup;
    if (!group || !group->Enabled() || group->IsDestroyed()) break;
    root = p;
  }
  return root;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (UiSystem* ui = UiSystem::Current()) {
    ui->RebuildSubtreeNow(root);
    return;
  }
  // Without a current UiSystem a temporary rebuilder does the work, with buffers of its own.
  LayoutRebuilder rebuilder;
  rebuilder.Rebuild(root);
}

}  // namespace engine::ui
