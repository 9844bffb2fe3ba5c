/*
 * Builds a popup with two page buttons and a back button, then gives each its click. Create stores
 * the buttons in weak members and Awake binds the clicks through them, so a button stored after
 * Awake has run would get no action.
 */
#include "home/PopupInformation.h"

#include "core/ScreenLayout.h"
#include "engine/ui/Button.h"
#include "home/WebLink.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace ZEV {

PopupInformation* PopupInformation::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupInformation>(parent, "PopupInformation", "Information", {900, 720});
  engine::Node* panel = popup->mainPanel.Get();
  const engine::Vec2 row{720, 140};
  popup->btnTerm = ScreenLayout::AddSecondaryButton(panel, "BtnTerm", "Terms of use", {0, 60}, row);
  popup->btnPolicy = ScreenLayout::AddSecondaryButton(panel, "BtnPolicy", "Privacy policy", {0, -120}, row);
  popup->btnBack = popup->CloseButtonAs("BtnBack");
  return popup;
}

void PopupInformation::Awake() {
  BasePopup::Awake();
  engine::Weak<PopupInformation> self(this);
  SetEvent(btnTerm.Get(), [] { WebLink::Open(TERM_URL, "Terms of use"); });
  SetEvent(btnPolicy.Get(), [] {
    // Looked up at the click, so the address is the one configured then; without a hub or a
    // configuration an empty address goes to WebLink::Open.
    ServicesController* hub = ::Controllers::Get<ServicesController>();
    WebLink::Open(hub && hub->config ? hub->config->privacyPolicy : std::string(), "Privacy policy");
  });
  SetEvent(btnBack.Get(), [self] {
    if (PopupInformation* p = self.Get()) p->OnHideClick();
  });
}

}  // namespace ZEV
