/*
 * Caches a node's components by role, using one dynamic_cast pass for the roles and two more to
 * order the controllers. Refresh costs one token comparison per component while the list is
 * unchanged, and otherwise rebuilds every field from scratch.
 */
#include "engine/ui/UiComponents.h"

#include "engine/kernel/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

void UiComponents::Refresh(const Node& node) {
  const auto& components = node.Components();
  bool same = components.size() == m_Tokens.size();
  // Compared position by position, so a reordered list also counts as changed.
  for (size_t i = 0; same && i < components.size(); ++i) same = components[i]->Token().get() == m_Tokens[i].get();
  if (same) return;
  m_Tokens.clear();
  elements.clear();
  controllers.clear();
  graphics.clear();
  group = nullptr;
  layoutElement = nullptr;
  layoutGroup = nullptr;
  mask = nullptr;
  clips = false;
  for (const auto& c : components) {
    Component* owner = c.get();
    m_Tokens.push_back(owner->Token());
    if (auto* e = dynamic_cast<ILayoutElement*>(owner)) elements.push_back({owner, e});
    if (auto* g = dynamic_cast<Graphic*>(owner)) graphics.push_back(g);
    // The first group found wins. Enabling or disabling a component does not trigger a rebuild, so
    // users of the cache must test that themselves.
    if (auto* cg = dynamic_cast<CanvasGroup*>(owner); cg && !group) group = cg;
    if (auto* le = dynamic_cast<LayoutElement*>(owner); le && !layoutElement) layoutElement = le;
    if (auto* lg = dynamic_cast<LayoutGroup*>(owner); lg && !layoutGroup) layoutGroup = lg;
    if (auto* m = dynamic_cast<Mask*>(owner)) {
      mask = m;
      clips = true;
    }
    if (dynamic_cast<RectMask2D*>(owner)) clips = true;
  }
  // Pass 0 takes the self controllers and pass 1 the rest, each in component order.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& c : components)
      if (auto* lc = dynamic_cast<ILayoutController*>(c.get()); lc && lc->IsSelfController() == (pass == 0))
        controllers.push_back({c.get(), lc});
}

}  // namespace engine::ui
