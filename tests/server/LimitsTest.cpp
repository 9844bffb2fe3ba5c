// What one client can take from the server: request bodies are capped whatever their framing,
// headers must arrive in time, and clients that hold connections open do not keep a new client
// waiting. Loopback only; every loop is bounded.
#include "RawClient.h"
#include "server/GuardedHttpServer.h"
#include "ServerFixture.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

namespace sorrel::server::test {
namespace {

using namespace std::chrono_literals;

constexpr size_t MIB = size_t{1} << 20;

// This process's resident and peak resident memory, in bytes.
size_t StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stoull(line.substr(std::string(field).size())) * 1024;
        }
    }
    return 0;
}

// A chunked body of `chunks` chunks of 64 KiB.
Payload Chunked(const std::string& head, size_t chunks)
{
    return Payload(head + "Transfer-Encoding: chunked\r\n\r\n", "10000\r\n" + std::string(64 << 10, 'a') + "\r\n", chunks,
                   "0\r\n\r\n");
}

class LimitsTest : public ServerFixture {};

TEST_F(LimitsTest, BodiesOverOneMebibyteAre413WhateverTheirFraming)
{
    const User user = Login();
    const std::string head = "POST /api/chat HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                             "x-access-token: " + user.token + "\r\n";
    struct Case {
        const char* name;
        Payload request;
        bool closeSending;
        bool early; // refused long before the whole body could have been read
    };
    const std::vector<Case> cases = {
        {"chunked 5 MiB", Chunked(head, 80), false, false},
        {"chunked, 1.5 MiB once decoded", Chunked(head, 24), false, false},
        {"chunked 256 MiB", Chunked(head, 4096), false, true},
        {"Content-Length 2 MiB", Payload(head + "Content-Length: 2097152\r\n\r\n", std::string(1024, 'a'), 2048, ""), false,
         false},
        {"no length, 5 MiB", Payload(head + "\r\n", std::string(1024, 'a'), 5 * 1024, ""), true, false},
        {"no length, 256 MiB", Payload(head + "\r\n", std::string(1 << 20, 'a'), 256, ""), false, true},
    };
    const size_t before = StatusBytes("VmRSS:");
    for (const Case& c : cases) {
        RawClient raw(port);
        ASSERT_TRUE(raw.Connected());
        const std::string answer = raw.Exchange(c.request, c.closeSending ? "" : "\r\n\r\n", 10s);
        if (c.closeSending && answer.empty()) {
            raw.ShutdownSending();
        }
        const std::string reply = answer.empty() ? raw.Exchange(Payload(), "\r\n\r\n", 10s) : answer;
        EXPECT_EQ(reply.rfind("HTTP/1.1 413", 0), 0u) << c.name << ": " << reply.substr(0, 80);
        if (c.early) {
            EXPECT_LT(raw.SentWhenAnswered(), c.request.Size() / 4) << c.name;
        }
    }
    EXPECT_LT(StatusBytes("VmHWM:") - std::min(before, StatusBytes("VmHWM:")), 100 * MIB);
    EXPECT_EQ(server->Control().CountRequests("/api/chat"), 0u) << "no route saw a refused body";
    EXPECT_DOUBLE_EQ(*server->Balance(user.id, "gold"), 200);
    // The server goes on answering.
    EXPECT_EQ(Get("/generate_204").status, 204);
}

TEST_F(LimitsTest, HeadersThatTrickleInPastTheDeadlineEndTheConnection)
{
    server->SetHeaderDeadline(400ms);
    RawClient slow(port);
    ASSERT_TRUE(slow.Send("GET /generate_204 HTTP/1.1\r\n"));
    // One header line every 100 ms: each read is quick, the whole never ends.
    bool closed = false;
    for (int i = 0; i < 30 && !closed; ++i) {
        closed = !slow.Send("X-Slow: " + std::to_string(i) + "\r\n") || slow.ClosedWithin(100ms);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(GuardedHttpServer::HEADER_DEADLINE, 5000ms);
}

TEST_F(LimitsTest, TwoHundredSlowClientsDoNotKeepAFreshProbeWaiting)
{
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 200; ++i) {
        slow.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(slow.back()->Connected());
        ASSERT_TRUE(slow.back()->Send("GET /generate_204 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
    }
    const auto started = std::chrono::steady_clock::now();
    RawClient probe(port);
    const std::string answer = probe.Exchange(Payload("GET /generate_204 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), "\r\n\r\n", 1s);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(answer.rfind("HTTP/1.1 204", 0), 0u) << answer;
    EXPECT_LT(took, 1s);
}

} // namespace
} // namespace sorrel::server::test
