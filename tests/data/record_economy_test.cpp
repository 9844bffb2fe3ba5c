// The economy configuration: its JSON form, price look-ups and affordability.
#include <gtest/gtest.h>

#include "core/EconomyDataConfig.h"
#include "core/Pool.h"
#include "data/EconomyConfig.h"
#include "data/PlayerSecret.h"
#include "engine/io/Json.h"
#include "engine/kernel/Log.h"

namespace {

using C = ZEV::PlayerSecret::CurrencyType;

ZEV::EconomyIAPConfig Gold(float v) {
  ZEV::EconomyIAPConfig e;
  e.prices.push_back(ZEV::EconomyCurrency{C::gold, v});
  return e;
}

// Affordability checks look up the player in Pool rather than take it as an argument, so Pool is
// emptied around each test to keep balances apart.
class Economy : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    ZEV::Pool::ClearAll();
  }
  void TearDown() override {
    ZEV::Pool::ClearAll();
    engine::Log::SetEcho(true);
  }
};

TEST_F(Economy, GalleryCostClampsAndMissingIsNoPrice) {
  ZEV::EconomyDataConfig asset;
  // With no prices configured the look-ups return null, so a caller has to check before it calls
  // FirstPrice().
  EXPECT_EQ(asset.GalleryCost(0), nullptr);
  EXPECT_EQ(asset.NewGFCost(0), nullptr);
  asset.config.galleryCost = {Gold(10), Gold(20), Gold(30)};
  asset.config.slotGirlfriendCost = {Gold(0), Gold(50)};
  EXPECT_FLOAT_EQ(asset.GalleryCost(1)->FirstPrice()->value, 20);
  // The two look-ups differ past the end of their lists. GalleryCost(7) with three entries gives
  // the last one, 30, while NewGFCost(2) with two entries gives null. A negative gallery index is
  // not clamped and gives null.
  EXPECT_FLOAT_EQ(asset.GalleryCost(7)->FirstPrice()->value, 30);
  EXPECT_EQ(asset.GalleryCost(-1), nullptr);
  EXPECT_FLOAT_EQ(asset.NewGFCost(1)->FirstPrice()->value, 50);
  EXPECT_EQ(asset.NewGFCost(2), nullptr);
  EXPECT_EQ(ZEV::EconomyIAPConfig().FirstPrice(), nullptr);
}

TEST_F(Economy, JsonFormOfThePaymentConfiguration) {
  // The list is stored under "gallaryCost". The text also has "galleryCost" with two entries,
  // placed later; a size of 1 and the code g1 show that it is ignored.
  auto r = engine::Json::FromJson<ZEV::EconomyConfig>(
      R"({"gallaryCost":[{"code":"g1","prices":[{"currency":"gold","value":10}]}],)"
      R"("galleryCost":[{"code":"ignored","prices":[]},{"code":"x","prices":[]}],)"
      R"("chatCostConfig":{"code":"chat","prices":[{"currency":"gold","value":1},{"currency":"energy","value":1}]}})");
  ASSERT_TRUE(r.Ok());
  ASSERT_EQ(r.value->galleryCost.size(), 1u);
  EXPECT_EQ(r.value->galleryCost[0].code, "g1");
  // Keys absent from the text keep their defaults, and an absent cost object stays null.
  EXPECT_EQ(r.value->energyMax, 100);
  EXPECT_EQ(r.value->energyBegining, 5);
  EXPECT_EQ(r.value->energyCoolDown, 180);
  EXPECT_EQ(r.value->generate1PictureCost, nullptr);
  EXPECT_FLOAT_EQ(r.value->chatCostConfig->FindPrice(C::energy)->value, 1);
  auto j = engine::Json::ToNode(*r.value);
  EXPECT_TRUE(j.contains("gallaryCost"));
  EXPECT_FALSE(j.contains("galleryCost"));
  EXPECT_EQ(j["chatCostConfig"]["prices"][1]["currency"], "energy");
}

// A balance equal to the price is enough: 5 pays for 5, but 4.9 does not. A rewardAds price is met
// at any balance, here 1000 with 0.
TEST_F(Economy, Affordability) {
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  struct Case {
    C currency;
    float price;
    float balance;
    bool enough;
  };
  for (auto c : {Case{C::gold, 5, 5, true}, Case{C::gold, 5, 4.9f, false}, Case{C::rewardAds, 1000, 0, true},
                 Case{C::energy, 1, 0, false}}) {
    player->SetCurrency(c.currency, c.balance);
    EXPECT_EQ((ZEV::EconomyCurrency{c.currency, c.price}).isPlayerEnoughCurrency(false), c.enough);
  }
  // The player pointer above must not be used after this. The check below runs against a new
  // record from Pool, and the look-up itself adds a vCoin entry to it.
  ZEV::Pool::ClearAll();
  EXPECT_FALSE((ZEV::EconomyCurrency{C::vCoin, 1}).isPlayerEnoughCurrency(false));
  EXPECT_TRUE(ZEV::Pool::Get<ZEV::PlayerSecret>()->dictCurrency->count(C::vCoin));
  ZEV::EconomyCurrency::s_IsAlwaysAffordable = true;
  EXPECT_TRUE((ZEV::EconomyCurrency{C::vCoin, 1}).isPlayerEnoughCurrency(false));
  // The flag is static and SetUp does not reset it. Left on, it would make later affordability
  // checks in this process succeed.
  ZEV::EconomyCurrency::s_IsAlwaysAffordable = false;
}

TEST_F(Economy, TrackingNamesAndClone) {
  // Names for tracking are not simply the currency names: gold becomes "Gold" and rewardAds
  // becomes "RA", while vCoin and usd stay as they are.
  EXPECT_EQ(ZEV::EconomyCurrency::currencyTracking(C::gold), "Gold");
  EXPECT_EQ(ZEV::EconomyCurrency::currencyTracking(C::energy), "Energy");
  EXPECT_EQ(ZEV::EconomyCurrency::currencyTracking(C::rewardAds), "RA");
  EXPECT_EQ(ZEV::EconomyCurrency::currencyTracking(C::vCoin), "vCoin");
  EXPECT_EQ(ZEV::EconomyCurrency::currencyTracking(C::usd), "usd");
  auto a = Gold(3);
  auto b = a.Clone();
  // Changing the clone's price must not reach the source, so the price list has to be copied and
  // not shared.
  b.prices[0].value = 4;
  EXPECT_FLOAT_EQ(a.prices[0].value, 3);
}

}  // namespace
