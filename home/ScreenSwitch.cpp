/*
 * Rebuilds one screen's hide list from the screens the UI group holds at that moment; nothing is
 * hidden here.
 */
#include "home/ScreenSwitch.h"

#include "core/BasePopup.h"
#include "core/Pool.h"
#include "core/ScreenUI.h"
#include "core/UIGroup.h"

namespace ZEV {

void ScreenSwitch::HideOtherScreensOnShow(ScreenUI& screen) {
  UIGroup* ui = Pool::Get<UIGroup>();
  // Without a UI group the previous list stays as it was.
  if (!ui) return;
  screen.listHideNoEffect.clear();
  for (const auto& weak : ui->ListScreen()) {
    ScreenUI* other = weak.Get();
    if (!other || other == &screen || dynamic_cast<BasePopup*>(other)) continue;
    screen.listHideNoEffect.emplace_back(other);
  }
}

}  // namespace ZEV
