#pragma once
// Group settings for a subtree: an alpha multiplied into everything drawn below, whether the
// controls below take input, and whether the graphics below catch raycasts. Groups multiply and
// AND down the tree until a group that ignores its parents.
#include "engine/kernel/Component.h"
#include "engine/kernel/SceneChanges.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { SceneChanges::Set(m_Alpha, alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha)); }

  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Walks the groups above (and on) a node: the effective alpha, interactable and raycast flags.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const class Node* node);

private:
  float m_Alpha = 1;
};

}  // namespace engine::ui
