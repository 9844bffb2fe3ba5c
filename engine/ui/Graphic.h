#pragma once
// Base of everything a canvas draws. A graphic has a colour (with alpha), a tint that controls
// set (colour transitions), and whether it catches raycasts. AppendDraw adds this graphic's items
// to the frame's draw list; the default draws a solid rectangle over the node.
#include "engine/kernel/Component.h"
#include "engine/kernel/SceneChanges.h"
#include "engine/media/Color.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { SceneChanges::Set(m_Color, color); }
  float Alpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { SceneChanges::Set(m_Color.a, alpha); }
  // Multiplied into the colour when drawn; selectables drive it.
  Color Tint() const { return m_Tint; }
  void SetTint(Color tint) { SceneChanges::Set(m_Tint, tint); }

  RectTransform* GetRectTransform() const;

  virtual void AppendDraw(const DrawContext& ctx, DrawList& out) const;

  void OnEnable() override;
  void OnDisable() override;

  bool raycastTarget = true;

protected:
  // The content changed (and the layout may depend on it: text, sprite size).
  void MarkLayoutDirty() const;
  Color DrawColor(const DrawContext& ctx) const {
    Color c = m_Color * m_Tint;
    c.a *= ctx.alpha;
    return c;
  }

private:
  Color m_Color = Color::White();
  Color m_Tint = Color::White();
  mutable Weak<RectTransform> m_Rect;
};

}  // namespace engine::ui
