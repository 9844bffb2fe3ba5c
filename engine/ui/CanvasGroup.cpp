/*
 * Folds the enabled groups from a node upwards into one combined effect.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/kernel/Node.h"

namespace engine::ui {

CanvasGroup::Effect CanvasGroup::EffectOn(const Node* node) {
  Effect effect;
  for (const Node* n = node; n; n = n->Parent()) {
    auto* group = n->GetComponent<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    effect.alpha *= group->Alpha();
    effect.interactable = effect.interactable && group->interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    // Breaks after this group has been folded in, so its own settings still count.
    if (group->ignoreParentGroups) break;
  }
  return effect;
}

}  // namespace engine::ui
