#pragma once
// A persona card: her picture in a frame, a name plate and her stars, each in the look of her
// star count, and a lock mark while she is locked.
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/media/Color.h"

namespace engine::ui {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace ZEV {

class CharacteristicStar;
class PersonalityGF;

class GFCharacteristic : public _BaseBehaviour {
public:
  static constexpr float WIDTH = 300;
  static constexpr float HEIGHT = 420;

  // A card named name under parent.
  static GFCharacteristic* Create(engine::Node* parent, std::string name);

  void Init(const PersonalityGF& data);

  engine::Weak<engine::ui::Text> m_CharName;
  engine::Weak<engine::Node> m_Lock;
  engine::Weak<engine::ui::Image> m_PhotoImg;
  engine::Weak<engine::ui::Image> m_NameImg;
  std::vector<engine::Color> m_PhotoFrame;    // one per star count
  std::vector<engine::Color> m_NameFrame;     // one per star count
  std::vector<engine::Color> m_NameMaterial;  // the name's colour, one per star count
  engine::Weak<CharacteristicStar> m_Star;
  engine::Weak<engine::ui::RawImage> m_Img;
  engine::Weak<engine::ui::Button> btn;
};

}  // namespace ZEV
