// sorrel-server throughput: chat requests from parallel clients, and picture drawing.

#include "server/Catalog.h"
#include "server/Log.h"
#include "server/PictureMaker.h"
#include "server/Server.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {
using sorrel::server::Server;

// REQUESTS is the total for one iteration, not for one client. Each thread sends REQUESTS /
// CLIENTS, here 1000 / 10 = 100. Keep the division exact: with 3 clients the threads would send 3
// x 333 = 999 while the rate counter still counted 1000.
constexpr int CLIENTS = 10;
constexpr int REQUESTS = 1000;

struct Player {
    std::string token;
    int64_t botId = 0;
};

// Logs in under a uuid made from the index, then uses the returned token to create one companion.
// A login that does not answer 200 returns early with an empty token and botId 0; a creation that
// does not answer 201 keeps the token but leaves botId at 0. The persona cycles through 1 to 5, so
// index 7 gets 1 + 7 % 5 = 3.
Player Join(httplib::Client& client, int index)
{
    Player player;
    const auto login = client.Post("/api/auth/login-anonymous", nlohmann::json{{"uuid", "bench-" + std::to_string(index)}}.dump(),
                                   "application/json");
    if (!login || login->status != 200) {
        return player;
    }
    player.token = nlohmann::json::parse(login->body)["data"]["accessToken"];
    const httplib::Headers headers{{"x-access-token", player.token}};
    const auto made = client.Post("/api/girlfriend", headers,
                                  nlohmann::json{{"name", "Mia"}, {"imageId", -1}, {"avatarUrl", "u"}, {"personaKey", 1 + index % 5}}.dump(),
                                  "application/json");
    if (made && made->status == 201) {
        player.botId = nlohmann::json::parse(made->body)["data"]["id"];
    }
    return player;
}

// 1,000 chat requests, 100 from each of 10 players on their own connection, all at once.
void BM_ChatThousandRequestsTenClients(benchmark::State& state)
{
    sorrel::server::Log::SetLevel(sorrel::server::Log::Level::Error);
    Server server;
    // The port is chosen at start, so the clients must connect to the returned number.
    const int port = server.Start(0);
    // The flood rule would refuse a benchmark's burst; the chat work is what is measured here.
    server.Control().SetChatFloodLimit(0);
    std::vector<Player> players;
    {
        // This client lives only in the setup block, so its connection is gone before the timed
        // loop opens the others.
        httplib::Client setup("127.0.0.1", port);
        for (int i = 0; i < CLIENTS; ++i) {
            players.push_back(Join(setup, i));
            server.SetBalance(*server.UserForToken(players.back().token), "gold", 1e9);
        }
    }
    // Atomic because the client threads increment it in parallel. It adds up over the iterations
    // and is read only after the threads are joined.
    std::atomic<int> failures{0};
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int c = 0; c < CLIENTS; ++c) {
            // The index is captured by value because the loop changes it while threads are
            // starting. The rest is captured by reference, which holds because the threads are
            // joined before the iteration ends. The player list is only read here, so it needs no
            // lock.
            threads.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true); // as the game's HTTP layer does
                const httplib::Headers headers{{"x-access-token", players[static_cast<size_t>(c)].token}};
                for (int i = 0; i < REQUESTS / CLIENTS; ++i) {
                    const nlohmann::json body = {{"content", "How was your day?"}, {"botId", players[static_cast<size_t>(c)].botId},
                                                 {"personaKey", -1}, {"userChatCount", i + 1}, {"isDebug", false},
                                                 {"currencyCode", "gold"}, {"isResend", false}};
                    const auto result = client.Post("/api/chat", headers, body.dump(), "application/json");
                    // The result is empty when no answer arrived, so it is tested before its
                    // status is read.
                    if (!result || result->status != 200) {
                        ++failures;
                    }
                }
            });
        }
        // The iteration ends when the slowest client is done.
        for (auto& thread : threads) {
            thread.join();
        }
    }
    state.counters["failures"] = failures.load();
    // A rate counter is divided by the elapsed time: 4 iterations in 2 seconds give 4000 / 2 =
    // 2000 requests per second.
    state.counters["requests_per_s"] = benchmark::Counter(static_cast<double>(REQUESTS) * static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
    server.Stop();
}
// Wall time is used because the main thread mostly waits in join, so its own CPU time would say
// little about the work.
BENCHMARK(BM_ChatThousandRequestsTenClients)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_DrawPicture(benchmark::State& state)
{
    const auto& style = sorrel::server::Catalog::Get().FindStyle("anime");
    size_t bytes = 0;
    int seed = 0;
    for (auto _ : state) {
        // The seed text changes with each drawing ("1", "2", "3"), so no two pictures within one
        // run have the same input.
        const std::string png = sorrel::server::PictureMaker::Card("a girl in a garden", style.palette, std::to_string(++seed));
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DrawPicture)->Unit(benchmark::kMillisecond);

// One generate-image request end to end: charge, draw, store, answer.
void BM_GenerateImageRequest(benchmark::State& state)
{
    sorrel::server::Log::SetLevel(sorrel::server::Log::Level::Error);
    Server server;
    const int port = server.Start(0);
    httplib::Client client("127.0.0.1", port);
    const Player player = Join(client, 99);
    server.SetBalance(*server.UserForToken(player.token), "gold", 1e9);
    const httplib::Headers headers{{"x-access-token", player.token}};
    // Built once before the loop, so the timing leaves out the JSON work that the chat benchmark
    // includes for each request.
    const std::string body = nlohmann::json{{"prompt", "a girl"}, {"style", "pastel"}, {"size", 1}, {"safetyChecker", "no"},
                                            {"seed", ""}, {"ecpm", 0}, {"isRegenerate", false}}.dump();
    for (auto _ : state) {
        const auto result = client.Post("/api/girlfriend/generate-image", headers, body, "application/json");
        benchmark::DoNotOptimize(result);
    }
    server.Stop();
}
BENCHMARK(BM_GenerateImageRequest)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
