#pragma once
// A persona's star row: the first `star` stars lit, all in the look of that star count, the rest
// hidden.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Object.h"
#include "engine/media/Color.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class Image;
}

namespace ZEV {

class CharacteristicStar : public engine::Component {
public:
  static constexpr int STARS = 4;

  // A row of STARS star images named "Star<i>", starSize each, under parent.
  static CharacteristicStar* Create(engine::Node* parent, engine::Vec2 starSize = {44, 44});

  // Lights the first star images (counts beyond the row or the look list are clamped).
  void SetStar(int star);

  std::vector<engine::Weak<engine::ui::Image>> m_ListStar;
  std::vector<engine::Color> m_ListStarSpr;  // the look of the lit stars, one per star count
};

}  // namespace ZEV
