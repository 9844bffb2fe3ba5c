/*
 * Builds a notice with a picture, a message and an OK button, and changes the picture on each
 * Show. Create fills listBackground once and Show draws from it.
 */
#include "home/PopupMaintenance.h"

#include "engine/kernel/Application.h"
#include "engine/kernel/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "home/LoadingArt.h"

namespace ZEV {

PopupMaintenance* PopupMaintenance::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupMaintenance>(parent, "PopupMaintenance", "Maintenance", {900, 900});
  engine::Node* body = popup->mainPanel.Get();
  if (auto* close = popup->btnClose.Get()) close->gameObject()->SetActive(false);
  engine::ui::Image* picture = engine::ui::CreateImage(body, "ImgBackground", ScreenLayout::BACKGROUND);
  picture->GetRectTransform()->SetSizeDelta({700, 360});
  picture->GetRectTransform()->SetAnchoredPosition({0, 90});
  picture->raycastTarget = false;
  popup->imgBackground = picture;
  ScreenLayout::AddLabel(body, "TxtMessage", "We are making things better. Please come back soon.", {0, -170},
                         {760, 140});
  popup->btnOk = ScreenLayout::AddButton(body, "BtnOk", "OK", {0, -330}, {500, 130});
  popup->SetEvent(popup->btnOk.Get(), [] { engine::Application::Quit(); });
  popup->listBackground = LoadingArt::MaintenancePictures();
  return popup;
}

void PopupMaintenance::Show() {
  BasePopup::Show();
  engine::ui::Image* image = imgBackground.Get();
  // The base show has already run, so with no pictures the popup still opens, with the plain image
  // from Create.
  if (!image || listBackground.empty()) return;
  // With three pictures this asks for Range(0, 3) and may only index 0 to 2, so it relies on the
  // upper bound being exclusive.
  image->SetSprite(listBackground[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listBackground.size())))]);
  // Follows SetSprite because the native size comes from the sprite now set.
  image->SetNativeSize();
}

}  // namespace ZEV
