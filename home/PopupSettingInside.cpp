/*
 * Makes the standard settings frame under its own name and fills it with the inherited Layout.
 */
#include "home/PopupSettingInside.h"

namespace ZEV {

PopupSettingInside* PopupSettingInside::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupSettingInside>(parent, "PopupSettingInside", "Settings", SIZE);
  Layout(popup);
  return popup;
}

}  // namespace ZEV
