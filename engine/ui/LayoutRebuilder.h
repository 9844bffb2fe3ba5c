#pragma once
// Runs the layout of one subtree in four passes: sizes reported bottom-up (horizontal), sizes and
// positions set top-down (horizontal), then the same vertically, so heights can follow widths
// (wrapped text). The buffers are reused, so a warm rebuild allocates nothing.
#include <cstdint>
#include <vector>

namespace engine::ui {

class ILayoutController;
class ILayoutElement;
class RectTransform;

class LayoutRebuilder {
public:
  void Rebuild(RectTransform* root);

  // The node whose subtree must be re-laid out when `rect` changes: the highest ancestor reached
  // through parents that arrange their children (layout groups).
  static RectTransform* LayoutRootFor(RectTransform* rect);
  // Rebuilds a subtree now, without waiting for the frame's layout pass.
  static void ForceRebuildLayoutImmediate(RectTransform* root);

private:
  struct Entry {
    RectTransform* rect;
    uint32_t firstElement, elementCount;
    uint32_t firstController, controllerCount;
  };
  void Collect(RectTransform* rect);

  std::vector<Entry> m_Entries;
  std::vector<ILayoutElement*> m_Elements;
  std::vector<ILayoutController*> m_Controllers;
};

}  // namespace engine::ui
