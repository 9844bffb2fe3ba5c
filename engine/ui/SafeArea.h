#pragma once
// Fits its node to the part of the window free of notches and system bars: the anchors become
// the safe area's fractions of the window, the offsets zero. Put it on a full-window node under
// a root canvas. On a desktop the safe area is the whole window unless insets are set on the
// UiSystem. It re-fits itself when the window or the safe area changes; Refresh() re-fits now.
#include "engine/kernel/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {

class SafeArea : public Component {
public:
  void Refresh();

  void OnEnable() override { Refresh(); }
  void Update() override;

private:
  Rect m_LastSafeArea{-1, -1, -1, -1};
  Vec2 m_LastScreen{-1, -1};
};

}  // namespace engine::ui
