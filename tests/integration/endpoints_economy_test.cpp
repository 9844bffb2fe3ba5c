#include "backend/RestError.h"
#include "core/EventList.h"
#include "engine/NetRawServer.h"
#include "integration/endpoints_fixture.h"

using namespace endpoints_test;
using ZEV::PlayerSecret;
using Currency = ZEV::PlayerSecret::CurrencyType;

namespace {

class EndpointsEconomy : public EndpointsTest {
protected:
  void SetUp() override {
    EndpointsTest::SetUp();
    server.Control().UseManualClock(1'700'000'000'000);
    Build();
    StartUp();
  }
  float Energy() { return player->GetCurrency(Currency::energy); }
  // Steps whole frames of dt seconds.
  void Run(float seconds, float dt = 0.1f) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) app.Step(dt);
  }
  // Sets the server's energy, lets its clock run on, and refreshes the wallet.
  void WalletWithEnergy(double energy, double secondsAgo) {
    ASSERT_TRUE(server.SetBalance(player->userId, "energy", energy));
    server.Control().AdvanceClock(secondsAgo);
    auto o = Wait(net->UserCheckBalance(false));
    ASSERT_TRUE(o.HasValue());
  }
};

TEST_F(EndpointsEconomy, LoginReplacesThePriceConfiguration) {
  ASSERT_TRUE(StepUntil([&] { return !config->economyDataConfig->config.slotGirlfriendCost.empty(); }));
  const auto& economy = config->economyDataConfig->config;
  EXPECT_FALSE(economy.galleryCost.empty());
  EXPECT_EQ(economy.energyCoolDown, 180);
  EXPECT_EQ(economy.energyMax, 100);
  ASSERT_TRUE(economy.chatCostConfig);
}

TEST_F(EndpointsEconomy, EnergyRegeneratesOnTheSteppedClock) {
  ASSERT_TRUE(StepUntil([&] { return !config->economyDataConfig->config.slotGirlfriendCost.empty(); }));
  WalletWithEnergy(40, 175);  // 5 s to the next point
  EXPECT_FLOAT_EQ(Energy(), 40);
  EXPECT_NEAR(net->EnergyNextTimeFill(), 5, 0.2);

  Run(4.5f);
  EXPECT_FLOAT_EQ(Energy(), 40);
  Run(1.0f);
  EXPECT_FLOAT_EQ(Energy(), 41);
  // The next point one cool-down later.
  Run(178.0f, 1.0f);
  EXPECT_FLOAT_EQ(Energy(), 41);
  Run(3.0f, 1.0f);
  EXPECT_FLOAT_EQ(Energy(), 42);
}

TEST_F(EndpointsEconomy, AtTheMaximumTheCountdownCyclesWithoutAddingEnergy) {
  WalletWithEnergy(100, 0);
  EXPECT_FLOAT_EQ(net->EnergyNextTimeFill(), -1);
  Run(400.0f, 1.0f);
  EXPECT_FLOAT_EQ(Energy(), 100);
}

TEST_F(EndpointsEconomy, UpdateCurrencyRefreshesTheWallet) {
  const size_t before = server.Control().CountRequests("/api/user/balance");
  ASSERT_TRUE(server.SetBalance(player->userId, "gold", 77));
  ZEV::EventController::RaiseEvent(ZEV::EventList::GamePlay::UPDATE_CURRENCY,
                                   ZEV::EventParam(nullptr, ZEV::ObjectRef::Box(true)));
  ASSERT_TRUE(StepUntil([&] { return player->GetCurrency(Currency::gold) == 77; }));
  EXPECT_EQ(server.Control().CountRequests("/api/user/balance"), before + 1);
}

TEST_F(EndpointsEconomy, UnlocksAndRefillsShortOfGoldToastAndReject) {
  ASSERT_TRUE(server.SetBalance(player->userId, "gold", 0));
  struct Case {
    const char* name;
    std::function<engine::Promise<ZEV::Response>()> call;
  };
  const Case cases[] = {
      {"slot", [&] { return net->UserUnlockGF(3, Currency::gold); }},
      {"gallery", [&] { return net->UserUnlockGallery(3, Currency::gold); }},
      {"refill", [&] { return net->RefillByCurrency(); }},
  };
  for (const Case& c : cases) {
    ui->toasts.clear();
    bool thenRan = false;
    auto p = c.call();
    p.Then([&](const std::optional<ZEV::Response>&) { thenRan = true; });
    auto o = Wait(p);
    ASSERT_TRUE(o.Rejected()) << c.name;
    EXPECT_EQ(o.reason, ZEV::RestError::ERROR_BALANCE_NOT_ENOUGH) << c.name;
    EXPECT_FALSE(thenRan) << c.name;
    ASSERT_EQ(ui->toasts.size(), 1u) << c.name;
    EXPECT_EQ(ui->toasts[0], "You do not have enough balance to do this action") << c.name;
  }
}

TEST_F(EndpointsEconomy, AnUnlockSendsItsBodyAndTheNewBalanceFollows) {
  auto o = Wait(net->UserUnlockGF(3, Currency::gold));
  ASSERT_TRUE(o.HasValue());
  auto body = LastBody("/api/user/unlock-slot");
  EXPECT_EQ(body, nlohmann::json({{"slotNumber", 3}, {"currencyCode", "gold"}}));
  ASSERT_TRUE(Wait(net->UserCheckBalance(false)).HasValue());
  EXPECT_FLOAT_EQ(player->GetCurrency(Currency::gold), 150);

  auto terms = Wait(net->RefillRequired());
  ASSERT_TRUE(terms.HasValue());
  ASSERT_TRUE(terms.value->data);
  EXPECT_EQ(terms.value->data->currencySourceCode, Currency::gold);
  EXPECT_GT(terms.value->data->valueRequired, 0);
  EXPECT_EQ(server.Control().RequestsTo("/api/user/required-refill").back().body, "{}");
}

TEST_F(EndpointsEconomy, AWalletWithoutAnAnswerKeepsTheBalancesAndTheCountdown) {
  WalletWithEnergy(40, 170);
  server.Control().SetFault("/api/user/balance", Fault(500, 1));
  auto o = Wait(net->UserCheckBalance(false));
  EXPECT_FALSE(o.HasValue());
  EXPECT_FALSE(net->userBalance.has_value());
  ASSERT_TRUE(net->userBalanceEnergy.has_value());
  EXPECT_FLOAT_EQ(Energy(), 40);
}

// Answers the backend cannot give: a wallet with currencies this client does not know, and a
// price configuration that is not complete.
class EndpointsRawEconomy : public EndpointsTest {};

TEST_F(EndpointsRawEconomy, UnknownCurrenciesAreSkipped) {
  nlohmann::json wallet = {{"statusCode", "200"},
                           {"data",
                            {{{"currencyId", 9}, {"currencyCode", "diamond"}, {"balance", 999}},
                             {{"currencyId", 3}, {"currencyCode", "vCoin"}, {"balance", 3}},
                             {{"currencyId", 1}, {"currencyCode", "gold"}, {"balance", 7}}}}};
  nettest::RawServer raw(nettest::RawServer::Answer(200, wallet.dump()));
  ASSERT_TRUE(ZEV::API::UseServer(raw.Base()));
  Build();
  player->SetCurrency(Currency::energy, 12);
  auto o = Wait(net->UserCheckBalance(false));
  ASSERT_TRUE(o.HasValue());
  EXPECT_FLOAT_EQ(player->GetCurrency(Currency::gold), 7);
  EXPECT_FLOAT_EQ(player->GetCurrency(Currency::energy), 12);
  EXPECT_FALSE(net->userBalanceEnergy.has_value());
}

TEST_F(EndpointsRawEconomy, EntriesWhoseValuesDoNotDecodeAreSkippedAndTheOldBalanceStays) {
  struct Case {
    const char* name;
    nlohmann::json gold;  // the gold entry of the answer
  };
  const Case cases[] = {
      {"balance of the wrong type", {{"currencyId", 1}, {"currencyCode", "gold"}, {"balance", "lots"}}},
      {"balance out of float range", {{"currencyId", 1}, {"currencyCode", "gold"}, {"balance", 1e39}}},
      {"negative balance", {{"currencyId", 1}, {"currencyCode", "gold"}, {"balance", -5}}},
      {"no balance", {{"currencyId", 1}, {"currencyCode", "gold"}}},
      {"currency of the wrong type", {{"currencyId", 1}, {"currencyCode", true}, {"balance", 7}}},
      {"currency out of range", {{"currencyId", 1}, {"currencyCode", 42}, {"balance", 7}}},
  };
  Build();
  for (const Case& c : cases) {
    nlohmann::json wallet = {
        {"statusCode", "200"},
        {"data", {c.gold, {{"currencyId", 2}, {"currencyCode", "energy"}, {"balance", 30}, {"secondCountdown", 60}}}}};
    nettest::RawServer raw(nettest::RawServer::Answer(200, wallet.dump()));
    ASSERT_TRUE(ZEV::API::UseServer(raw.Base()));
    player->SetCurrency(Currency::gold, 200);
    player->SetCurrency(Currency::energy, 1);
    ASSERT_TRUE(Wait(net->UserCheckBalance(false)).HasValue()) << c.name;
    EXPECT_FLOAT_EQ(player->GetCurrency(Currency::gold), 200) << c.name;
    EXPECT_FLOAT_EQ(player->GetCurrency(Currency::energy), 30) << c.name;
  }
}

TEST_F(EndpointsRawEconomy, AnIncompletePriceConfigurationKeepsTheOneInUse) {
  config->economyDataConfig->config.energyCoolDown = 90;
  nlohmann::json prices = {{"statusCode", "200"},
                           {"data", {{"gallaryCost", nlohmann::json::array()}, {"energyCoolDown", 0}}}};
  nettest::RawServer raw(nettest::RawServer::Answer(200, prices.dump()));
  ASSERT_TRUE(ZEV::API::UseServer(raw.Base()));
  Build();
  ZEV::EventController::RaiseEvent(ZEV::EventList::GamePlay::LOGIN_SUCCESS);
  Settle();
  EXPECT_EQ(config->economyDataConfig->config.energyCoolDown, 90);
}

}  // namespace
