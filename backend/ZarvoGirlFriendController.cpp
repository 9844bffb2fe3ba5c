/*
 * Keeps the client's copy of the wallet current and sends the paid actions. Login and currency
 * events start a fetch, whose answer is written to the player record before the caller's promise
 * settles. Between fetches the frame update advances a local copy of the energy entry, and the
 * next answer with usable energy overwrites it. Prices and energy limits are read from the shared
 * economy configuration, which the payment answer can replace at run time.
 */
#include "backend/ZarvoGirlFriendController.h"

#include <algorithm>

#include "backend/API.h"
#include "backend/UnlockGalleryRequest.h"
#include "backend/UnlockSlotRequest.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "engine/kernel/Node.h"

namespace ZEV {

namespace {

const char* EMPTY_BODY = "{}";

}  // namespace

void ZarvoGirlFriendController::LocateGroup() {
  NetworkGroup::LocateGroup();
  Pool::Set<ZarvoGirlFriendController>(this);
}

bool ZarvoGirlFriendController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void ZarvoGirlFriendController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
  if (gameEvent == EventList::GamePlay::LOGIN_SUCCESS) {
    UserCheckBalance(false);
    // The lambda captures nothing and calls a static method, so it does not depend on this
    // controller still being there when the answer comes.
    UserPaymentConfig().Then([](const std::optional<PaymentConfigResponse>& answer) { ApplyPaymentConfig(answer); });
  } else if (gameEvent == EventList::GamePlay::UPDATE_CURRENCY) {
    // Get gives a pointer, so an event raised without a bool is treated as a refresh with no
    // effect.
    const bool* flag = param.p0.Get<bool>();
    UserCheckBalance(flag ? *flag : false);
  }
}

// Grants at most one point per call. With 0.5 seconds left and frames of 0.2, three calls bring
// the countdown to about -0.1 and the fourth adds the point and restarts it.
void ZarvoGirlFriendController::BehaviourUpdate(float deltaTime) {
  if (!userBalanceEnergy) return;
  UserBalanceDataResponse& energy = *userBalanceEnergy;
  if (energy.secondCountdown > 0) {
    energy.secondCountdown -= deltaTime;
    return;
  }
  const EconomyConfig& economy = Economy();
  energy.secondCountdown = static_cast<float>(economy.energyCoolDown);
  // A balance already at or above the maximum is left as it is, not cut down: with a maximum of 5,
  // a balance of 7 stays 7.
  if (energy.balance < static_cast<float>(economy.energyMax)) energy.balance += 1;
  energy.balance = std::max(0.0f, energy.balance);
  Pool::Get<PlayerSecret>()->SetCurrency(PlayerSecret::CurrencyType::energy, energy.balance);
  if (auto* ui = Pool::Get<UIGroup>()) ui->UpdateCurrency();
}

float ZarvoGirlFriendController::EnergyNextTimeFill() const {
  if (!userBalanceEnergy || userBalanceEnergy->balance >= static_cast<float>(Economy().energyMax)) return -1;
  return userBalanceEnergy->secondCountdown;
}

engine::Promise<UserBalanceResponse> ZarvoGirlFriendController::UserCheckBalance(bool isHaveEffect) {
  engine::Promise<UserBalanceResponse> result;
  // The answer can arrive after this object is gone, so the callback holds a weak reference and
  // still settles result without it.
  engine::Weak<ZarvoGirlFriendController> self(this);
  GetAsync<UserBalanceResponse>(API::LINK::USER_BALANCE())
      .Done([self, result, isHaveEffect](const engine::Outcome<UserBalanceResponse>& o) {
        ZarvoGirlFriendController* wallet = self.Get();
        // A cancelled fetch leaves the last wallet in place, whereas a failed or empty one clears
        // it. Mirroring runs before result settles, so whoever waits on it finds the record
        // already updated.
        if (wallet && !o.Cancelled()) {
          wallet->userBalance = o.HasValue() ? o.value : std::nullopt;
          if (o.HasValue()) wallet->MirrorBalance(*o.value, isHaveEffect);
        }
        if (o.Rejected()) return result.Reject(o.reason);
        if (o.Cancelled()) return result.Cancel();
        if (!o.HasValue()) return result.ResolveEmpty();
        result.Resolve(*o.value);
      });
  return result;
}

void ZarvoGirlFriendController::MirrorBalance(const UserBalanceResponse& answer, bool isHaveEffect) {
  PlayerSecret* player = Pool::Get<PlayerSecret>();
  UIGroup* ui = Pool::Get<UIGroup>();
  for (const UserBalanceDataResponse& entry : answer.data) {
    if (!entry.IsUsable()) {
      // A value that did not decode is no balance: the stored one stays.
      engine::Log::Warning("Wallet entry skipped: " +
                           std::string(entry.currencyCode ? "its balance is not a usable amount" : "unknown currency") +
                           " (currency id " + std::to_string(entry.currencyId) + ")");
      continue;
    }
    PlayerSecret::CurrencyType type;
    if (entry.Is(PlayerSecret::CurrencyType::energy)) {
      type = PlayerSecret::CurrencyType::energy;
      // A copy, not a reference: BehaviourUpdate changes its countdown and balance without
      // touching userBalance.
      userBalanceEnergy = entry;
    } else if (entry.Is(PlayerSecret::CurrencyType::gold)) {
      type = PlayerSecret::CurrencyType::gold;
    } else {
      continue;  // other and unknown currencies are not mirrored
    }
    // Compare before SetCurrency, since afterwards the two would match and no effect would play.
    // Going from 100 to 150 plays it; a second answer of 150 does not.
    if (isHaveEffect && ui && player->GetCurrency(type) != entry.balance) ui->PlayAddCurrencyEffect(type);
    player->SetCurrency(type, entry.balance);
  }
  if (ui) ui->UpdateCurrency();
}

engine::Promise<PaymentConfigResponse> ZarvoGirlFriendController::UserPaymentConfig() {
  return GetAsync<PaymentConfigResponse>(API::LINK::PAYMENT_CONFIG());
}

bool ZarvoGirlFriendController::ApplyPaymentConfig(const std::optional<PaymentConfigResponse>& answer) {
  if (!answer) return false;  // no answer: the failure was already reported
  if (!answer->IsUsable()) {
    engine::Log::Warning("Payment config incomplete (price lists, cool-down or maximum); the one in use stays");
    return false;
  }
  GameConfig* config = Pool::Get<GameConfig>();
  if (!config || !config->economyDataConfig) {
    engine::Log::Warning("Payment config: no economy configuration to replace");
    return false;
  }
  // Replaces the whole configuration at once, after the checks above. Economy() looks it up on
  // each call, so the next frame update already uses the new cool-down and maximum.
  config->economyDataConfig->config = *answer->data;
  return true;
}

const EconomyConfig& ZarvoGirlFriendController::Economy() {
  // Static because the method returns a reference, which must outlive the call when no
  // configuration is there.
  static const EconomyConfig s_Default;
  GameConfig* config = Pool::Get<GameConfig>();
  if (config && config->economyDataConfig) return config->economyDataConfig->config;
  return s_Default;
}

engine::Promise<Response> ZarvoGirlFriendController::UserUnlockGallery(int32_t galleryNumber,
                                                                       PlayerSecret::CurrencyType currencyCode,
                                                                       int64_t companionId) {
  UnlockGalleryRequest body;
  body.galleryNumber = galleryNumber;
  body.currencyCode = currencyCode;
  // A negative id stands for the current companion, and it stays negative when there is none. The
  // id only goes into the key; the body carries just slot number and currency.
  if (companionId < 0) {
    const PlayerSecret* player = Pool::Get<PlayerSecret>();
    if (player && player->curGF) companionId = player->curGF->id;
  }
  // Without a companion to name, the action has no name: no key rather than one shared by all.
  const IdempotencyKey key = companionId >= 0 ? IdempotencyKey::ForGalleryUnlock(companionId, galleryNumber) : IdempotencyKey();
  return PostAsync<Response>(API::LINK::GALLERY_UNLOCK(), JsonDotNetModule().ToJson(body), key);
}

// The key depends on the slot number alone, so two tries for slot 4 share one key even if the
// currency differs.
engine::Promise<Response> ZarvoGirlFriendController::UserUnlockGF(int32_t slotNumber, PlayerSecret::CurrencyType currencyCode) {
  UnlockSlotRequest body;
  body.slotNumber = slotNumber;
  body.currencyCode = currencyCode;
  return PostAsync<Response>(API::LINK::GF_UNLOCK(), JsonDotNetModule().ToJson(body),
                             IdempotencyKey::ForSlotUnlock(slotNumber));
}

engine::Promise<RefillRequiresResponse> ZarvoGirlFriendController::RefillRequired() {
  return PostAsync<RefillRequiresResponse>(API::LINK::REFILL_CHECK_REQUIRED(), EMPTY_BODY);
}

// The default argument in the header is evaluated at each call, so a retry that omits key gets a
// new one; to repeat the same tap, keep its key and pass it again.
engine::Promise<Response> ZarvoGirlFriendController::RefillByCurrency(const IdempotencyKey& key) {
  return PostAsync<Response>(API::LINK::REFILL_BY_CURRENCY(), EMPTY_BODY, key);
}

engine::Promise<Response> ZarvoGirlFriendController::RefillByRWA() {
  return PostAsync<Response>(API::LINK::REFILL_BY_ADS(), EMPTY_BODY);
}

}  // namespace ZEV
