/*
 * Builds a fixed row of star images and redraws it for a given count. Create fills the image list
 * and the colour list; SetStar asks CreationRules how many images to light and which colour they
 * share, then updates every image, so an earlier count leaves nothing behind.
 */
#include "companion/CharacteristicStar.h"

#include <string>

#include "companion/CreationRules.h"
#include "core/ScreenLayout.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

CharacteristicStar* CharacteristicStar::Create(engine::Node* parent, engine::Vec2 starSize) {
  engine::ui::RectTransform* rect = engine::ui::CreateNode(parent, "Star");
  // For 44-unit stars this is 52 * 4 = 208, while four stars and three gaps need 200; the spare 8
  // stays on the right.
  rect->SetSizeDelta({(starSize.x + 8) * STARS, starSize.y});
  auto* row = rect->GetNode()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->childAlignment = engine::ui::TextAnchor::MiddleLeft;
  auto* stars = rect->GetNode()->AddComponent<CharacteristicStar>();
  for (int i = 0; i < STARS; ++i) {
    engine::ui::Image* star = ScreenLayout::AddIcon(rect->GetNode(), "Star" + std::to_string(i),
                                                    ScreenLayout::Icon::Star, {0, 0}, starSize, ScreenLayout::GOLD);
    auto* element = star->GetNode()->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredWidth(starSize.x);
    element->SetPreferredHeight(starSize.y);
    stars->m_ListStar.emplace_back(star);
  }
  // One star is plain, four shine.
  stars->m_ListStarSpr = {ScreenLayout::MUTED, ScreenLayout::ACCENT, ScreenLayout::GOLD, ScreenLayout::DANGER};
  return stars;
}

// A count of 3 lights three stars in the third colour, 0 hides them all, and 6 is treated as 4.
void CharacteristicStar::SetStar(int star) {
  const int lit = CreationRules::LitStars(star, m_ListStar.size());
  const int look = CreationRules::StarIndex(star, m_ListStarSpr.size());
  for (size_t i = 0; i < m_ListStar.size(); ++i) {
    engine::ui::Image* image = m_ListStar[i].Get();
    if (!image) continue;
    const bool shown = static_cast<int>(i) < lit;
    image->GetNode()->SetActive(shown);
    // An empty colour list gives -1, which must not reach the cast; the stars then keep their
    // colour.
    if (shown && look >= 0) image->SetColor(m_ListStarSpr[static_cast<size_t>(look)]);
  }
}

}  // namespace ZEV
