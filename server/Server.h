#pragma once

#include "server/ServerControl.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sorrel::server {

class Backend;
class GuardedHttpServer;
class Router;
class Store;

// The local companion backend. It serves every backend route, the picture files and the side
// services on one loopback port, from a pool of HTTP worker threads; its state lives in one
// SQLite file. Start binds and returns at once, with the server answering on its own thread;
// Stop (or the destructor) ends it. A Server starts once. Control() is the in-process test
// surface: no request can reach it.
class Server {
public:
    // dbPath ":memory:" keeps the state in memory (the default, for tests).
    explicit Server(const std::string& dbPath = ":memory:");
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port) and starts serving. Returns the bound port, or
    // -1 when the database did not open, the port is taken or the server already ran.
    int Start(int port = 0);
    // Stops serving and waits for the server thread; forced delays end early. Idempotent.
    void Stop();
    bool IsRunning() const;

    int Port() const { return m_Port; }
    // "http://127.0.0.1:PORT"
    std::string BaseUrl() const;
    std::string Url(const std::string& path) const { return BaseUrl() + path; }

    ServerControl& Control() { return m_Control; }

    // --- state helpers for tests ---
    // Control().Reset() plus an empty database and flood window.
    void Reset();
    // Sets a balance ("gold" or "energy"); for energy the countdown restarts now. False when
    // the user or currency is unknown.
    bool SetBalance(int64_t userId, const std::string& currency, double value);
    // The current balance, with regenerated energy applied.
    std::optional<double> Balance(int64_t userId, const std::string& currency);
    // The user a login token belongs to.
    std::optional<int64_t> UserForToken(const std::string& token);
    // How long a request's line and headers may take to arrive (5 s unless a test shortens it).
    void SetHeaderDeadline(std::chrono::milliseconds deadline);
    // The picture URLs of a user's companion, in order; none when she is unknown.
    std::optional<std::vector<std::string>> CompanionImages(int64_t userId, int64_t companionId);

private:
    void RegisterRoutes();

    ServerControl m_Control;
    std::unique_ptr<Store> m_Store;
    std::unique_ptr<Backend> m_Backend;
    std::unique_ptr<GuardedHttpServer> m_Http;
    std::unique_ptr<Router> m_Router;
    std::thread m_Thread;
    int m_Port = -1;
    bool m_Started = false;
};

} // namespace sorrel::server
