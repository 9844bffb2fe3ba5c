/*
 * Exercises the faults a test can plant in the server: forced statuses, broken bodies and delays,
 * each set through Control() under a path, optionally with a method in front. A fault takes effect
 * before the route's own checks and lasts until its count is used up, it is cleared or the server
 * is reset. The last test works without the fixture and covers starting and stopping a server.
 */
#include "ServerFixture.h"

#include <chrono>

namespace sorrel::server::test {
namespace {

class FaultTest : public ServerFixture {};

// 201 is in the list because a forced status need not be an error. With times set to 1 the fault
// is spent on the first post, and the second reaches the real route.
TEST_F(FaultTest, ForcedStatusesAnswerInsteadOfTheRoute)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    for (const int status : {201, 401, 402, 429, 500}) {
        RouteFault fault;
        fault.status = status;
        fault.times = 1;
        server->Control().SetFault("/api/chat", fault);
        const Answer forced = Post("/api/chat", ChatBody(bot, "hi"), user.token);
        EXPECT_EQ(forced.status, status);
        ASSERT_TRUE(forced.IsEnvelope());
        EXPECT_EQ(forced.json["statusCode"], std::to_string(status));
        // Starts a fresh second for the flood limit, so the messages of five rounds do not pile up
        // into a real 429.
        server->Control().AdvanceClock(1);
        EXPECT_EQ(Post("/api/chat", ChatBody(bot, "hi"), user.token).status, 200) << "after " << status;
    }
}

TEST_F(FaultTest, FaultsMatchByPathTemplateAndMethod)
{
    const User user = Login();
    RouteFault fault;
    fault.status = 500;
    // {id} stands for one path segment: the path with 5 in it matches, the one without an id does
    // not. No companion 5 was created, so the fault also answers before any lookup.
    server->Control().SetFault("/api/girlfriend/{id}/generate-image", fault);
    EXPECT_EQ(Post("/api/girlfriend/5/generate-image", PictureBody(1), user.token).status, 500);
    EXPECT_EQ(Post("/api/girlfriend/generate-image", PictureBody(1), user.token).status, 200);
    server->Control().ClearFaults();

    // With a method in front, the fault hits only that method; a POST to the same path goes
    // through. ClearFault takes the same string.
    server->Control().SetFault("GET /api/chat", fault);
    EXPECT_EQ(Get("/api/chat?botId=1", user.token).status, 500);
    EXPECT_EQ(Post("/api/chat", ChatBody(CreateCompanion(user), "hi"), user.token).status, 200);
    server->Control().ClearFault("GET /api/chat");
    EXPECT_EQ(Get("/api/chat?botId=1", user.token).status, 200);
}

// Nobody logs in here: without the fault this request would get 401.
TEST_F(FaultTest, ForcedStatusComesBeforeTheTokenCheck)
{
    RouteFault fault;
    fault.status = 503;
    server->Control().SetFault("/api/user/balance", fault);
    EXPECT_EQ(Get("/api/user/balance").status, 503);
}

TEST_F(FaultTest, MalformedBodyIsNotJson)
{
    const User user = Login();
    RouteFault fault;
    fault.malformedBody = true;
    fault.times = 1;
    server->Control().SetFault("/api/system/girlfriend-style", fault);
    const Answer broken = Get("/api/system/girlfriend-style", user.token);
    EXPECT_EQ(broken.status, 200);
    // Only the body is spoiled; the status stays 200, so a client has to notice the failure when
    // parsing.
    EXPECT_TRUE(broken.json.is_discarded());
    EXPECT_TRUE(Get("/api/system/girlfriend-style", user.token).IsEnvelope());
}

TEST_F(FaultTest, DelayHoldsTheAnswer)
{
    RouteFault fault;
    fault.delayMs = 300;
    server->Control().SetFault("/generate_204", fault);
    // The delay runs in real time, so it is measured with the steady clock and not with the
    // server's adjustable one. Only a lower bound is checked, as a busy machine may take longer.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Get("/generate_204").status, 204);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
}

TEST_F(FaultTest, DelayedClientTimesOut)
{
    RouteFault fault;
    fault.delayMs = 5000;
    server->Control().SetFault("/helper/get_time_utc", fault);
    // 200,000 microseconds, far below the 5 second delay, so the client gives up first and Get
    // reports status 0.
    client->set_read_timeout(0, 200'000);
    EXPECT_EQ(Get("/helper/get_time_utc").status, 0);
    // Stopping does not wait out the delay.
    const auto started = std::chrono::steady_clock::now();
    server->Stop();
    // About 4.8 seconds of the delay are left at this point, so a Stop that waited for it would
    // miss the 3 second bound.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}

TEST_F(FaultTest, ResetForgetsEverything)
{
    const User user = Login();
    RouteFault fault;
    fault.status = 500;
    server->Control().SetFault("/api/user/balance", fault);
    server->Control().SetRequireToken(false);
    server->Reset();
    // Has to come before the next request, which would be logged again.
    EXPECT_TRUE(server->Control().Requests().empty());
    // 401 proves three things at once: a surviving fault would give 500, and a surviving token or
    // a token check still switched off would give 200.
    EXPECT_EQ(Get("/api/user/balance", user.token).status, 401); // the token went with the data
    const User again = Login();
    EXPECT_EQ(Get("/api/user/balance", again.token).status, 200);
}

} // namespace
} // namespace sorrel::server::test

namespace sorrel::server::test {
namespace {

// Start reports failure as -1: for a server already running, for a port in use and for a database
// that cannot be opened. Port 0 asks the system for a free port, and the number chosen is
// returned.
TEST(ServerLifeTest, ATakenPortIsRefusedAndStartRunsOnce)
{
    // The refusals below are expected, so their log lines are muted. The level is shared by the
    // whole process and is put back at the end for the tests that follow.
    Log::SetLevel(Log::Level::Off);
    Server first;
    const int port = first.Start(0);
    ASSERT_GT(port, 0);
    EXPECT_EQ(first.Start(0), -1);
    Server second;
    EXPECT_EQ(second.Start(port), -1);
    EXPECT_EQ(Server("/nonexistent-dir/x.db").Start(0), -1);
    first.Stop();
    // Stopping a stopped server must do no harm.
    first.Stop();
    Log::SetLevel(Log::Level::Error);
}

} // namespace
} // namespace sorrel::server::test
