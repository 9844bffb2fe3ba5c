/*
 * Checks the anonymous login, the token test in front of the backend routes and the server's
 * record of requests, all through real requests to the fixture's server. Login yields a user whose
 * token the later calls pass along, and the answers are judged by status and by their common
 * envelope. The server's Control() switches the token test on and off and hands back the recorded
 * requests.
 */
#include "ServerFixture.h"

namespace sorrel::server::test {
namespace {

class AuthTest : public ServerFixture {};

struct TokenRoute {
    const char* method;
    const char* path;
};

// A row whose method is not "GET" is sent as a POST with the body "{}". Paths may carry a query,
// and a path served under two methods needs a row for each.
const TokenRoute TOKEN_ROUTES[] = {
    {"POST", "/api/chat"},
    {"GET", "/api/chat?page=1&pageSize=10&order=-id&botId=1"},
    {"GET", "/api/system/girlfriend-prompts"},
    {"GET", "/api/system/girlfriend-prompt"},
    {"GET", "/api/system/girlfriend-style"},
    {"GET", "/api/chat/story-template"},
    {"GET", "/api/persona"},
    {"POST", "/api/persona/random-persona"},
    {"POST", "/api/girlfriend"},
    {"GET", "/api/user/balance"},
    {"GET", "/api/system/payment-config"},
    {"POST", "/api/user/post-gallery"},
    {"POST", "/api/user/unlock-slot"},
    {"POST", "/api/user/required-refill"},
    {"POST", "/api/user/refill-exchange"},
    {"POST", "/api/user/reward-ads"},
    {"POST", "/api/girlfriend/generate-image"},
    {"POST", "/api/girlfriend/1/generate-image"},
    {"POST", "/api/image/random-pick"},
    {"POST", "/api/image/verify-image"},
    {"POST", "/api/girlfriend/filter-prompt"},
    {"POST", "/api/girlfriend/1/save-image"},
};

TEST_F(AuthTest, LoginIssuesTokenAndKeepsTheUserOfAnInstall)
{
    const User first = Login("install-a");
    const User again = Login("install-a");
    const User other = Login("install-b");
    EXPECT_EQ(first.token.size(), 64u);
    EXPECT_NE(first.token, again.token);
    EXPECT_EQ(first.id, again.id);
    EXPECT_NE(first.id, other.id);
    // Both tokens of the install stay valid.
    EXPECT_EQ(Get("/api/user/balance", first.token).status, 200);
    // A second login of the same install adds a token and does not revoke the first.
    EXPECT_EQ(Get("/api/user/balance", again.token).status, 200);
    EXPECT_EQ(server->UserForToken(first.token), first.id);
}

TEST_F(AuthTest, LoginAnswerCarriesEveryKey)
{
    const Answer answer = Post("/api/auth/login-anonymous", std::string(R"({"uuid":"u","platform":"Linux","idfa":"","pseudoId":"","deviceToken":"none"})"));
    ASSERT_TRUE(answer.IsEnvelope());
    const auto& data = answer.Data();
    // Tests for presence only; of these keys, just the user id and the version status are looked
    // at further below.
    for (const char* key : {"accessToken", "userInfo", "versionStatus", "minECpm", "storyMode", "isFocusChat"}) {
        EXPECT_TRUE(data.contains(key)) << key;
    }
    EXPECT_TRUE(data["userInfo"]["userID"].is_number_integer());
    EXPECT_EQ(data["versionStatus"], "no_update");
}

TEST_F(AuthTest, LoginRejectsBadBodies)
{
    // Covers an empty body, a missing, empty, blank or numeric uuid, an array, and broken JSON.
    // The blank one shows that a uuid of spaces counts as empty. Even unparsable text must be
    // answered with the envelope.
    for (const char* body : {"", "{}", R"({"uuid":""})", R"({"uuid":"   "})", R"({"uuid":5})", "[1,2]", "{nope"}) {
        const Answer answer = Post("/api/auth/login-anonymous", std::string(body));
        EXPECT_EQ(answer.status, 400) << body;
        EXPECT_TRUE(answer.IsEnvelope()) << body;
    }
}

TEST_F(AuthTest, EveryBackendRouteNeedsAValidToken)
{
    for (const TokenRoute& route : TOKEN_ROUTES) {
        for (const std::string& token : {std::string(), std::string("not-a-token")}) {
            // The expected answer is 401 even where "{}" lacks fields the route needs, so the
            // token has to be judged before the body.
            const Answer answer = std::string(route.method) == "GET" ? Get(route.path, token) : Post(route.path, std::string("{}"), token);
            EXPECT_EQ(answer.status, 401) << route.method << " " << route.path;
            // Stops at the first answer without an envelope, because the next line reads into its
            // JSON. The code in there is a string, unlike the numeric HTTP status.
            ASSERT_TRUE(answer.IsEnvelope()) << route.path;
            EXPECT_EQ(answer.json["statusCode"], "401");
        }
    }
}

TEST_F(AuthTest, TokenCanBeIgnoredForTests)
{
    server->Control().SetRequireToken(false);
    EXPECT_EQ(Get("/api/user/balance").status, 200);
    // With the test off, an empty user can own a companion and chat. Both calls have to come
    // before the switch is turned back on, which takes effect from the next request without a
    // restart.
    EXPECT_EQ(Post("/api/chat", ChatBody(CreateCompanion(User{}), "hi"), "").status, 200);
    server->Control().SetRequireToken(true);
    EXPECT_EQ(Get("/api/user/balance").status, 401);
}

TEST_F(AuthTest, RecordsEveryRequestWithItsParts)
{
    const User user = Login();
    Get("/api/chat?page=1&pageSize=10&order=-id&botId=7", user.token);
    // Requests are looked up by path alone; the query is stored apart from it, without the "?".
    const auto requests = server->Control().RequestsTo("/api/chat");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, "page=1&pageSize=10&order=-id&botId=7");
    // HTTP header names ignore case, so the lookups may spell them differently from the sender.
    EXPECT_EQ(requests[0].Header("X-Access-Token"), user.token);
    EXPECT_EQ(requests[0].Header("content-type"), "application/json");
    const auto login = server->Control().RequestsTo("/api/auth/login-anonymous");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_FALSE(login[0].HasHeader("x-access-token"));
    // The body is kept as raw text, so this search depends on the client writing no space after
    // the colon.
    EXPECT_NE(login[0].body.find("\"deviceToken\":\"none\""), std::string::npos);
}

} // namespace
} // namespace sorrel::server::test
