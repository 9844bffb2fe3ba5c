/*
 * Holds the price tables that the constructor fills in, and serves them in two ways: ToJson writes
 * them out as JSON, and the price methods look up single amounts. Lookups by currency go through
 * PriceIn, where an empty result means the entry has no price in that currency, which differs from
 * a price of 0.
 */
#include "server/PaymentConfig.h"

#include <algorithm>

namespace sorrel::server {

namespace {
PaymentConfig::Entry Gold(const std::string& code, double value) { return {code, {{"gold", value}}}; }
} // namespace

PaymentConfig::PaymentConfig()
    : m_GalleryCost({Gold("gallery_1", 0), Gold("gallery_2", 0), Gold("gallery_3", 20), Gold("gallery_4", 30),
                     Gold("gallery_5", 50)}),
      m_SlotCost({Gold("slot_1", 0), Gold("slot_2", 0), Gold("slot_3", 50), Gold("slot_4", 80), Gold("slot_5", 120),
                  Gold("slot_6", 160)}),
      m_Generate1(Gold("generate_1", 10)),
      m_Generate2(Gold("generate_2", 15)),
      m_Chat({"chat", {{"gold", 1}, {"energy", 1}}}),
      // The refill entry's first price is the energy that a gold refill brings.
      m_EnergyRefill({"energy_refill", {{"energy", 20}}}),
      m_RefillPrice({"gold", 10})
{
}

nlohmann::json PaymentConfig::EntryJson(const Entry& entry)
{
    // Starting from an array makes an entry without prices come out as [] instead of null.
    nlohmann::json prices = nlohmann::json::array();
    for (const Price& price : entry.prices) {
        prices.push_back({{"currency", price.currency}, {"value", price.value}});
    }
    return {{"code", entry.code}, {"prices", prices}};
}

nlohmann::json PaymentConfig::ToJson() const
{
    nlohmann::json gallery = nlohmann::json::array();
    for (const Entry& entry : m_GalleryCost) {
        gallery.push_back(EntryJson(entry));
    }
    nlohmann::json slots = nlohmann::json::array();
    for (const Entry& entry : m_SlotCost) {
        slots.push_back(EntryJson(entry));
    }
    return {{"gallaryCost", gallery},
            {"slotGirlfriendCost", slots},
            {"generate1PictureCost", EntryJson(m_Generate1)},
            {"generate2PictureCost", EntryJson(m_Generate2)},
            {"chatCostConfig", EntryJson(m_Chat)},
            {"energyBegining", energyBegining},
            {"energyMax", energyMax},
            {"energyCoolDown", energyCoolDown},
            {"energeRefillPerRewardAds", energeRefillPerRewardAds},
            {"energyRefillConfig", EntryJson(m_EnergyRefill)}};
}

// Takes the first price whose currency matches exactly, case included. Chat has both gold and
// energy at 1, while a gallery or slot entry asked for energy gives nothing.
std::optional<double> PaymentConfig::PriceIn(const Entry& entry, const std::string& currency)
{
    for (const Price& price : entry.prices) {
        if (price.currency == currency) {
            return price.value;
        }
    }
    return std::nullopt;
}

std::optional<double> PaymentConfig::ChatPrice(const std::string& currency) const { return PriceIn(m_Chat, currency); }

PaymentConfig::Price PaymentConfig::PicturePrice(int size) const
{
    // Sizes of 1 and below cost 10 gold; 2 and anything larger cost 15. Taking the front price
    // relies on both entries holding at least one.
    const Entry& entry = size <= 1 ? m_Generate1 : m_Generate2;
    return entry.prices.front();
}

std::optional<double> PaymentConfig::SlotPrice(int64_t slotNumber, const std::string& currency) const
{
    // Slot numbers start at 1 and the list at 0, so slot 3 reads index 2 and costs 50 gold. Slot 7
    // is past the six entries and has no price, while slot 1 has a price of 0.
    if (slotNumber < 1 || slotNumber > static_cast<int64_t>(m_SlotCost.size())) {
        return std::nullopt;
    }
    return PriceIn(m_SlotCost[static_cast<size_t>(slotNumber - 1)], currency);
}

std::optional<double> PaymentConfig::GalleryPrice(int64_t galleryNumber, const std::string& currency) const
{
    if (galleryNumber < 1) {
        return std::nullopt;
    }
    // Unlike slots, galleries past the end keep the last price: gallery 7 is held to index 4 and
    // costs 50 gold. The list must not be empty, or the index would be -1.
    const auto index = std::min<int64_t>(galleryNumber - 1, static_cast<int64_t>(m_GalleryCost.size()) - 1);
    return PriceIn(m_GalleryCost[static_cast<size_t>(index)], currency);
}

// An amount of energy, not a cost: 20 with the values set in the constructor.
double PaymentConfig::RefillEnergy() const { return m_EnergyRefill.prices.front().value; }

} // namespace sorrel::server
