#include "server/Log.h"
#include "server/Server.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace sorrel::server::test {
namespace {

TEST(PersistenceTest, UsersTokensAndHistoryOutliveARestart)
{
    Log::SetLevel(Log::Level::Error);
    const auto dir = std::filesystem::temp_directory_path() / ("sorrel-server-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string db = (dir / "state.db").string();
    std::string token;
    int64_t userId = 0;
    int64_t botId = 0;
    {
        Server server(db);
        httplib::Client client("127.0.0.1", server.Start(0));
        const auto login = client.Post("/api/auth/login-anonymous", R"({"uuid":"keep-me"})", "application/json");
        ASSERT_TRUE(login);
        const auto data = nlohmann::json::parse(login->body)["data"];
        token = data["accessToken"];
        userId = data["userInfo"]["userID"];
        server.SetBalance(userId, "gold", 77);
        const httplib::Headers headers{{"x-access-token", token}};
        const auto made = client.Post("/api/girlfriend", headers, R"({"name":"Mia","imageId":-1,"avatarUrl":"a","seed":"1"})",
                                      "application/json");
        ASSERT_TRUE(made);
        botId = nlohmann::json::parse(made->body)["data"]["id"];
        const std::string chat = nlohmann::json{{"content", "remember me"}, {"botId", botId}, {"currencyCode", "gold"}}.dump();
        client.Post("/api/chat", headers, chat, "application/json");
    }
    {
        Server server(db);
        httplib::Client client("127.0.0.1", server.Start(0));
        const httplib::Headers headers{{"x-access-token", token}};
        const auto history = client.Get(("/api/chat?page=1&pageSize=10&order=-id&botId=" + std::to_string(botId)).c_str(), headers);
        ASSERT_TRUE(history);
        ASSERT_EQ(history->status, 200);
        EXPECT_EQ(nlohmann::json::parse(history->body)["data"]["count"], 2);
        EXPECT_DOUBLE_EQ(*server.Balance(userId, "gold"), 76);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace sorrel::server::test
