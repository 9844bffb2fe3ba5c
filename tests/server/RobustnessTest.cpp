#include "ServerFixture.h"

#include <random>

namespace sorrel::server::test {
namespace {

class RobustnessTest : public ServerFixture {};

const char* const POST_ROUTES[] = {
    "/api/auth/login-anonymous", "/api/chat", "/api/persona/random-persona", "/api/girlfriend",
    "/api/user/post-gallery", "/api/user/unlock-slot", "/api/user/required-refill", "/api/user/refill-exchange",
    "/api/user/reward-ads", "/api/girlfriend/generate-image", "/api/girlfriend/1/generate-image",
    "/api/image/random-pick", "/api/image/verify-image", "/api/girlfriend/filter-prompt",
    "/api/girlfriend/1/save-image", "/api/v1/artwork/list",
};

const char* const KEYS[] = {"uuid", "content", "botId", "currencyCode", "promptId", "chatTemplateId", "prevChatList",
                            "randomType", "personaKey", "countTime", "name", "imageId", "avatarUrl", "seed", "prompt",
                            "galleryNumber", "slotNumber", "style", "size", "safetyChecker", "ecpm", "isRegenerate",
                            "image", "imageUrl", "page", "page_size", "order_by", "keyword", "time_to", "userChatCount"};

nlohmann::json RandomValue(std::mt19937& rng, int depth)
{
    switch (rng() % (depth > 2 ? 7 : 9)) {
    case 0: return nullptr;
    case 1: return (rng() & 1) != 0;
    case 2: return static_cast<int64_t>(rng()) - 2'000'000'000LL;
    case 3: return std::numeric_limits<int64_t>::max();
    case 4: return -1e300 * static_cast<double>(rng() % 3);
    case 5: return std::string(rng() % 3 == 0 ? 5000 : rng() % 12, static_cast<char>('a' + rng() % 26));
    case 6: return "gold";
    case 7: {
        nlohmann::json list = nlohmann::json::array();
        for (unsigned i = 0; i < rng() % 4; ++i) {
            list.push_back(RandomValue(rng, depth + 1));
        }
        return list;
    }
    default: {
        nlohmann::json object = nlohmann::json::object();
        object["k"] = RandomValue(rng, depth + 1);
        return object;
    }
    }
}

std::string RandomBody(std::mt19937& rng)
{
    switch (rng() % 5) {
    case 0: {
        std::string bytes(rng() % 200, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(rng() % 256);
        }
        return bytes;
    }
    case 1: return std::string(rng() % 50, '[') + std::string(rng() % 50, ']');
    case 2: return RandomValue(rng, 0).dump();
    default: {
        nlohmann::json object = nlohmann::json::object();
        for (unsigned i = 0; i < 1 + rng() % 8; ++i) {
            object[KEYS[rng() % std::size(KEYS)]] = RandomValue(rng, 0);
        }
        return object.dump();
    }
    }
}

TEST_F(RobustnessTest, RandomBodiesOnEveryRouteGetEnvelopesNeverACrash)
{
    const User user = Login();
    CreateCompanion(user);
    server->Control().SetChatFloodLimit(0);
    std::mt19937 rng(20240601);
    for (int round = 0; round < 40; ++round) {
        for (const char* path : POST_ROUTES) {
            const std::string body = RandomBody(rng);
            const Answer answer = Post(path, body, user.token);
            ASSERT_NE(answer.status, 0) << path << " died on " << nlohmann::json(body).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
            EXPECT_LT(answer.status, 500) << path << ": " << answer.body;
            EXPECT_TRUE(answer.IsEnvelope()) << path << ": " << answer.body;
        }
    }
    EXPECT_EQ(Get("/generate_204").status, 204);
}

TEST_F(RobustnessTest, OddQueriesAndHugeBodiesAreRefusedCleanly)
{
    const User user = Login();
    for (const char* query : {"?botId=99999999999999999999", "?botId=1&page=9999999", "?botId=%00", "?botId=1&botId=2"}) {
        const Answer answer = Get(std::string("/api/chat") + query, user.token);
        EXPECT_TRUE(answer.status == 200 || answer.status == 400) << query;
        EXPECT_TRUE(answer.IsEnvelope()) << query;
    }
    const Answer huge = Post("/api/chat", std::string(2 << 20, 'x'), user.token);
    EXPECT_EQ(huge.status, 413);
    EXPECT_EQ(Get("/generate_204").status, 204);
}

} // namespace
} // namespace sorrel::server::test
