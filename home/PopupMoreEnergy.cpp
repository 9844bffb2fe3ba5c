#include "home/PopupMoreEnergy.h"

namespace ZEV {

PopupMoreEnergy* PopupMoreEnergy::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupMoreEnergy>(parent, "PopupMoreEnergy", "More energy", {900, 700});
  ScreenLayout::AddLabel(popup->mainPanel.Get(), "TxtMessage", "You are out of energy.", {0, 0}, {760, 200});
  return popup;
}

}  // namespace ZEV
