#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sorrel::server {

// The economy the server serves at /api/system/payment-config and charges by: one set of
// values drives both, so the client's price labels always match what a request costs.
class PaymentConfig {
public:
    struct Price {
        std::string currency; // "gold", "energy", ...
        double value = 0;
    };
    struct Entry {
        std::string code;
        std::vector<Price> prices;
    };

    PaymentConfig();

    // The configuration in the wire form (note the key "gallaryCost").
    nlohmann::json ToJson() const;

    std::optional<double> ChatPrice(const std::string& currency) const;
    // size 1 takes the one-picture price, anything larger the two-picture price.
    Price PicturePrice(int size) const;
    // slotNumber counts from 1; nothing past the end of the list.
    std::optional<double> SlotPrice(int64_t slotNumber, const std::string& currency) const;
    // galleryNumber counts from 1; a number past the end takes the last entry.
    std::optional<double> GalleryPrice(int64_t galleryNumber, const std::string& currency) const;

    Price RefillPrice() const { return m_RefillPrice; }
    double RefillEnergy() const;

    double energyBegining = 5;
    double energyMax = 100;
    int energyCoolDown = 180; // seconds per energy point
    int energeRefillPerRewardAds = 10;
    int rewardAdsCoolDown = 60; // seconds between refills by advert
    double goldBegining = 200;
    int slotsBegining = 2;

private:
    static std::optional<double> PriceIn(const Entry& entry, const std::string& currency);
    static nlohmann::json EntryJson(const Entry& entry);

    std::vector<Entry> m_GalleryCost;
    std::vector<Entry> m_SlotCost;
    Entry m_Generate1;
    Entry m_Generate2;
    Entry m_Chat;
    Entry m_EnergyRefill;
    Price m_RefillPrice;
};

} // namespace sorrel::server
