#pragma once

#include "server/Log.h"
#include "server/Server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace sorrel::server::test {

// An in-process server on a free port with an HTTP client pointed at it, plus helpers that log
// a user in and send JSON with or without her token.
class ServerFixture : public ::testing::Test {
protected:
    struct Answer {
        int status = 0; // 0: no answer at all
        std::string body;
        std::string contentType;
        nlohmann::json json; // discarded when the body is not JSON

        bool IsEnvelope() const
        {
            return json.is_object() && json.contains("statusCode") && json["statusCode"].is_string() &&
                   json.contains("messenger") && json["messenger"].is_string() && json.contains("data");
        }
        const nlohmann::json& Data() const { return json.at("data"); }
    };

    struct User {
        std::string token;
        int64_t id = 0;
    };

    void SetUp() override
    {
        Log::SetLevel(Log::Level::Error);
        server = std::make_unique<Server>();
        port = server->Start(0);
        ASSERT_GT(port, 0);
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        client->set_read_timeout(10, 0);
        // Fixed time, so flood windows and energy countdowns are exact.
        server->Control().UseManualClock(START_MS);
    }

    void TearDown() override
    {
        client.reset();
        server->Stop();
    }

    static Answer From(const httplib::Result& result)
    {
        Answer answer;
        if (!result) {
            return answer;
        }
        answer.status = result->status;
        answer.body = result->body;
        answer.contentType = result->get_header_value("Content-Type");
        answer.json = nlohmann::json::parse(answer.body, nullptr, false);
        return answer;
    }

    static httplib::Headers Headers(const std::string& token)
    {
        httplib::Headers headers{{"Content-Type", "application/json"}};
        if (!token.empty()) {
            headers.emplace("x-access-token", token);
        }
        return headers;
    }

    Answer Post(const std::string& path, const std::string& body, const std::string& token = {})
    {
        return From(client->Post(path.c_str(), Headers(token), body, "application/json"));
    }

    Answer Post(const std::string& path, const nlohmann::json& body, const std::string& token)
    {
        return Post(path, body.dump(), token);
    }

    Answer Get(const std::string& path, const std::string& token = {})
    {
        return From(client->Get(path.c_str(), Headers(token)));
    }

    User Login(const std::string& uuid = "install-1")
    {
        const Answer answer = Post("/api/auth/login-anonymous",
                                   nlohmann::json{{"uuid", uuid}, {"platform", "Linux"}, {"idfa", ""}, {"pseudoId", "p-1"},
                                                  {"deviceToken", "none"}}.dump());
        EXPECT_EQ(answer.status, 200) << answer.body;
        User user;
        if (answer.IsEnvelope()) {
            user.token = answer.Data().value("accessToken", "");
            user.id = answer.Data()["userInfo"].value("userID", int64_t{0});
        }
        return user;
    }

    int64_t CreateCompanion(const User& user, int personaKey = 1)
    {
        const Answer answer = Post("/api/girlfriend",
                                   nlohmann::json{{"name", "Mia"}, {"imageId", -1}, {"avatarUrl", server->Url("/static/x.png")},
                                                  {"seed", "1"}, {"prompt", nullptr}, {"personaKey", personaKey}},
                                   user.token);
        EXPECT_EQ(answer.status, 201) << answer.body;
        return answer.IsEnvelope() ? answer.Data().value("id", int64_t{-1}) : -1;
    }

    static nlohmann::json ChatBody(int64_t botId, const std::string& content, const std::string& currency = "gold", int count = 1)
    {
        return {{"content", content}, {"botId", botId},       {"personaKey", -1},   {"userChatCount", count},
                {"isDebug", false},   {"currencyCode", currency}, {"isResend", false}};
    }

    static nlohmann::json PictureBody(int size, const std::string& seed = "")
    {
        return {{"prompt", "a girl in a garden"}, {"style", "anime"}, {"size", size}, {"safetyChecker", "no"},
                {"seed", seed},                   {"ecpm", 0.0},     {"isRegenerate", false}};
    }

    static constexpr int64_t START_MS = 1'750'000'000'000;

    std::unique_ptr<Server> server;
    std::unique_ptr<httplib::Client> client;
    int port = 0;
};

} // namespace sorrel::server::test
