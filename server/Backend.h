#pragma once

#include "server/AnsweredKeys.h"
#include "server/Catalog.h"
#include "server/EnergyMeter.h"
#include "server/FloodGuard.h"
#include "server/PaymentConfig.h"
#include "server/ServerControl.h"
#include "server/Store.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace sorrel::server {

// What the routes share: the store, the economy, the content and the test controls, plus the
// wallet rules that several routes apply. Owned by the Server; routes borrow it.
class Backend {
public:
    enum class Charge { Done, Short, Unknown };

    Backend(Store& store, ServerControl& control);

    Store& store;
    ServerControl& control;
    const PaymentConfig economy;
    const Catalog& catalog;
    FloodGuard flood;
    AnsweredKeys answeredKeys;

    int64_t NowMs() const { return control.GetClock().NowMs(); }
    void SetBaseUrl(const std::string& baseUrl) { m_BaseUrl = baseUrl; }
    const std::string& BaseUrl() const { return m_BaseUrl; }
    std::string Url(const std::string& path) const { return m_BaseUrl + path; }

    // A new user's wallet as of now.
    Store::User FreshUser() const;
    // The user's wallet with regenerated energy applied (and stored).
    std::optional<Store::User> SettledUser(int64_t userId);
    // Takes amount of currency ("gold" or "energy") from the user's balance, all or nothing.
    // onPaid, when given, changes the user further under the same lock once the charge is made.
    Charge Take(int64_t userId, const std::string& currency, double amount,
                const std::function<void(Store::User&)>& onPaid = nullptr);
    // The wallet in its wire form: [{currencyId, currencyCode, balance, secondCountdown}].
    nlohmann::json WalletJson(const Store::User& user) const;
    // Seconds until a refill by advert is allowed again; 0 when allowed now.
    double RewardWaitSeconds(const Store::User& user) const;

    // The user of requests made without a token while tokens are not required.
    int64_t LocalUserId();

    static bool IsWalletCurrency(const std::string& code) { return code == "gold" || code == "energy"; }

private:
    EnergyMeter Meter() const { return EnergyMeter(economy.energyMax, economy.energyCoolDown); }
    void Settle(Store::User& user, int64_t nowMs) const;

    std::string m_BaseUrl;
};

} // namespace sorrel::server
