#include "ServerFixture.h"

#include <atomic>
#include <thread>
#include <vector>

namespace sorrel::server::test {
namespace {

class WalletTest : public ServerFixture {
protected:
    double BalanceOf(const User& user, const std::string& currency, double* countdown = nullptr)
    {
        const Answer answer = Get("/api/user/balance", user.token);
        for (const auto& entry : answer.Data()) {
            if (entry["currencyCode"] == currency) {
                if (countdown != nullptr) {
                    *countdown = entry["secondCountdown"].get<double>();
                }
                return entry["balance"].get<double>();
            }
        }
        ADD_FAILURE() << "no " << currency << " in " << answer.body;
        return -1;
    }
};

TEST_F(WalletTest, NewUserStartsWithTheConfiguredBalances)
{
    const User user = Login();
    const Answer config = Get("/api/system/payment-config", user.token);
    double countdown = 0;
    EXPECT_EQ(BalanceOf(user, "energy", &countdown), config.Data()["energyBegining"].get<double>());
    EXPECT_DOUBLE_EQ(countdown, config.Data()["energyCoolDown"].get<double>());
    EXPECT_GT(BalanceOf(user, "gold"), 0);
}

TEST_F(WalletTest, ChargesWhatTheConfigurationSays)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    const double gold = BalanceOf(user, "gold");
    const double energy = BalanceOf(user, "energy");
    const Answer chat = Post("/api/chat", ChatBody(bot, "hi", "gold"), user.token);
    EXPECT_DOUBLE_EQ(chat.Data()["price"].get<double>(), 1.0);
    Post("/api/chat", ChatBody(bot, "hi", "energy"), user.token);
    Post("/api/girlfriend/generate-image", PictureBody(1), user.token);
    Post("/api/girlfriend/generate-image", PictureBody(2), user.token);
    EXPECT_DOUBLE_EQ(BalanceOf(user, "gold"), gold - 1 - 10 - 15);
    EXPECT_DOUBLE_EQ(BalanceOf(user, "energy"), energy - 1);
}

struct ShortCase {
    const char* path;
    nlohmann::json body;
    const char* currency;
};

TEST_F(WalletTest, ShortBalanceAnswers402AndChargesNothing)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    const ShortCase cases[] = {
        {"/api/chat", ChatBody(bot, "hi", "gold"), "gold"},
        {"/api/chat", ChatBody(bot, "hi", "energy"), "energy"},
        {"/api/girlfriend/generate-image", PictureBody(1), "gold"},
        {"/api/user/unlock-slot", {{"slotNumber", 3}, {"currencyCode", "gold"}}, "gold"},
        {"/api/user/post-gallery", {{"galleryNumber", 3}, {"currencyCode", "gold"}}, "gold"},
        {"/api/user/refill-exchange", nlohmann::json::object(), "gold"},
    };
    for (const ShortCase& c : cases) {
        ASSERT_TRUE(server->SetBalance(user.id, c.currency, 0.5));
        const Answer answer = Post(c.path, c.body, user.token);
        EXPECT_EQ(answer.status, 402) << c.path << " " << answer.body;
        ASSERT_TRUE(answer.IsEnvelope());
        EXPECT_EQ(answer.json["messenger"], "You do not have enough balance to do this action");
        EXPECT_DOUBLE_EQ(*server->Balance(user.id, c.currency), 0.5) << c.path;
    }
    EXPECT_EQ(server->Control().CountRequests("/api/chat"), 2u);
    // Nothing was stored for the refused messages.
    const Answer history = Get("/api/chat?botId=" + std::to_string(bot), user.token);
    EXPECT_EQ(history.Data()["count"], 0);
}

TEST_F(WalletTest, EnergyRegeneratesOnTheServerClock)
{
    const User user = Login();
    ASSERT_TRUE(server->SetBalance(user.id, "energy", 40));
    double countdown = 0;
    EXPECT_EQ(BalanceOf(user, "energy", &countdown), 40);
    EXPECT_DOUBLE_EQ(countdown, 180);

    server->Control().AdvanceClock(175);
    EXPECT_EQ(BalanceOf(user, "energy", &countdown), 40);
    EXPECT_DOUBLE_EQ(countdown, 5);

    server->Control().AdvanceClock(5);
    EXPECT_EQ(BalanceOf(user, "energy", &countdown), 41);
    EXPECT_DOUBLE_EQ(countdown, 180);

    server->Control().AdvanceClock(180 * 10 + 30);
    EXPECT_EQ(BalanceOf(user, "energy", &countdown), 51);
    EXPECT_DOUBLE_EQ(countdown, 150);
}

TEST_F(WalletTest, EnergyStopsAtTheMaximumAndLeavesHigherBalances)
{
    const User user = Login();
    server->SetBalance(user.id, "energy", 99);
    server->Control().AdvanceClock(180.0 * 50);
    EXPECT_EQ(BalanceOf(user, "energy"), 100);
    server->SetBalance(user.id, "energy", 130);
    server->Control().AdvanceClock(180.0 * 5);
    EXPECT_EQ(BalanceOf(user, "energy"), 130);
    // Spending from a full meter starts a whole countdown.
    server->SetBalance(user.id, "energy", 100);
    server->Control().AdvanceClock(1000);
    const int64_t bot = CreateCompanion(user);
    Post("/api/chat", ChatBody(bot, "hi", "energy"), user.token);
    double countdown = 0;
    EXPECT_EQ(BalanceOf(user, "energy", &countdown), 99);
    EXPECT_DOUBLE_EQ(countdown, 180);
}

TEST_F(WalletTest, SlotsUnlockInOrderAndOnlyOnce)
{
    const User user = Login();
    const double gold = BalanceOf(user, "gold");
    EXPECT_EQ(Post("/api/user/unlock-slot", nlohmann::json{{"slotNumber", 2}, {"currencyCode", "gold"}}, user.token).status, 200);
    EXPECT_EQ(BalanceOf(user, "gold"), gold); // slot 2 is owned from the start
    EXPECT_EQ(Post("/api/user/unlock-slot", nlohmann::json{{"slotNumber", 4}, {"currencyCode", "gold"}}, user.token).status, 400);
    EXPECT_EQ(Post("/api/user/unlock-slot", nlohmann::json{{"slotNumber", 3}, {"currencyCode", "gold"}}, user.token).status, 200);
    EXPECT_EQ(BalanceOf(user, "gold"), gold - 50);
    EXPECT_EQ(Post("/api/user/unlock-slot", nlohmann::json{{"slotNumber", 3}, {"currencyCode", "gold"}}, user.token).status, 200);
    EXPECT_EQ(BalanceOf(user, "gold"), gold - 50);
    EXPECT_EQ(Post("/api/user/unlock-slot", nlohmann::json{{"slotNumber", 4}, {"currencyCode", "usd"}}, user.token).status, 400);
}

TEST_F(WalletTest, RefillsByGoldAndByAdvert)
{
    const User user = Login();
    server->SetBalance(user.id, "energy", 0);
    const double gold = BalanceOf(user, "gold");
    Answer terms = Post("/api/user/required-refill", std::string("{}"), user.token);
    EXPECT_EQ(terms.Data()["valueRequired"], 10);
    EXPECT_EQ(terms.Data()["currencySourceCode"], "gold");
    EXPECT_EQ(terms.Data()["refillByRewardSecondCountDown"], "");

    EXPECT_EQ(Post("/api/user/refill-exchange", std::string("{}"), user.token).status, 200);
    EXPECT_EQ(BalanceOf(user, "gold"), gold - 10);
    EXPECT_EQ(BalanceOf(user, "energy"), 20);

    EXPECT_EQ(Post("/api/user/reward-ads", std::string("{}"), user.token).status, 200);
    EXPECT_EQ(BalanceOf(user, "energy"), 30);
    terms = Post("/api/user/required-refill", std::string("{}"), user.token);
    EXPECT_EQ(terms.Data()["refillByRewardSecondCountDown"], "60");
    EXPECT_EQ(Post("/api/user/reward-ads", std::string("{}"), user.token).status, 400);
    server->Control().AdvanceClock(60);
    EXPECT_EQ(Post("/api/user/reward-ads", std::string("{}"), user.token).status, 200);
    EXPECT_EQ(BalanceOf(user, "energy"), 40);
}

TEST_F(WalletTest, ParallelChargesNeverSpendTheSameGoldTwice)
{
    const User user = Login();
    server->Control().SetChatFloodLimit(0);
    const int64_t bot = CreateCompanion(user);
    server->SetBalance(user.id, "gold", 10);
    std::vector<std::thread> threads;
    std::atomic<int> paid{0};
    std::atomic<int> refused{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            httplib::Client own("127.0.0.1", port);
            for (int i = 0; i < 5; ++i) {
                const auto result = own.Post("/api/chat", Headers(user.token), ChatBody(bot, "hi").dump(), "application/json");
                (result && result->status == 200 ? paid : refused)++;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(paid.load(), 10);
    EXPECT_EQ(refused.load(), 10);
    EXPECT_DOUBLE_EQ(*server->Balance(user.id, "gold"), 0);
}

} // namespace
} // namespace sorrel::server::test
