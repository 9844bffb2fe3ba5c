#pragma once
// The maintenance popup of the start-up gates: one of its backgrounds, chosen at random, and an
// OK button that quits the app.
#include <memory>
#include <vector>

#include "core/BasePopup.h"
#include "engine/media/Sprite.h"

namespace engine::ui {
class Image;
}

namespace ZEV {

class PopupMaintenance : public BasePopup {
public:
  static PopupMaintenance* Create(engine::Node* parent);

  void Show() override;

  std::vector<std::shared_ptr<engine::media::Sprite>> listBackground;
  engine::Weak<engine::ui::Image> imgBackground;
  engine::Weak<engine::ui::Button> btnOk;
};

}  // namespace ZEV
