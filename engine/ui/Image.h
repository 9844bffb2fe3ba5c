#pragma once
// A sprite (or, without one, a solid colour) over the node's rectangle. Filled images show only
// fillAmount of the sprite, cut horizontally, vertically or as a pie. preserveAspect fits the
// sprite's proportions inside the rectangle. Its preferred size is the sprite's pixel size.
// A corner radius (canvas units) rounds the four corners; the renderer smooths the rounded edge.
// Sliced and pie-filled images keep square corners.
#include <memory>

#include "engine/media/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const std::shared_ptr<media::Sprite>& GetSprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<media::Sprite> sprite);
  float FillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount) { SceneChanges::Set(m_FillAmount, amount < 0 ? 0 : (amount > 1 ? 1 : amount)); }
  // Sizes the node to the sprite's pixel size.
  void SetNativeSize();
  float CornerRadius() const { return m_CornerRadius; }
  void SetCornerRadius(float radius) { SceneChanges::Set(m_CornerRadius, radius > 0 ? radius : 0.0f); }

  void AppendDraw(const DrawContext& ctx, DrawList& out) const override;

  float PreferredWidth() const override { return m_Sprite ? m_Sprite->Width() : 0; }
  float PreferredHeight() const override { return m_Sprite ? m_Sprite->Height() : 0; }
  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

private:
  std::shared_ptr<media::Sprite> m_Sprite;
  float m_FillAmount = 1;
  float m_CornerRadius = 0;
};

}  // namespace engine::ui
