/*
 * Applies the wallet rules on top of the store. Energy regenerates on demand: Settle works it out
 * from the balance, its anchor time and the current time when SettledUser or Take runs. Those
 * changes happen inside Store::UpdateUser callbacks, so settling, comparing and paying form one
 * step.
 */
#include "server/Backend.h"

#include <algorithm>

namespace sorrel::server {

Backend::Backend(Store& store_, ServerControl& control_)
    : store(store_), control(control_), catalog(Catalog::Get()), answeredKeys(store_)
{
}

Store::User Backend::FreshUser() const
{
    Store::User user;
    user.gold = economy.goldBegining;
    user.energy = economy.energyBegining;
    user.energyAnchorMs = NowMs();
    user.slots = economy.slotsBegining;
    return user;
}

void Backend::Settle(Store::User& user, int64_t nowMs) const
{
    const EnergyMeter::State state = Meter().Settle({user.energy, user.energyAnchorMs}, nowMs);
    user.energy = state.energy;
    user.energyAnchorMs = state.anchorMs;
}

std::optional<Store::User> Backend::SettledUser(int64_t userId)
{
    const int64_t now = NowMs();
    return store.UpdateUser(userId, [&](Store::User& user) {
        Settle(user, now);
        return true;
    });
}

Backend::Charge Backend::Take(int64_t userId, const std::string& currency, double amount,
                              const std::function<void(Store::User&)>& onPaid)
{
    if (!IsWalletCurrency(currency)) {
        return Charge::Unknown;
    }
    const int64_t now = NowMs();
    bool enough = false;
    store.UpdateUser(userId, [&](Store::User& user) {
        // Settled before the comparison, so energy regained since the last call can pay. A balance
        // equal to the amount is enough and ends at 0.
        Settle(user, now);
        // IsWalletCurrency has let just two codes through, so anything but gold means energy.
        double& balance = currency == "gold" ? user.gold : user.energy;
        enough = balance >= amount;
        if (enough) {
            balance -= amount;
            if (currency == "energy") {
                // Spending from a full meter starts its countdown now.
                Settle(user, now);
            }
            if (onPaid) {
                onPaid(user);
            }
        }
        // True also when the balance is short, so that the settled energy is stored.
        return true;
    });
    // If the callback did not run, enough is still false and the answer is Short.
    return enough ? Charge::Done : Charge::Short;
}

nlohmann::json Backend::WalletJson(const Store::User& user) const
{
    const double countdown = Meter().SecondsToNext({user.energy, user.energyAnchorMs}, NowMs());
    return nlohmann::json::array({
        {{"currencyId", 1}, {"currencyCode", "gold"}, {"balance", user.gold}, {"secondCountdown", 0}},
        {{"currencyId", 2}, {"currencyCode", "energy"}, {"balance", user.energy}, {"secondCountdown", countdown}},
    });
}

double Backend::RewardWaitSeconds(const Store::User& user) const
{
    // 0 stands for no refill taken yet. With a cooldown of 60 s and a refill 45 s ago the wait
    // below comes to 15; once the 60 s have passed, the clamp gives 0.
    if (user.lastRewardMs == 0) {
        return 0;
    }
    const int64_t readyAt = user.lastRewardMs + static_cast<int64_t>(economy.rewardAdsCoolDown) * 1000;
    return std::max<double>(0, static_cast<double>(readyAt - NowMs()) / 1000.0);
}

int64_t Backend::LocalUserId()
{
    // The fixed name makes repeated calls find the same user.
    return store.FindOrCreateUser("sorrel-local-user", FreshUser()).id;
}

} // namespace sorrel::server
