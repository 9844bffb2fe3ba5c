/*
 * Builds a titled screen with one button, pinned to the top left corner, that raises START_SCREEN;
 * leaving therefore goes through the event controller, and this code needs no pointer to the start
 * screen.
 */
#include "home/ScreenShop.h"

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

ScreenShop* ScreenShop::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenShop>(parent, "ScreenShop", "Shop");
  engine::ui::Button* back = ScreenLayout::AddButton(screen->gameObject(), "BtnBack", "Back", {0, 0}, {220, 120});
  back->GetRectTransform()->SetAnchors({0, 1}, {0, 1});
  back->GetRectTransform()->SetAnchoredPosition({150, -90});
  screen->btnBack = back;
  screen->SetEvent(back, [] { EventController::RaiseEvent(EventList::GamePlay::START_SCREEN); });
  return screen;
}

}  // namespace ZEV
