/*
 * Lays out two energy offers and keeps them in step with the backend's terms. Show asks for the
 * terms, ApplyTerms turns the answer into labels, button state and the fields m_refillReq,
 * m_canRefillByGold and m_resetTime, and Update counts down and asks again. Both offers end in
 * Refill, which reaches OnRefilled only with a result. The click handlers and the report read
 * those fields, so they work from the terms applied last.
 */
#include "home/PopupMoreEnergy.h"

#include <memory>
#include <string>

#include "backend/RefillRequiresResponse.h"
#include "backend/ZarvoGirlFriendController.h"
#include "core/EconomyDataConfig.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/PopupLoading.h"
#include "core/TextFormat.h"
#include "core/UIGroup.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/PanelCostView.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/AddMoreEnergy.h"

namespace ZEV {

namespace {

constexpr engine::Vec2 SIZE{940, 1000};
constexpr engine::Vec2 CARD{400, 600};
constexpr float CARD_Y = 10;

// One offer's card behind its button: a caption, the energy icon and the energy gained.
engine::ui::Text* AddCard(engine::Node* panel, const char* name, float x, const char* caption) {
  engine::ui::Image* card = engine::ui::CreateImage(panel, name, ScreenLayout::SOFT);
  card->GetRectTransform()->SetSizeDelta(CARD);
  card->GetRectTransform()->SetAnchoredPosition({x, CARD_Y});
  card->SetCornerRadius(ScreenLayout::CORNER_RADIUS);
  // The card is only a backdrop and takes no pointer input.
  card->raycastTarget = false;
  engine::ui::Text* title = ScreenLayout::AddLabel(card->GetNode(), "TxtCaption", caption, {0, 230}, {360, 70},
                                                   ScreenLayout::SMALL_FONT);
  title->SetColor(ScreenLayout::MUTED);
  ScreenLayout::AddIcon(card->GetNode(), "Icon", ScreenLayout::Icon::Energy, {0, 90}, {170, 170});
  engine::ui::Text* gain = ScreenLayout::AddLabel(card->GetNode(), "TxtValue", "+0", {0, -55}, {360, 90},
                                                  ScreenLayout::TITLE_FONT);
  gain->SetFontStyle(engine::media::FontStyle::Bold);
  // Only the gain label is handed back, since ApplyTerms rewrites it; "+0" stands until then.
  return gain;
}

}  // namespace

PopupMoreEnergy* PopupMoreEnergy::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupMoreEnergy>(parent, "PopupMoreEnergy", "More energy", SIZE);
  engine::Node* panel = popup->mainPanel.Get();
  // Half a card plus half the spacing on each side of the centre leaves exactly SPACING between
  // the two cards.
  const float left = -(CARD.x * 0.5f + ScreenLayout::SPACING * 0.5f), right = -left;
  popup->txtRefillRewardValue = AddCard(panel, "CardAds", left, "Watch an advert");
  popup->txtRefillByGoldValue = AddCard(panel, "CardGold", right, "Exchange gold");

  const engine::Vec2 button{340, 130};
  // Puts the button 30 above the card's lower edge: 10 - 300 + 65 + 30 = -195. The card ends at
  // -290 and the button, 130 high, at -260.
  const float buttonY = CARD_Y - CARD.y * 0.5f + button.y * 0.5f + 30;
  // The button has no caption of its own: TxtShowAds and TxtRefillCountdown lie over it at the
  // same place, and ApplyTerms shows one or the other.
  engine::ui::Button* ads = ScreenLayout::AddButton(panel, "BtnBuyByAds", "", {left, buttonY}, button);
  popup->btnBuyByAds = ads;
  popup->txtShowAds = ScreenLayout::AddLabel(panel, "TxtShowAds", "Watch", {left, buttonY}, button);
  popup->txtShowAds->SetColor(ScreenLayout::PANEL);
  popup->txtShowAds->SetFontStyle(engine::media::FontStyle::Bold);
  popup->txtRefillCountdown = ScreenLayout::AddLabel(panel, "TxtRefillCountdown", "", {left, buttonY}, button,
                                                     ScreenLayout::SMALL_FONT);
  popup->txtRefillCountdown->SetColor(ScreenLayout::PANEL);
  popup->txtRefillCountdown->GetNode()->SetActive(false);

  popup->btnBuyByGold = ScreenLayout::AddButton(panel, "BtnBuyByGold", "", {right, buttonY}, button);
  // The price view takes the place of a caption on the gold button, at nine tenths of its size:
  // 306 by 117.
  PanelCostView* cost = PanelCostView::Create(panel, "CostMoreEnergy", button * 0.9f);
  cost->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({right, buttonY});
  popup->costMoreEnergy = cost;
  // This is the price view's own number label, kept here so that ApplyTerms can tint it without
  // going through the view.
  popup->txtCostMoreEnergy = cost->m_txtCurrencyNumber;
  popup->colorNormal = ScreenLayout::PANEL;
  popup->colorNotEnough = {1.0f, 0.78f, 0.74f, 1};
  if (engine::ui::Text* label = cost->m_txtCurrencyNumber.Get()) label->SetColor(popup->colorNormal);

  // At -500 + 70 = -430 the line sits 70 above the popup's lower edge, clear of the cards, which
  // end at -290.
  popup->txtRefillEnergyCountdown = ScreenLayout::AddLabel(panel, "TxtRefillEnergyCountdown", "",
                                                           {0, -SIZE.y * 0.5f + 70}, {800, 70}, ScreenLayout::SMALL_FONT);
  popup->txtRefillEnergyCountdown->SetColor(ScreenLayout::MUTED);

  popup->btnBack2 = popup->CloseButtonAs("BtnBack2");
  return popup;
}

void PopupMoreEnergy::Awake() {
  BasePopup::Awake();
  // The handlers hold a weak handle, so a click that comes after the popup is gone does nothing.
  engine::Weak<PopupMoreEnergy> self(this);
  SetEvent(btnBack2.Get(), [self] {
    if (PopupMoreEnergy* p = self.Get()) p->OnHideClick();
  });
  SetEvent(btnBuyByAds.Get(), [self] {
    if (PopupMoreEnergy* p = self.Get()) p->OnClickBuyByAds();
  });
  SetEvent(btnBuyByGold.Get(), [self] {
    if (PopupMoreEnergy* p = self.Get()) p->OnRefillByGold();
  });
}

void PopupMoreEnergy::Show() {
  BasePopup::Show();
  // Hides a countdown left from an earlier opening. Update counts only while this label is active,
  // so the old m_resetTime stays unused until new terms arrive.
  SetActive(txtRefillCountdown.Get(), false);
  UpdateDatFromServer();
}

void PopupMoreEnergy::ShowBusy() {
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  if (popups) popups->ShowPopup(popups->PopupLoading());
}

// The counterpart of ShowBusy: each ShowBusy needs one ReleaseBusy, on failure as well as on
// success, or the busy popup stays counted.
void PopupMoreEnergy::ReleaseBusy() {
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  if (ZEV::PopupLoading* loading = popups ? popups->PopupLoading() : nullptr) loading->CheckHide();
}

void PopupMoreEnergy::UpdateDatFromServer() {
  ZarvoGirlFriendController* network = Network();
  if (m_IsQuerying) return;  // the answer on its way decides; asking again would only repeat it
  if (!network) {
    engine::Log::Warning("PopupMoreEnergy: no backend to ask for the refill terms");
    return;
  }
  // Set before the request goes out: if the promise settled at once, setting it afterwards would
  // leave it true and block every later question.
  m_IsQuerying = true;
  ShowBusy();
  engine::Weak<PopupMoreEnergy> self(this);
  network->RefillRequired().Done([self](const engine::Outcome<RefillRequiresResponse>& outcome) {
    PopupMoreEnergy* popup = self.Get();
    if (!popup) return;
    // Cleared for a failed answer too, so that the popup can ask again.
    popup->m_IsQuerying = false;
    popup->ReleaseBusy();
    // After a failure the labels, the price and the button state stay as the last terms left them.
    if (outcome.HasValue()) popup->ApplyTerms(*outcome.value);
  });
}

// Takes the energy gained from the local economy configuration, and the price and the waiting time
// from the answer. The gains are written first, so they appear even when the answer carries no
// data; without a configuration both read "+0".
void PopupMoreEnergy::ApplyTerms(const RefillRequiresResponse& answer) {
  const GameConfig* config = Config();
  const EconomyConfig* economy = config && config->economyDataConfig ? &config->economyDataConfig->config : nullptr;
  if (engine::ui::Text* reward = txtRefillRewardValue.Get())
    reward->SetText("+" + std::to_string(economy ? economy->energeRefillPerRewardAds : 0));
  if (engine::ui::Text* gold = txtRefillByGoldValue.Get()) {
    const EconomyCurrency* first = economy && economy->energyRefillConfig ? economy->energyRefillConfig->FirstPrice() : nullptr;
    gold->SetText("+" + TextFormat::General(first ? first->value : 0));
  }
  if (!answer.data) {
    engine::Log::Warning("PopupMoreEnergy: the refill terms came without data");
    return;
  }
  const RefillRequiresData& data = *answer.data;
  m_refillReq = data.valueRequired;
  if (PanelCostView* cost = costMoreEnergy.Get()) cost->SetValue(data.currencySourceCode, data.valueRequired);
  PlayerSecret* player = PlayerData();
  // An exact balance is enough: a price of 100 can be paid with 100, not with 99. Without a player
  // record the offer counts as unaffordable.
  m_canRefillByGold = player && player->GetCurrency(data.currencySourceCode) >= static_cast<float>(m_refillReq);
  // Too small a balance only tints the price. The gold button stays clickable, because its click
  // is what brings up the not-enough reaction.
  if (engine::ui::Text* price = txtCostMoreEnergy.Get()) price->SetColor(m_canRefillByGold ? colorNormal : colorNotEnough);

  // A countdown of 0 or less, or none, means the advert refill is there now.
  const std::optional<double> wait = TextFormat::ParseDecimal(data.refillByRewardSecondCountDown);
  const bool isCoolingDown = wait && *wait > 0;
  SetActive(txtRefillCountdown.Get(), isCoolingDown);
  SetActive(txtShowAds.Get(), !isCoolingDown);
  // A wait of "90" starts the count at 90, swaps "Watch" for the countdown and turns the button
  // off. With no wait the old value may stay, since Update reads it only while the countdown
  // shows.
  if (isCoolingDown) m_resetTime = static_cast<float>(*wait);
  if (engine::ui::Button* ads = btnBuyByAds.Get()) ads->SetInteractable(!isCoolingDown);
}

// The label's own active flag is the record of a running countdown, so what the player sees and
// what Update counts can't drift apart.
bool PopupMoreEnergy::IsCountdownShown() const {
  const engine::ui::Text* countdown = txtRefillCountdown.Get();
  return countdown && countdown->GetNode()->ActiveSelf();
}

void PopupMoreEnergy::Update() {
  if (!IsShow()) return;  // closing (its hide animation included) stops the countdowns
  if (engine::ui::Text* energy = txtRefillEnergyCountdown.Get()) {
    const ZarvoGirlFriendController* network = Network();
    // Without a backend client -1 stands for no time to show and empties the line; 0 is still
    // shown as a time.
    const float next = network ? network->EnergyNextTimeFill() : -1;
    energy->SetText(next >= 0 ? "Next: " + TextFormat::HoursMinutesSeconds(next) : "");
  }
  if (!IsCountdownShown()) return;
  txtRefillCountdown->SetText("Next:\n" + TextFormat::HoursMinutesSeconds(m_resetTime));
  m_resetTime -= engine::Time::deltaTime();
  // With 0.01 s left, a frame of 0.016 s gives -0.006 and asks for new terms. While that question
  // is open, later frames come here again and are turned away by m_IsQuerying.
  if (m_resetTime < 0) UpdateDatFromServer();
}

void PopupMoreEnergy::OnClickBuyByAds() {
  ServicesController* hub = Services();
  if (!hub) {
    engine::Log::Warning("PopupMoreEnergy: no services hub to show the advert");
    return;
  }
  // Watched to the end: the refill; skipped, failed or not ready: nothing.
  engine::Weak<PopupMoreEnergy> self(this);
  hub->ShowRewardAds(
      [self] {
        if (PopupMoreEnergy* popup = self.Get()) popup->OnRefillByAds();
      },
      nullptr, true, nullptr);
}

void PopupMoreEnergy::OnRefillByAds() {
  if (ZarvoGirlFriendController* network = Network()) Refill(network->RefillByRWA(), RefillKind::Ads);
}

void PopupMoreEnergy::OnRefillByGold() {
  // The flag comes from the last ApplyTerms and starts out false, so a click before the first
  // terms also ends here, without a backend call.
  if (!m_canRefillByGold) {
    if (UIGroup* ui = UI()) ui->ShowNotEnoughCurrency(PlayerSecret::CurrencyType::gold);
    return;
  }
  if (ZarvoGirlFriendController* network = Network()) Refill(network->RefillByCurrency(), RefillKind::Gold);
}

// The result type is left open so that both refill calls can share these steps; only whether there
// is a result is looked at, never its content. Both uses are in this source file, so the
// definition needn't be in the header.
template <typename T>
void PopupMoreEnergy::Refill(engine::Promise<T> call, RefillKind kind) {
  ShowBusy();
  engine::Weak<PopupMoreEnergy> self(this);
  call.Done([self, kind](const engine::Outcome<T>& outcome) {
    PopupMoreEnergy* popup = self.Get();
    if (!popup) return;
    popup->ReleaseBusy();
    // Refused (toasted by the client) or answered without a result (also already shown): the
    // popup stays as it is. Only an answer counts as a refill.
    if (outcome.HasValue()) popup->OnRefilled(kind);
  });
}

void PopupMoreEnergy::OnRefilled(RefillKind kind) {
  EventController::RaiseEvent(EventList::GamePlay::UPDATE_CURRENCY, EventParam(this, std::make_shared<bool>(true)));
  TrackingEvent::AddMoreEnergy refill;
  refill.type = kind == RefillKind::Ads ? "RA" : "Gold";
  // The spend is the price from the terms applied last: at a price of 50 a gold refill reports 50,
  // an advert refill 0.
  refill.spend = kind == RefillKind::Ads ? 0 : m_refillReq;
  if (ServicesController* hub = Services()) hub->PushEvent(refill);
  OnHideClick();
}

}  // namespace ZEV
