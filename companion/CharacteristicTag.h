#pragma once
// One tag chip of a persona: a label on a rounded background that grows with it, never narrower
// than CreationRules::TAG_MIN_WIDTH. The size follows the label at the end of the frame the text
// changed in (or the chip became active in), once the label's layout is rebuilt.
#include <string>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ZEV {

class CharacteristicTag : public engine::Behaviour {
public:
  static CharacteristicTag* Create(engine::Node* parent, std::string name);

  // Sets the label; an active chip then resizes at the end of the frame.
  void SetContent(std::string content);
  // Resizes at the end of the frame.
  void ResizeByContent();
  void OnEnable() override;

  engine::Weak<engine::ui::Image> m_Img;
  engine::Weak<engine::ui::Text> m_Content;

private:
  engine::Routine IEResize();
  // The chip's size for the label as it stands.
  void Resize();
};

}  // namespace ZEV
