#pragma once
// The scene's one backend object: the HTTP client and endpoints of NetworkGroup, plus the client
// side of the wallet. Registered under both types, so `Network` and NetworkGroup readers find it.
//
// The wallet is mirrored into the player record: after login (and on every
// "GamePlay.UPDATE_CURRENCY") the balances are fetched and written to the record and the
// currency panels; between refreshes the energy countdown runs here, frame by frame on the bus's
// update, adding one energy point per cool-down up to the maximum. The price configuration of
// the backend replaces the one in use when it is complete. Main thread only.
#include <optional>
#include <string_view>

#include "backend/NetworkGroup.h"
#include "backend/PaymentConfigResponse.h"
#include "backend/RefillRequiresResponse.h"
#include "backend/Response.h"
#include "backend/UserBalanceResponse.h"
#include "core/IEventListener.h"
#include "core/IEventUpdate.h"
#include "data/EconomyConfig.h"
#include "data/PlayerSecret.h"

namespace ZEV {

class ZarvoGirlFriendController : public NetworkGroup, public IEventListener, public IEventUpdate {
public:
  // The last wallet answer (empty when the last refresh gave none).
  std::optional<UserBalanceResponse> userBalance;
  // The energy entry of the last wallet answer that had one; its countdown runs down here.
  std::optional<UserBalanceDataResponse> userBalanceEnergy;

  void LocateGroup() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  bool IsActive() override;
  void BehaviourUpdate(float deltaTime) override;

  // Fetches the wallet and mirrors gold and energy into the player record and the panels (with
  // the add-currency effect for a changed balance when isHaveEffect). No save is raised.
  engine::Promise<UserBalanceResponse> UserCheckBalance(bool isHaveEffect);
  engine::Promise<PaymentConfigResponse> UserPaymentConfig();
  // The unlocks and refills only pass the answer on; callers raise "GamePlay.UPDATE_CURRENCY".
  // Each paid one carries the idempotency key of its action, so trying it again after a lost
  // answer is not charged twice: a gallery slot by companion and slot number (companionId -1:
  // the current companion), a companion slot by its number, a refill by gold by the key the
  // caller made for the tap (a new one by default: a new tap).
  engine::Promise<Response> UserUnlockGallery(int32_t galleryNumber, PlayerSecret::CurrencyType currencyCode,
                                              int64_t companionId = -1);
  engine::Promise<Response> UserUnlockGF(int32_t slotNumber, PlayerSecret::CurrencyType currencyCode);
  // The refills are virtual so screens can be tried against a scripted wallet.
  virtual engine::Promise<RefillRequiresResponse> RefillRequired();
  virtual engine::Promise<Response> RefillByCurrency(const IdempotencyKey& key = IdempotencyKey::ForTap("refill"));
  virtual engine::Promise<Response> RefillByRWA();
  // Seconds to the next energy point; -1 without a wallet or at the maximum.
  virtual float EnergyNextTimeFill() const;

  // Replaces the economy configuration in use when the answer is complete; otherwise warns and
  // keeps the one in use. True when replaced.
  static bool ApplyPaymentConfig(const std::optional<PaymentConfigResponse>& answer);

private:
  static const EconomyConfig& Economy();
  void MirrorBalance(const UserBalanceResponse& answer, bool isHaveEffect);
};

}  // namespace ZEV
