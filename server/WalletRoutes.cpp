/*
 * Answers the wallet requests: balance, prices, unlocking and energy refills. Handlers that take a
 * body check it before they look at the user. Paid actions get their price from backend.economy
 * and pass it to Backend::Take, some with a lambda that edits the user, and ChargeReply turns the
 * outcome into a reply. The advert refill costs nothing and goes through Store::UpdateUser
 * instead. Register asks for Token access on every route, since the handlers rely on call.userId.
 */
#include "server/WalletRoutes.h"

#include "server/Backend.h"
#include "server/Envelope.h"
#include "server/JsonInput.h"
#include "server/Router.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>

namespace sorrel::server {

namespace {
using Need = JsonInput::Need;
// Upper bound for gallery numbers as well as slot numbers.
constexpr int64_t MAX_SLOT = 1000;

// Shared by the paid actions, so they report a short balance alike, with status 402. Unknown
// leaves the switch and ends in the 400 below.
Reply ChargeReply(Backend::Charge charge)
{
    switch (charge) {
    case Backend::Charge::Done: return Envelope::Ok(nullptr);
    case Backend::Charge::Short: return Envelope::Fail(402, Envelope::BALANCE_SHORT);
    case Backend::Charge::Unknown: break;
    }
    return Envelope::Fail(400, "That currency cannot pay here");
}

Reply Balance(Backend& backend, const Router::Call& call)
{
    const auto user = backend.SettledUser(call.userId);
    if (!user) {
        return Envelope::Fail(401, "Unauthorized");
    }
    return Envelope::Ok(backend.WalletJson(*user));
}

Reply UnlockGallery(Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    const int64_t number = in.Integer("galleryNumber", Need::Required, 0, 1, MAX_SLOT);
    const std::string currency = in.String("currencyCode", Need::Required, "", 40);
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    const auto price = backend.economy.GalleryPrice(number, currency);
    if (!price) {
        return Envelope::Fail(400, "No gallery price in " + currency);
    }
    // No edit is passed along: the gallery number serves only to find the price.
    return ChargeReply(backend.Take(call.userId, currency, *price));
}

Reply UnlockSlot(Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    const int64_t number = in.Integer("slotNumber", Need::Required, 0, 1, MAX_SLOT);
    const std::string currency = in.String("currencyCode", Need::Required, "", 40);
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    const auto user = backend.store.GetUser(call.userId);
    if (!user) {
        return Envelope::Fail(401, "Unauthorized");
    }
    // With 2 slots owned, asking for 1 or 2 succeeds without payment, 3 goes on to be charged, and
    // 4 is refused below. A client that repeats a successful unlock is therefore not charged
    // again.
    if (number <= user->slots) {
        return Envelope::Ok(nullptr); // already owned: nothing to pay
    }
    if (number != user->slots + 1) {
        return Envelope::Fail(400, "Slots unlock one after another");
    }
    const auto price = backend.economy.SlotPrice(number, currency);
    if (!price) {
        return Envelope::Fail(400, "No slot price for that slot in " + currency);
    }
    // The slot count checked above comes from an earlier read and may have grown since. Taking the
    // larger value means the edit can never lower it: a user already at 5 stays at 5 when number
    // is 3.
    return ChargeReply(backend.Take(call.userId, currency, *price,
                                    [number](Store::User& u) { u.slots = std::max(u.slots, number); }));
}

Reply RequiredRefill(Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    const auto user = backend.SettledUser(call.userId);
    if (!user) {
        return Envelope::Fail(401, "Unauthorized");
    }
    const double wait = backend.RewardWaitSeconds(*user);
    const PaymentConfig::Price price = backend.economy.RefillPrice();
    // Fractions are rounded up, so a price of 2.5 is shown as 3, and a wait of 0.2 seconds as "1"
    // rather than "0". An empty countdown means that the advert refill is ready now.
    return Envelope::Ok({{"nextExchange", user->exchanges + 1},
                         {"valueRequired", static_cast<int64_t>(std::ceil(price.value))},
                         {"currencySourceCode", price.currency},
                         {"refillByRewardSecondCountDown", wait > 0 ? std::to_string(static_cast<int64_t>(std::ceil(wait))) : ""},
                         {"refillByRewardEnergy", backend.economy.energeRefillPerRewardAds}});
}

Reply RefillExchange(Backend& backend, const Router::Call& call)
{
    // No field is read from the body; it is parsed only so that input JsonInput rejects gets a 400
    // before anything is charged.
    JsonInput in = JsonInput::Parse(call.request.body);
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    const PaymentConfig::Price price = backend.economy.RefillPrice();
    const double energy = backend.economy.RefillEnergy();
    // Price and energy both come from the economy settings, not from the client. The added energy
    // and the exchange count change in the same edit, so they stay in step.
    return ChargeReply(backend.Take(call.userId, price.currency, price.value, [energy](Store::User& u) {
        u.energy += energy;
        ++u.exchanges;
    }));
}

Reply RewardAds(Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    const int64_t now = backend.NowMs();
    bool ready = false;
    const double energy = backend.economy.energeRefillPerRewardAds;
    // The returned user is not needed, because UpdateUser loads the row again. The call stays
    // outside the lambda, where the store's mutex is held and a public Store method would
    // deadlock.
    backend.SettledUser(call.userId);
    backend.store.UpdateUser(call.userId, [&](Store::User& u) {
        // Testing the wait and stamping the time happen under one lock, so of two simultaneous
        // requests the second already sees the first one's stamp. If the user does not exist, the
        // lambda is not run, ready stays false and the reply is the 400.
        ready = backend.RewardWaitSeconds(u) <= 0;
        if (ready) {
            u.energy += energy;
            // A stored 0 means that no advert refill has happened yet, so the stamp is at least 1
            // even if the clock reads 0.
            u.lastRewardMs = std::max<int64_t>(1, now);
        }
        return ready;
    });
    return ready ? Envelope::Ok(nullptr) : Envelope::Fail(400, "The next refill by advert is not ready yet");
}
} // namespace

void WalletRoutes::Register(Router& router, Backend& backend)
{
    using A = Router::Access;
    router.Get("/api/user/balance", "/api/user/balance", A::Token,
               [&backend](const Router::Call& call) { return Balance(backend, call); });
    router.Get("/api/system/payment-config", "/api/system/payment-config", A::Token,
               [&backend](const Router::Call&) { return Envelope::Ok(backend.economy.ToJson()); });
    router.Post("/api/user/post-gallery", "/api/user/post-gallery", A::Token,
                [&backend](const Router::Call& call) { return UnlockGallery(backend, call); });
    router.Post("/api/user/unlock-slot", "/api/user/unlock-slot", A::Token,
                [&backend](const Router::Call& call) { return UnlockSlot(backend, call); });
    router.Post("/api/user/required-refill", "/api/user/required-refill", A::Token,
                [&backend](const Router::Call& call) { return RequiredRefill(backend, call); });
    router.Post("/api/user/refill-exchange", "/api/user/refill-exchange", A::Token,
                [&backend](const Router::Call& call) { return RefillExchange(backend, call); });
    router.Post("/api/user/reward-ads", "/api/user/reward-ads", A::Token,
                [&backend](const Router::Call& call) { return RewardAds(backend, call); });
}

} // namespace sorrel::server
