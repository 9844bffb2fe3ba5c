// Idempotency keys: a charging request tried again with its key is answered with the first
// answer and charged, stored and counted once; the rules around reuse, failure and age.
#include "ServerFixture.h"

#include "server/AnsweredKeys.h"

#include <filesystem>
#include <thread>
#include <unistd.h>

namespace sorrel::server::test {
namespace {

// Adds keyed posting and three readings that show whether a request took effect: gold, energy and
// stored chat rows.
class IdempotencyTest : public ServerFixture {
protected:
    // Sends the key as a header next to the usual ones, so the body is the same with or without a
    // key. From also turns a broken connection into an Answer, with status 0.
    Answer PostKeyed(const std::string& path, const nlohmann::json& body, const std::string& token, const std::string& key)
    {
        httplib::Headers headers = Headers(token);
        headers.emplace(AnsweredKeys::HEADER, key);
        return From(client->Post(path.c_str(), headers, body.dump(), "application/json"));
    }
    // Read straight from the server object, not over HTTP, so it works even when an answer was
    // lost. The user must exist, since the result is dereferenced unchecked.
    double Gold(const User& user) { return *server->Balance(user.id, "gold"); }
    double Energy(const User& user) { return *server->Balance(user.id, "energy"); }
    // Counts both sides of the chat: one answered message gives 2.
    int64_t Rows(const User& user, int64_t bot)
    {
        return Get("/api/chat?botId=" + std::to_string(bot), user.token).Data()["count"].get<int64_t>();
    }
};

TEST_F(IdempotencyTest, EveryChargingRouteChargesOnceForOneKey)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    struct Case {
        const char* path;
        nlohmann::json body;
        double goldSpent;
    };
    // The prices add up to 96, and the two unkeyed refills at the end take 20 more, so the 200
    // gold at the start covers the whole test.
    const Case cases[] = {
        {"/api/chat", ChatBody(bot, "hello there"), 1},
        {"/api/user/post-gallery", {{"galleryNumber", 3}, {"currencyCode", "gold"}}, 20},
        {"/api/user/unlock-slot", {{"slotNumber", 3}, {"currencyCode", "gold"}}, 50},
        {"/api/user/refill-exchange", nlohmann::json::object(), 10},
        {"/api/girlfriend/generate-image", PictureBody(2), 15},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each route gets a key of its own, because a key already used on another route is refused
        // with 422.
        const std::string key = "key-" + std::to_string(++n);
        const double before = Gold(user);
        const Answer first = PostKeyed(c.path, c.body, user.token, key);
        ASSERT_EQ(first.status, 200) << c.path << " " << first.body;
        const Answer again = PostKeyed(c.path, c.body, user.token, key);
        EXPECT_EQ(again.status, first.status) << c.path;
        // The second answer must be the first one byte for byte, ids included, and not a newly
        // made one that looks alike.
        EXPECT_EQ(again.body, first.body) << c.path;
        // Measured across both posts: a slot charged twice would show 100 here instead of 50.
        EXPECT_DOUBLE_EQ(before - Gold(user), c.goldSpent) << c.path;
    }
    EXPECT_EQ(Rows(user, bot), 2);
    // Without a key, a request is a new one every time.
    const double before = Gold(user);
    Post("/api/user/refill-exchange", nlohmann::json::object(), user.token);
    Post("/api/user/refill-exchange", nlohmann::json::object(), user.token);
    EXPECT_DOUBLE_EQ(before - Gold(user), 20);
}

TEST_F(IdempotencyTest, AResendWithItsKeyIsTheSameMessageAndAnotherBodyIsRefused)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    const Answer first = PostKeyed("/api/chat", ChatBody(bot, "hi", "gold", 1), user.token, "chat-1");
    ASSERT_EQ(first.status, 200);
    // A resend counts again, says it is one and may be paid in the other currency.
    nlohmann::json resend = ChatBody(bot, "hi", "energy", 2);
    resend["isResend"] = true;
    const Answer again = PostKeyed("/api/chat", resend, user.token, "chat-1");
    EXPECT_EQ(again.status, 200);
    // The count, the resend flag and the currency differ between the two bodies, so they do not
    // take part in deciding whether a key is reused for the same message. The text does, as the
    // next request shows.
    EXPECT_EQ(again.body, first.body);

    const Answer other = PostKeyed("/api/chat", ChatBody(bot, "something else"), user.token, "chat-1");
    EXPECT_EQ(other.status, 422);
    EXPECT_TRUE(other.IsEnvelope());
    // The key is tied to its route too: a refill under a chat's key is refused.
    EXPECT_EQ(PostKeyed("/api/user/refill-exchange", nlohmann::json::object(), user.token, "chat-1").status, 422);
    EXPECT_DOUBLE_EQ(Gold(user), 199);
    // The resend offered energy; the balance stays at 5 because the message was already paid in
    // gold.
    EXPECT_DOUBLE_EQ(Energy(user), 5);
    EXPECT_EQ(Rows(user, bot), 2);
}

TEST_F(IdempotencyTest, FailuresAreNotKeptKeysBelongToOneUserAndLastADay)
{
    const User user = Login();
    const User other = Login("install-2");
    const nlohmann::json slot = {{"slotNumber", 3}, {"currencyCode", "gold"}};
    // Short of gold: nothing charged, nothing kept; the retry after a top-up goes through.
    server->SetBalance(user.id, "gold", 10);
    // 10 gold does not cover the 50 for the slot. Were this 402 kept under the key, the retry
    // below would get it again in spite of the new balance.
    EXPECT_EQ(PostKeyed("/api/user/unlock-slot", slot, user.token, "slot-3").status, 402);
    server->SetBalance(user.id, "gold", 100);
    EXPECT_EQ(PostKeyed("/api/user/unlock-slot", slot, user.token, "slot-3").status, 200);
    EXPECT_DOUBLE_EQ(Gold(user), 50);
    // The same key from another player is hers alone.
    EXPECT_EQ(PostKeyed("/api/user/unlock-slot", slot, other.token, "slot-3").status, 200);
    EXPECT_DOUBLE_EQ(Gold(other), 150);

    const nlohmann::json refill = nlohmann::json::object();
    ASSERT_EQ(PostKeyed("/api/user/refill-exchange", refill, user.token, "refill-a").status, 200);
    // One second short of a day the key still holds: the refill took the gold from 50 to 40, and
    // the repeat leaves it there. Two more seconds make the key older than a day, and the same
    // request is charged again, down to 30.
    server->Control().AdvanceClock(24 * 3600 - 1);
    ASSERT_EQ(PostKeyed("/api/user/refill-exchange", refill, user.token, "refill-a").status, 200);
    EXPECT_DOUBLE_EQ(Gold(user), 40);
    server->Control().AdvanceClock(2);
    ASSERT_EQ(PostKeyed("/api/user/refill-exchange", refill, user.token, "refill-a").status, 200);
    EXPECT_DOUBLE_EQ(Gold(user), 30) << "a key older than a day names a new action";

    // One byte over the longest permitted key, and a key with a space in it. Both are refused
    // before anything is charged.
    for (const std::string& bad : {std::string(AnsweredKeys::MAX_KEY_BYTES + 1, 'k'), std::string("two words")}) {
        EXPECT_EQ(PostKeyed("/api/user/refill-exchange", refill, user.token, bad).status, 400);
    }
    EXPECT_DOUBLE_EQ(Gold(user), 30);
}

TEST_F(IdempotencyTest, TwoRequestsWithOneKeyAtOnceChargeOnce)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    // Eight senders at once could otherwise meet the limit of five and get 429.
    server->Control().SetChatFloodLimit(0);
    std::vector<std::thread> senders;
    // Sized before the threads start, so the vector never moves; each thread writes only its own
    // element and no lock is needed.
    std::vector<int> statuses(8, 0);
    for (size_t i = 0; i < statuses.size(); ++i) {
        // i is captured by value because the loop goes on changing it. The rest is captured by
        // reference, which holds because the threads are joined before these locals go away.
        senders.emplace_back([&, i] {
            // A client for each thread gives each its own connection, so the requests can really
            // overlap.
            httplib::Client own("127.0.0.1", port);
            httplib::Headers headers = Headers(user.token);
            headers.emplace(AnsweredKeys::HEADER, "chat-race");
            const auto result = own.Post("/api/chat", headers, ChatBody(bot, "race").dump(), "application/json");
            statuses[i] = result ? result->status : 0;
        });
    }
    // The statuses may be read only after every sender has finished.
    for (std::thread& sender : senders) {
        sender.join();
    }
    for (int status : statuses) {
        EXPECT_EQ(status, 200);
    }
    EXPECT_DOUBLE_EQ(Gold(user), 199);
    EXPECT_EQ(Rows(user, bot), 2);
}

TEST_F(IdempotencyTest, ALostAnswerIsGivenAgainToTheRetry)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    RouteFault lost;
    // The route does its work and only the answer is lost, so the client cannot tell whether it
    // was charged. The fault counts once, which lets the retry through.
    lost.dropAnswer = true;
    lost.times = 1;
    server->Control().SetFault("POST /api/chat", lost);
    const Answer dropped = PostKeyed("/api/chat", ChatBody(bot, "are you there"), user.token, "chat-lost");
    EXPECT_EQ(dropped.status, 0) << "the connection was reset";
    EXPECT_DOUBLE_EQ(Gold(user), 199) << "the charge was applied";
    // The retry has a different message count and no isResend flag; the key alone leads it to the
    // kept answer.
    const Answer retry = PostKeyed("/api/chat", ChatBody(bot, "are you there", "gold", 2), user.token, "chat-lost");
    ASSERT_EQ(retry.status, 200);
    EXPECT_FALSE(retry.Data()["responseMessage"].get<std::string>().empty());
    EXPECT_DOUBLE_EQ(Gold(user), 199);
    EXPECT_EQ(Rows(user, bot), 2);
}

TEST_F(IdempotencyTest, KeptAnswersOutliveARestartOfTheServer)
{
    // The process id in the name keeps test processes running side by side out of each other's
    // database.
    const auto dir = std::filesystem::temp_directory_path() / ("sorrel-keys-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string db = (dir / "state.db").string();
    std::string first;
    User user;
    // The first run logs in and pays, the second opens a new server on the same file and repeats
    // the request. User and token live outside the loop, so the second run also relies on the
    // stored login.
    for (int run = 0; run < 2; ++run) {
        server->Stop();
        client.reset();
        server = std::make_unique<Server>(db);
        port = server->Start(0);
        ASSERT_GT(port, 0);
        // Both runs start at the same time, so the kept answer has not aged when the second one
        // asks for it.
        server->Control().UseManualClock(START_MS);
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        if (run == 0) {
            user = Login();
        }
        const Answer answer = PostKeyed("/api/user/refill-exchange", nlohmann::json::object(), user.token, "refill-x");
        ASSERT_EQ(answer.status, 200);
        // 200 less one refill of 10, in both runs: a key forgotten over the restart would give 180
        // in the second.
        EXPECT_DOUBLE_EQ(Gold(user), 190);
    }
    client.reset();
    server->Stop();
    // Replaces the server that uses the database file before the directory is deleted, and leaves
    // the fixture a running server.
    server = std::make_unique<Server>();
    server->Start(0);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace sorrel::server::test
