#pragma once
// One emoji button of the reaction bar: the reaction's id and its icon.
#include <cstdint>
#include <memory>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/media/Sprite.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ZEV {

class ReactMessageBtnEmoji : public _BaseBehaviour {
public:
  static constexpr float SIZE = 70;

  // A hidden button under parent named name with its icon.
  static ReactMessageBtnEmoji* Create(engine::Node* parent, std::string name);
  // Stores the id, shows the icon at its own proportions and shows the button.
  void SetupBtn(int32_t reactId, std::shared_ptr<engine::media::Sprite> sprite);

  int32_t id = 0;
  engine::Weak<engine::ui::Button> btn;
  engine::Weak<engine::ui::Image> icon;
};

}  // namespace ZEV
