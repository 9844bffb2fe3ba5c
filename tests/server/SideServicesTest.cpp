#include "ServerFixture.h"

namespace sorrel::server::test {
namespace {

class SideServicesTest : public ServerFixture {};

TEST_F(SideServicesTest, ProbeAnswers204WithNoBody)
{
    const Answer answer = Get("/generate_204");
    EXPECT_EQ(answer.status, 204);
    EXPECT_TRUE(answer.body.empty());
}

TEST_F(SideServicesTest, ServerTimeIsUnixSecondsOfItsClock)
{
    EXPECT_EQ(Get("/helper/get_time_utc").body, std::to_string(START_MS / 1000));
    server->Control().AdvanceClock(90);
    EXPECT_EQ(Get("/helper/get_time_utc").body, std::to_string(START_MS / 1000 + 90));
}

TEST_F(SideServicesTest, RegionLookupHasItsFourKeys)
{
    const Answer answer = Get("/json/");
    ASSERT_EQ(answer.status, 200);
    for (const char* key : {"ipAddress", "countryCode", "countryName", "region"}) {
        EXPECT_TRUE(answer.json.contains(key)) << key;
    }
    EXPECT_EQ(answer.json["ipAddress"], "127.0.0.1");
}

TEST_F(SideServicesTest, ArtSearchPagesDiffer)
{
    const auto items = [&](int page, const char* order) {
        return Post("/api/v1/artwork/list", nlohmann::json{{"page", page}, {"page_size", 20}, {"order_by", order}, {"type", "community"},
                                                           {"keyword", "girl"}, {"time_to", 1924880400000}},
                    "")
            .Data()["items"];
    };
    EXPECT_EQ(items(1, "hot"), items(1, "hot"));
    EXPECT_NE(items(1, "hot"), items(2, "hot"));
    EXPECT_NE(items(1, "hot"), items(1, "recommend"));
    EXPECT_EQ(Post("/api/v1/artwork/list", std::string(R"({"page":"x"})")).status, 400);
}

TEST_F(SideServicesTest, ArtSearchStillAnswersWhenATokenArrives)
{
    // The server logs a warning; the answer is unchanged.
    const Answer answer = Post("/api/v1/artwork/list", nlohmann::json{{"keyword", "a"}}, "leaked-token");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(server->Control().RequestsTo("/api/v1/artwork/list").at(0).Header("x-access-token"), "leaked-token");
}

TEST_F(SideServicesTest, ChatCompletionsAnswerInTheirShape)
{
    const std::string body = R"({"model":"gpt-3.5-turbo","messages":[{"role":"user","content":"Hello?"}]})";
    const httplib::Headers keyed{{"Authorization", "Bearer test-key"}};
    const Answer answer = From(client->Post("/v1/chat/completions", keyed, body, "application/json"));
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_TRUE(answer.json["id"].is_string());
    ASSERT_EQ(answer.json["choices"].size(), 1u);
    EXPECT_EQ(answer.json["choices"][0]["message"]["role"], "assistant");
    EXPECT_FALSE(answer.json["choices"][0]["message"]["content"].get<std::string>().empty());
    EXPECT_EQ(answer.json["finish_reason"], "stop");

    EXPECT_EQ(From(client->Post("/v1/chat/completions", body, "application/json")).status, 401);
    EXPECT_EQ(From(client->Post("/v1/chat/completions", keyed, R"({"messages":[]})", "application/json")).status, 400);
    EXPECT_EQ(From(client->Post("/v1/chat/completions", keyed, "nope", "application/json")).status, 400);
}

} // namespace
} // namespace sorrel::server::test
