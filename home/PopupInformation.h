#pragma once
// The information popup of the start screen: the terms page (an address of its own) and the
// privacy page of the services configuration.
#include "core/BasePopup.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
}

namespace ZEV {

class PopupInformation : public BasePopup {
public:
  static constexpr const char* TERM_URL = "https://sorrel.example.com/terms-of-service";

  // A hidden popup under parent with "MainPanel/BtnTerm", "BtnPolicy" and "BtnBack".
  static PopupInformation* Create(engine::Node* parent);

  engine::Weak<engine::ui::Button> btnTerm;
  engine::Weak<engine::ui::Button> btnPolicy;
  engine::Weak<engine::ui::Button> btnBack;

protected:
  void Awake() override;
};

}  // namespace ZEV
