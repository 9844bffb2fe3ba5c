/*
 * Offers one more gallery slot for a price and passes the purchase on to the gallery screen. A
 * caller hands the price to setValue before showing the popup. A tap on the add button looks the
 * price up again from the current companion's slot count, tests the player's balance and calls
 * UnlockNewSlot, whose callback closes the popup.
 */
#include "companion/PopupGalleryFullSlot.h"

#include "companion/GalleryRules.h"
#include "companion/ScreenGallery.h"
#include "companion/ScreenGalleryV2.h"
#include "core/EconomyDataConfig.h"
#include "core/GameConfig.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/EconomyCurrency.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/PanelCostView.h"

namespace ZEV {

PopupGalleryFullSlot* PopupGalleryFullSlot::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupGalleryFullSlot>(parent, "PopupGalleryFullSlot", "Gallery full", {900, 900});
  engine::Node* body = popup->mainPanel.Get();
  ScreenLayout::AddLabel(body, "Text", "Her gallery has no free slot for a new look. Add one more slot?", {0, 170},
                         {760, 220});
  popup->costAddSlot = PanelCostView::Create(body, "CostAddSlot", {300, 90});
  popup->costAddSlot->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, 20});
  popup->btnAddSlot = ScreenLayout::AddButton(body, "BtnAddSlot", "Add a slot", {0, -130}, {600, 140});
  popup->btnBack = ScreenLayout::AddSecondaryButton(body, "BtnBack", "Open the gallery", {0, -300}, {600, 130});
  popup->btnBack2 = popup->CloseButtonAs("BtnBack2");
  return popup;
}

void PopupGalleryFullSlot::Start() {
  // The handlers hold the popup weakly and test it on each tap, so none of them acts on a popup
  // that is already gone.
  engine::Weak<PopupGalleryFullSlot> self(this);
  SetEvent(btnBack2.Get(), [self] {
    if (PopupGalleryFullSlot* popup = self.Get()) popup->OnHideClick();
  });
  SetEvent(btnBack.Get(), [self] {
    PopupGalleryFullSlot* popup = self.Get();
    UIGroup* ui = popup ? popup->UI() : nullptr;
    if (ui) ui->ShowScreen(ui->ScreenGallery());
  });
  SetEvent(btnAddSlot.Get(), [self] {
    if (PopupGalleryFullSlot* popup = self.Get()) popup->OnAddSlotClickEvent();
  });
}

// Changes the display only: the amount shown here plays no part in the purchase, which reads its
// own price from the config.
void PopupGalleryFullSlot::setValue(const EconomyCurrency& economyCurrency) {
  if (PanelCostView* cost = costAddSlot.Get()) cost->SetValue(economyCurrency);
}

void PopupGalleryFullSlot::OnAddSlotClickEvent() {
  PlayerSecret* player = PlayerData();
  const GameConfig* config = Config();
  const EconomyDataConfig* economy = config ? config->economyDataConfig.get() : nullptr;
  if (!player || !player->curGF) return;
  // The price is looked up by the slots she has now, so with 10 slots the entry asked for is
  // GalleryCost(10).
  const EconomyIAPConfig* entry = economy ? economy->GalleryCost(player->curGF->GetSlotGallery()) : nullptr;
  const EconomyCurrency* price = entry ? entry->FirstPrice() : nullptr;
  // No config, no entry and an entry without a price all end here with the same toast.
  if (!price) {
    if (ZEV::ToastGroup* toasts = ToastGroup(); toasts && toasts->Notify())
      toasts->Notify()->SetContent(GalleryRules::NO_MORE_SLOTS).Show();
    return;
  }
  if (!price->isPlayerEnoughCurrency(true)) return;
  UIGroup* ui = UI();
  ScreenGallery* gallery = ui ? ui->ScreenGallery() : nullptr;
  // The gallery screen does the buying, so without it the tap ends in a log line and the popup
  // stays open.
  if (!gallery) {
    engine::Log::Warning("PopupGalleryFullSlot: no gallery screen to buy the slot");
    return;
  }
  engine::Weak<PopupGalleryFullSlot> self(this);
  gallery->UnlockNewSlot([self] {
    if (PopupGalleryFullSlot* popup = self.Get()) popup->OnHideClick();
  });
}

}  // namespace ZEV
