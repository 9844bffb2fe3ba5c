#pragma once
// The draw walk: visits a canvas tree in drawing order (a node's graphic, then its children in
// sibling order) and appends what each visible graphic draws. Inactive nodes, disabled graphics
// and subtrees whose group alpha is zero add nothing. Clipping from RectMask2D and Mask narrows
// down the tree; a subtree with a clip-cull margin (RectTransform::SetClipCullMargin) that the
// clip hides wholly is not visited.
#include "engine/ui/DrawList.h"

namespace engine::ui {

class Canvas;

class UiDraw {
public:
  static void AppendCanvas(const Canvas& canvas, DrawList& out);
};

}  // namespace engine::ui
