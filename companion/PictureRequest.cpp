/*
 * Takes a picture request from the price check to the result screen. GenerateNewGirlFriend runs
 * the whole chain: CanPay, Remember, Ask, and ShowNewGirlFriendResult once pictures arrive. Ask
 * puts a promise of its own around the backend call, so its callers receive filtered pictures or
 * an empty result. Nothing is stored here: the tap's place goes to Game and the inputs to
 * PlayerSecret.
 */
#include "companion/PictureRequest.h"

#include "backend/NetworkGroup.h"
#include "companion/CreationRules.h"
#include "companion/ResultScreens.h"
#include "companion/ScreenResultMulti.h"
#include "companion/ScreenResultOne.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/PopupLoading.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "core/_BaseBehaviour.h"
#include "data/EconomyCurrency.h"
#include "data/EconomyIAPConfig.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "services/IAdsService.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/CountNoInterGenerate.h"
#include "services/TrackingEvent/CreateNewCharacter.h"
#include "services/TrackingEvent/SeaartECPMTrigger.h"
#include "services/TrackingEvent/WatchFullAds.h"

namespace ZEV {

const EconomyIAPConfig* PictureRequest::PriceEntry(int size) {
  const GameConfig* config = Pool::Get<GameConfig>();
  if (!config || !config->economyDataConfig) return nullptr;
  const EconomyConfig& economy = config->economyDataConfig->config;
  // Sizes above 1 share the two-picture entry. The pointer is borrowed: the economy config keeps
  // ownership, so callers must not delete it.
  return (size > 1 ? economy.generate2PictureCost : economy.generate1PictureCost).get();
}

const EconomyCurrency* PictureRequest::FirstPrice(int size) {
  const EconomyIAPConfig* entry = PriceEntry(size);
  return entry ? entry->FirstPrice() : nullptr;
}

bool PictureRequest::CanPay(int size, bool showUi) {
  const EconomyCurrency* price = FirstPrice(size);
  // Only checks the balance; nothing is deducted here.
  return !price || price->isPlayerEnoughCurrency(showUi);
}

void PictureRequest::Remember(const std::string& prompt, const std::string& style, const std::string& name) {
  PlayerSecret* player = Pool::Get<PlayerSecret>();
  if (!player) return;
  player->lastestPrompt = prompt;
  player->lastestStyle = style;
  player->lastestHername = name;
}

engine::Promise<ListImageInfo> PictureRequest::Ask(int size, const std::string& position, const std::string& prompt,
                                                   const std::string& style, int64_t botId, bool isRegenerate) {
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  // Checked before the popup is shown, so this early rejection leaves no popup waiting for a
  // release.
  if (!network) return engine::Promise<ListImageInfo>::FromRejection("No backend client");
  engine::Weak<PopupLoading> busyRef(ResultScreens::ShowBusy());
  if (ZEV::Game* game = Pool::Get<ZEV::Game>()) game->positionGenImage = position;

  engine::Promise<ListImageInfo> result;
  // The callback's copy of result settles the promise returned below. Done is used because it also
  // sees rejections, which have to release the popup too.
  network->GetListNewImage(size, prompt, style, botId, isRegenerate).Done([result, busyRef](const auto& outcome) {
    // Comes before the branches, so that a rejected, an empty and a successful outcome each
    // release the popup exactly once.
    if (PopupLoading* b = busyRef.Get()) b->CheckHide();
    if (outcome.Rejected()) {
      result.Reject(outcome.reason);
      return;
    }
    if (!outcome.HasValue()) {
      result.ResolveEmpty();  // the pipeline already said why
      return;
    }
    // The list may come out shorter than asked for: with two requested and one usable, the promise
    // resolves with one picture.
    auto usable = CreationRules::UsablePictures(outcome.value->data);
    if (usable.empty()) {
      Toast(NO_RESULT);
      result.ResolveEmpty();
      return;
    }
    result.Resolve(ListImageInfo(std::move(usable)));
  });
  return result;
}

void PictureRequest::ShowNewGirlFriendResult(int size, const ListImageInfo& list) {
  UIGroup* ui = Pool::Get<UIGroup>();
  if (!ui) return;
  bool shown = false;
  // The screen follows the size asked for, not the length of the list. Init has to accept the
  // pictures before the screen is shown; if it returns false, the player stays where they are and
  // no event is sent.
  if (size > 1) {
    if (ScreenResultMulti* screen = ui->ScreenResultMulti(); screen && screen->Init(true, list)) {
      ui->ShowScreen(screen);
      shown = true;
    }
  } else if (ScreenResultOne* screen = ui->ScreenResultOne(); screen && screen->Init(true, list)) {
    ui->ShowScreen(screen);
    shown = true;
  }
  if (!shown) return;
  if (ServicesController* hub = ::Controllers::Get<ServicesController>()) {
    TrackingEvent::CreateNewCharacter created(size > 1 ? 2 : 1);
    hub->PushEvent(created);
  }
  PushSeaartTrigger();
  EventController::RaiseEvent(EventList::GamePlay::UPDATE_CURRENCY);
}

void PictureRequest::OfferInterstitial(bool countNoInterstitial) {
  ServicesController* hub = ::Controllers::Get<ServicesController>();
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (!hub || !game) return;
  if (countNoInterstitial) {
    IAdsService* ads = hub->Ads();
    // Read before the show call below, which may change what is loaded. A missing advert service
    // counts as none loaded, and the interstitial is still requested either way.
    if (!ads || !ads->IsLoaded(AdsEnum::INTERSTITIAL)) {
      TrackingEvent::CountNoInterGenerate evt;
      hub->PushEvent(evt);
    }
  }
  hub->ShowFullAdsWithTime(
      game->timeDelayFullAds, nullptr,
      [] {
        // The hub is looked up again instead of captured, since this can run long after the
        // function has returned.
        if (ServicesController* h = ::Controllers::Get<ServicesController>()) {
          TrackingEvent::WatchFullAds evt("new_girl_friend");
          h->PushEvent(evt);
        }
      },
      "");
}

void PictureRequest::GenerateNewGirlFriend(int size, const std::string& prompt, const std::string& style,
                                           const std::string& name, bool checkPrice, bool countNoInterstitial) {
  // Comes before Remember, so a refused tap leaves the previously remembered inputs in place.
  if (checkPrice && !CanPay(size, true)) return;
  Remember(prompt, style, name);
  Ask(size, size > 1 ? "click_gen2_gf" : "click_gen1_gf", prompt, style, -1, false)
      .Then([size](const std::optional<ListImageInfo>& list) {
        // Empty when the request gave no usable pictures; Ask has dealt with any message by then,
        // so the form simply stays.
        if (list) ShowNewGirlFriendResult(size, *list);
      });
  // Runs as soon as Ask has returned, without waiting for the pictures, so the advert can fill the
  // wait. Requests for two pictures offer none.
  if (size == 1) OfferInterstitial(countNoInterstitial);
}

void PictureRequest::PushSeaartTrigger() {
  ServicesController* hub = ::Controllers::Get<ServicesController>();
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (!hub || !game || !game->IsUseSeaartByECPM()) return;
  TrackingEvent::SeaartECPMTrigger trigger;
  hub->PushEvent(trigger);
}

void PictureRequest::Toast(const std::string& text) {
  // The group can exist without a toast to write to, so both are checked; without them the text is
  // dropped silently.
  if (ZEV::ToastGroup* toasts = Pool::Get<ZEV::ToastGroup>(); toasts && toasts->Notify())
    toasts->Notify()->SetContent(text).Show();
}

}  // namespace ZEV
