/*
 * Takes a prompt, checks gallery room and price, requests one or two pictures and opens the
 * matching result screen. Both generate buttons run through Generate, which relies on
 * CheckFillData for the prompt and the free slots before it touches any player or game state. The
 * answer arrives later through a weak reference and goes to ShowResult. Show refreshes title,
 * counter and prices each time the popup opens, while the prompt text is kept in the input field.
 */
#include "companion/PopupNewLook.h"

#include <optional>

#include "backend/NetworkGroup.h"
#include "companion/CreationRules.h"
#include "companion/GalleryRules.h"
#include "companion/PopupGalleryFullSlot.h"
#include "companion/ResultScreens.h"
#include "companion/ScreenResultMulti.h"
#include "companion/ScreenResultOne.h"
#include "core/Controllers.h"
#include "core/EconomyDataConfig.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/PanelCostView.h"
#include "services/IAdsService.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickRandomPrompts.h"
#include "services/TrackingEvent/CountNoInterGenerate.h"
#include "services/TrackingEvent/NewLook.h"
#include "services/TrackingEvent/SeaartECPMTrigger.h"
#include "services/TrackingEvent/WatchFullAds.h"

namespace ZEV {

namespace {

constexpr const char* FILL_ALL = "Please fill all information!";
constexpr const char* POSITION_ONE = "click_gen1_new_gf";
constexpr const char* POSITION_TWO = "click_gen2_new_gf";
constexpr const char* INTER_POSITION = "new_look_generate_one";

void Toast(const std::string& text) {
  if (ZEV::ToastGroup* toasts = Pool::Get<ZEV::ToastGroup>(); toasts && toasts->Notify())
    toasts->Notify()->SetContent(text).Show();
}

// The result screen hides this popup as it shows (the designer's hide list of the screen).
void HideWith(ScreenUI& result, ScreenUI& popup) {
  // The popup is added once per screen. Without this test each new look would append another entry
  // for the same popup to the list.
  for (const auto& weak : result.listHideHaveEffect)
    if (weak.Get() == &popup) return;
  result.listHideHaveEffect.emplace_back(&popup);
}

}  // namespace

PopupNewLook* PopupNewLook::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupNewLook>(parent, "PopupNewLook", "Add a New Look", {980, 1300});
  engine::Node* body = popup->mainPanel.Get();
  if (engine::Node* title = body->Find("Title")) popup->titeTxt = title->GetComponent<engine::ui::Text>();
  engine::ui::InputField* prompt =
      ScreenLayout::AddInputField(body, "InputPrompt", "Describe her new look", {0, 240}, {860, 420});
  prompt->lineType = engine::ui::InputField::LineType::MultiLineNewline;
  prompt->characterLimit = static_cast<int>(CreationRules::MAX_PROMPT);
  if (engine::ui::Text* text = prompt->TextComponent()) text->SetAlignment(engine::ui::TextAnchor::UpperLeft);
  popup->PromtIF = prompt;
  // The counter starts with the text for an empty prompt, so it is right before the first edit.
  popup->countTxt = ScreenLayout::AddLabel(body, "CountTxt", CreationRules::PromptCounter(""), {300, -5}, {260, 60},
                                           ScreenLayout::SMALL_FONT);
  popup->btnRnd = ScreenLayout::AddSecondaryButton(body, "BtnRnd", "Random prompt", {-230, -5}, {380, 90});
  popup->btnGenOne = ScreenLayout::AddButton(body, "BtnGenOne", "Generate one", {0, -170}, {700, 140});
  popup->cost1Img = PanelCostView::Create(body, "Cost1", {260, 70}, ScreenLayout::SMALL_FONT);
  popup->cost1Img->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -265});
  popup->btnGenMulti = ScreenLayout::AddButton(body, "BtnGenMulti", "Generate two", {0, -380}, {700, 140});
  popup->cost2Img = PanelCostView::Create(body, "Cost2", {260, 70}, ScreenLayout::SMALL_FONT);
  popup->cost2Img->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -475});
  popup->btnClose2 = ScreenLayout::AddSecondaryButton(body, "BtnClose2", "Not now", {0, -570}, {400, 90});
  return popup;
}

void PopupNewLook::Start() {
  engine::Weak<PopupNewLook> self(this);
  // The helper itself runs only inside Start, so it may use this directly. The handler it installs
  // keeps just the weak reference and the method pointer, and does nothing once the popup is gone.
  auto bind = [this, self](const engine::Weak<engine::ui::Button>& button, void (PopupNewLook::*action)()) {
    SetEvent(button.Get(), [self, action] {
      if (PopupNewLook* popup = self.Get()) (popup->*action)();
    });
  };
  bind(btnClose2, &PopupNewLook::OnHideClick);
  bind(btnGenOne, &PopupNewLook::GenerateOneImage);
  bind(btnGenMulti, &PopupNewLook::GenerateMultiImage);
  bind(btnRnd, &PopupNewLook::RandomPrompt);
  if (engine::ui::InputField* prompt = PromtIF.Get())
    prompt->onValueChanged.AddListener([self](const std::string& text) {
      if (PopupNewLook* popup = self.Get()) popup->OnPromptChanged(text);
    });
}

// Runs on every edit and also from Show. It trims the text, writes it back only when something was
// cut, and counts the trimmed text, so field and counter agree.
void PopupNewLook::OnPromptChanged(const std::string& text) {
  std::string cut = CreationRules::CutPrompt(text);
  // Written back without notification, as a notifying write would call this listener again from
  // within itself.
  if (cut.size() != text.size())
    if (engine::ui::InputField* prompt = PromtIF.Get()) prompt->SetTextWithoutNotify(cut);
  if (engine::ui::Text* counter = countTxt.Get()) counter->SetText(CreationRules::PromptCounter(cut));
}

void PopupNewLook::Show() {
  _BasePopup::Show();
  PlayerSecret* player = PlayerData();
  // Without a current companion the title keeps its previous text.
  if (engine::ui::Text* title = titeTxt.Get(); title && player && player->curGF)
    title->SetText(GalleryRules::NewLookTitle(player->curGF->firstName));
  if (engine::ui::InputField* prompt = PromtIF.Get()) {
    if (auto* rect = prompt->GetNode()->GetComponent<engine::ui::RectTransform>()) rect->MarkLayoutDirty();
    // The field can still hold the prompt of an earlier visit, so limit and counter are applied to
    // it again here.
    OnPromptChanged(prompt->GetText());
  }
  const GameConfig* config = Config();
  const EconomyDataConfig* economy = config ? config->economyDataConfig.get() : nullptr;
  // Without the economy config the price views keep what they showed before.
  if (!economy) return;
  if (PanelCostView* cost = cost1Img.Get()) cost->SetValue(economy->config.generate1PictureCost.get());
  if (PanelCostView* cost = cost2Img.Get()) cost->SetValue(economy->config.generate2PictureCost.get());
}

// Tests the prompt first, so a blank one gives the fill-in toast and never opens the gallery-full
// popup.
bool PopupNewLook::CheckFillData(int genNumber) {
  engine::ui::InputField* prompt = PromtIF.Get();
  if (!prompt || CreationRules::IsBlank(prompt->GetText())) {
    Toast(FILL_ALL);
    return false;
  }
  const ZEV::Game* game = Game();
  const bool replacing = game && !game->currentPhotoEditing().empty();
  // A replaced picture gives up its own slot. While a photo is being edited, generating one asks
  // for 0 new slots and generating two asks for 1.
  return CheckGallerySlot(replacing ? genNumber - 1 : genNumber);
}

// Returns true when the request may go on. A false result has already been dealt with by a toast
// or the gallery-full popup, except when there is no player or companion, or no popup to show, so
// callers just stop.
bool PopupNewLook::CheckGallerySlot(int needed) {
  PlayerSecret* player = PlayerData();
  if (!player || !player->curGF) return false;
  GirlFriend& girlFriend = *player->curGF;
  const int count = girlFriend.CountImages();
  const int slots = girlFriend.GetSlotGallery();
  engine::Log::Info(std::to_string(count) + "/" + std::to_string(slots));
  const GameConfig* config = Config();
  const EconomyDataConfig* economy = config ? config->economyDataConfig.get() : nullptr;
  // The next slot's entry is looked up only when the new pictures pass the slots she has. With 9
  // pictures, 10 slots and 1 needed, 9 + 1 - 1 = 9 is below 10 and next stays null; with 2 needed,
  // 10 is not below 10 and GalleryCost(10) is asked.
  const EconomyIAPConfig* next = count + needed - 1 < slots || !economy ? nullptr : economy->GalleryCost(slots);
  const GalleryRules::SlotCheck check = GalleryRules::CheckSlot(count, slots, needed, next);
  if (check == GalleryRules::SlotCheck::Fits) {
    engine::Log::Info("Old Slot ,GO");
    return true;
  }
  if (check == GalleryRules::SlotCheck::NoMoreSlots) {
    Toast(GalleryRules::NO_MORE_SLOTS);
    return false;
  }
  // From here on next and its first price are used without a test. CheckSlot therefore has to
  // answer Fits or NoMoreSlots whenever either of them is absent.
  const EconomyCurrency& price = *next->FirstPrice();
  engine::Log::Info("NEW Slot ,CHECK " + std::to_string(static_cast<int>(price.value)));
  // A free next slot lets the request through without the popup; this method does not add the slot
  // itself.
  if (check == GalleryRules::SlotCheck::FreeNextSlot) return true;
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  PopupGalleryFullSlot* full = popups ? popups->PopupGalleryFullSlot() : nullptr;
  if (full) {
    // The price is set before the popup is shown, so it does not open with an earlier amount.
    full->setValue(price);
    popups->ShowPopup(full);
  } else {
    engine::Log::Warning("PopupNewLook: no gallery-full popup to offer the next slot");
  }
  return false;
}

void PopupNewLook::GenerateOneImage() { Generate(1); }

void PopupNewLook::GenerateMultiImage() { Generate(2); }

// Leaves without a request when any check fails. The order matters: prompt and slots come first,
// then the objects needed, then price and balance, and only after that are the player's latest
// values written and the request sent.
void PopupNewLook::Generate(int count) {
  if (!CheckFillData(count)) return;
  PlayerSecret* player = PlayerData();
  ZEV::Game* game = Game();
  const GameConfig* config = Config();
  const EconomyDataConfig* economy = config ? config->economyDataConfig.get() : nullptr;
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!player || !player->curGF || !game || !economy || !network) return;
  const auto& entry = count == 1 ? economy->config.generate1PictureCost : economy->config.generate2PictureCost;
  const EconomyCurrency* price = entry ? entry->FirstPrice() : nullptr;
  if (!price) {
    engine::Log::Warning("PopupNewLook: no price for a new look");
    return;
  }
  // A player who cannot pay stops here, before the latest prompt, style and name are overwritten.
  if (!price->isPlayerEnoughCurrency(true)) return;
  // The field needs no test of its own, since CheckFillData has returned false if it was gone.
  const std::string prompt = PromtIF->GetText();
  player->lastestPrompt = prompt;
  player->lastestStyle = player->curGF->style;
  player->lastestHername = player->curGF->firstName;

  // Remembers whether the loading popup was really shown, so that the end of the request releases
  // it only in that case.
  const bool busy = ResultScreens::ShowBusy() != nullptr;
  game->positionGenImage = count == 1 ? POSITION_ONE : POSITION_TWO;
  engine::Weak<PopupNewLook> self(this);
  // Her style and id are read now, so a change of companion while the request runs does not alter
  // it. If the popup is gone or the answer is empty, no result opens; the loading popup is
  // released in Finally, so a failed request clears it too.
  network->GetListNewImage(count, prompt, player->lastestStyle, player->curGF->id, false)
      .Then([self, count](const std::optional<ListImageInfo>& list) {
        PopupNewLook* popup = self.Get();
        if (popup && list) popup->ShowResult(count, *list);
      })
      .Catch([](const std::string& reason) { engine::Log::Warning("PopupNewLook: no new look: " + reason); })
      .Finally([busy] {
        if (busy) ResultScreens::ReleaseBusy();
      });
  // Only the one-picture path goes on to the full-screen ad; it does so after the request has been
  // started.
  if (count != 1) return;
  ServicesController* hub = Services();
  if (!hub) return;
  IAdsService* ads = hub->Ads();
  // Counts the case where no interstitial is ready. This is tracking only, and the show call below
  // is made either way.
  if (!ads || !ads->IsLoaded(AdsEnum::INTERSTITIAL)) {
    TrackingEvent::CountNoInterGenerate event;
    hub->PushEvent(event);
  }
  hub->ShowFullAdsWithTime(game->timeDelayFullAds, nullptr, [] {
    // The controller is looked up again because this callback can run after the method has
    // returned.
    if (ServicesController* h = ::Controllers::Get<ServicesController>()) {
      TrackingEvent::WatchFullAds event(INTER_POSITION);
      h->PushEvent(event);
    }
  }, "");
}

// Opens the screen for the count only if its Init accepts the list. A refusal leaves this popup as
// it is and sends no tracking event.
void PopupNewLook::ShowResult(int count, const ListImageInfo& list) {
  UIGroup* ui = UI();
  if (!ui) return;
  ScreenUI* result = nullptr;
  if (count == 1) {
    ScreenResultOne* one = ui->ScreenResultOne();
    if (one && one->Init(false, list)) result = one;
  } else {
    ScreenResultMulti* multi = ui->ScreenResultMulti();
    if (multi && multi->Init(false, list)) result = multi;
  }
  if (!result) {
    engine::Log::Warning("PopupNewLook: the result screen took no picture");
    return;
  }
  // The popup has to be on the hide list before ShowScreen, or this first showing would not hide
  // it.
  HideWith(*result, *this);
  ui->ShowScreen(result);
  if (ServicesController* hub = Services()) {
    TrackingEvent::NewLook event(count);
    hub->PushEvent(event);
    if (const ZEV::Game* game = Game(); game && game->IsUseSeaartByECPM()) {
      TrackingEvent::SeaartECPMTrigger trigger;
      hub->PushEvent(trigger);
    }
  }
  // Raised whether or not there is a services controller, so listeners for the currency do not
  // depend on tracking.
  EventController::RaiseEvent(EventList::GamePlay::UPDATE_CURRENCY);
}

void PopupNewLook::RandomPrompt() {
  engine::Log::Warning("RANDOM PROMT");
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!network) return;
  engine::Weak<PopupNewLook> self(this);
  // An answer without a suggestion leaves the prompt as typed. With one, its text replaces the
  // whole prompt and its key goes into the tracking event.
  network->GetPrompt().Then([self](const std::optional<PromptResponse::M_Data>& suggestion) {
    PopupNewLook* popup = self.Get();
    if (!popup || !suggestion) return;
    if (engine::ui::InputField* prompt = popup->PromtIF.Get()) prompt->SetText(suggestion->stringValue);
    if (ServicesController* hub = popup->Services()) {
      TrackingEvent::ClickRandomPrompts event(suggestion->key);
      hub->PushEvent(event);
    }
  });
}

}  // namespace ZEV
