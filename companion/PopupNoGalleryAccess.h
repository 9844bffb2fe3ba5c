#pragma once
// Shown when the player has refused the photo album a second time: the button to the app's
// settings page (the popup stays, for when the player comes back) and "not now".
#include "core/BasePopup.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class PopupNoGalleryAccess : public BasePopup {
public:
  // A hidden popup "PopupNoGalleryAccess" under parent: "MainPanel" with the text,
  // "BtnGoSetting" and "BtnNotNow".
  static PopupNoGalleryAccess* Create(engine::Node* parent);

  engine::Weak<engine::ui::Button> m_BtnGoSetting, m_BtnNotNow;

protected:
  void Start() override;
};

}  // namespace ZEV
