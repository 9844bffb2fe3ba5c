/*
 * Holds size overrides that LayoutUtility reads along with the node's other layout elements. A
 * change made through the setters, or enabling or disabling the component, marks the node's
 * RectTransform dirty, because disabled elements are skipped when sizes are read.
 */
#pragma once
// Overrides the sizes a node reports to its layout group (negative: no override), or takes the
// node out of the group's layout altogether (ignoreLayout).
#include "engine/kernel/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement {
public:
  float MinWidth() const override { return m_MinWidth; }
  float MinHeight() const override { return m_MinHeight; }
  float PreferredWidth() const override { return m_PreferredWidth; }
  float PreferredHeight() const override { return m_PreferredHeight; }
  float FlexibleWidth() const override { return m_FlexibleWidth; }
  float FlexibleHeight() const override { return m_FlexibleHeight; }
  int LayoutPriority() const override { return m_Priority; }
  bool IgnoreLayout() const { return m_IgnoreLayout; }

  void SetMinWidth(float v) { Set(m_MinWidth, v); }
  void SetMinHeight(float v) { Set(m_MinHeight, v); }
  void SetPreferredWidth(float v) { Set(m_PreferredWidth, v); }
  void SetPreferredHeight(float v) { Set(m_PreferredHeight, v); }
  void SetFlexibleWidth(float v) { Set(m_FlexibleWidth, v); }
  void SetFlexibleHeight(float v) { Set(m_FlexibleHeight, v); }
  void SetLayoutPriority(int p) {
    m_Priority = p;
    MarkDirty();
  }
  void SetIgnoreLayout(bool ignore) {
    m_IgnoreLayout = ignore;
    MarkDirty();
  }

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }

private:
  // Assigning the size already held leaves the layout clean, so callers may repeat a value freely.
  // The priority and ignore setters have no such test.
  void Set(float& field, float v) {
    if (field == v) return;
    field = v;
    MarkDirty();
  }
  void MarkDirty();

  // A negative value is passed over by LayoutUtility, so an unset size falls through to the node's
  // other elements.
  float m_MinWidth = -1, m_MinHeight = -1;
  float m_PreferredWidth = -1, m_PreferredHeight = -1;
  float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
  // Outranks elements reporting 0: a size set here replaces theirs, even when smaller.
  int m_Priority = 1;
  bool m_IgnoreLayout = false;
};

}  // namespace engine::ui
