#pragma once
// The terms popup of the loading screen, shown on every start until the player accepts: accept
// records the acceptance and closes it; the link opens the terms page in the browser.
#include "core/BasePopup.h"

namespace ZEV {

class PopupTerms : public BasePopup {
public:
  static PopupTerms* Create(engine::Node* parent);

  // Sets isAcceptTerms, raises "SAVE_DATA" and hides the popup.
  void OnAccept();
  // Opens GameConfig::TERM_URL through the safe opener.
  void OnOpenLink();

  engine::Weak<engine::ui::Button> btnAccept;
  engine::Weak<engine::ui::Button> btnOpenLink;
};

}  // namespace ZEV
