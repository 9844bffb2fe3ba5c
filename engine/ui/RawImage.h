#pragma once
// A texture drawn over the node's rectangle, sampled over uvRect (fractions of the texture,
// origin bottom-left). Used for pictures that arrive at run time (downloads, photos).
#include <memory>

#include "engine/media/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class RawImage : public Graphic, public ILayoutElement {
public:
  const std::shared_ptr<media::Texture>& GetTexture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<media::Texture> texture);
  void SetNativeSize();

  void AppendDraw(const DrawContext& ctx, DrawList& out) const override;

  float PreferredWidth() const override { return m_Texture ? static_cast<float>(m_Texture->Width()) : 0; }
  float PreferredHeight() const override { return m_Texture ? static_cast<float>(m_Texture->Height()) : 0; }

  Rect uvRect{0, 0, 1, 1};

private:
  std::shared_ptr<media::Texture> m_Texture;
};

}  // namespace engine::ui
