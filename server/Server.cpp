/*
 * Assembles the backend and controls its lifetime: the constructor opens the store and builds the
 * parts on top of it, Start binds the port and launches the listening thread, and Stop ends both.
 * When the store does not open, no backend or router exists, and the methods that need them check
 * for that and return an empty or failed result. The test helpers go straight to the store or
 * backend instead of through HTTP, so they also work before Start.
 */
#include "server/Server.h"

#include "server/AuthRoutes.h"
#include "server/Backend.h"
#include "server/ChatRoutes.h"
#include "server/ContentRoutes.h"
#include "server/Envelope.h"
#include "server/GuardedHttpServer.h"
#include "server/Log.h"
#include "server/PictureRoutes.h"
#include "server/Router.h"
#include "server/SideRoutes.h"
#include "server/Store.h"
#include "server/Tokens.h"
#include "server/WalletRoutes.h"

#include <chrono>
#include <httplib.h>
#include <sys/socket.h>

namespace sorrel::server {

namespace {
constexpr const char* HOST = "127.0.0.1";
// The HTTP server and the router get the same limit; the router applies it to the decoded body.
constexpr size_t MAX_BODY_BYTES = 1 << 20; // no route takes more than a few kilobytes
} // namespace

Server::Server(const std::string& dbPath)
    : m_Store(Store::Open(dbPath)), m_Http(std::make_unique<GuardedHttpServer>(MAX_BODY_BYTES))
{
    if (m_Store) {
        m_Backend = std::make_unique<Backend>(*m_Store, m_Control);
        m_Router = std::make_unique<Router>(*m_Http, *m_Backend, MAX_BODY_BYTES);
        RegisterRoutes();
    }
}

// The thread uses m_Http and the routes, so it must be joined before the members are destroyed.
// Destroying a std::thread that is still joinable would end the process.
Server::~Server() { Stop(); }

void Server::RegisterRoutes()
{
    AuthRoutes::Register(*m_Router, *m_Backend);
    ChatRoutes::Register(*m_Router, *m_Backend);
    ContentRoutes::Register(*m_Router, *m_Backend);
    WalletRoutes::Register(*m_Router, *m_Backend);
    PictureRoutes::Register(*m_Router, *m_Backend);
    SideRoutes::Register(*m_Router, *m_Backend);

    m_Http->set_keep_alive_max_count(1000);
    // Answers are small: send them at once instead of waiting for the next segment.
    m_Http->set_tcp_nodelay(true);
    // Without the HTTP layer's default SO_REUSEPORT: a second server on a taken port must fail
    // to start rather than share the port with the first.
    m_Http->set_socket_options([](int sock) {
        const int yes = 1;
        // SO_REUSEADDR lets a restarted server bind again while old connections on the port are
        // still in TIME_WAIT.
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    m_Http->SetErrorHandler([](const httplib::Request&, httplib::Response& res) {
        // A body that is already there is kept, so a route's own error envelope is not replaced by
        // the general text.
        if (res.body.empty()) {
            const int status = res.status;
            const char* text = status == 404 ? "Not found" : status == 413 ? "The body is too large" : "Bad request";
            const Reply reply = Envelope::Fail(status, text);
            res.set_content(reply.body, reply.contentType);
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    // Gives what Router::Run does not catch the same envelope as what it does.
    m_Http->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        const Reply reply = Envelope::Fail(500, "Internal server error");
        res.status = 500;
        res.set_content(reply.body, reply.contentType);
    });
}

int Server::Start(int port)
{
    if (m_Started || !m_Backend || port < 0 || port > 65535) {
        return -1;
    }
    // Set before binding, so a taken port uses up the single start. A port out of range, such as
    // 70000, is turned away earlier and leaves the server startable.
    m_Started = true;
    const int bound = port == 0 ? m_Http->bind_to_any_port(HOST) : (m_Http->bind_to_port(HOST, port) ? port : -1);
    if (bound <= 0) {
        Log::Error("Cannot listen on " + std::string(HOST) + ":" + std::to_string(port));
        return -1;
    }
    m_Port = bound;
    m_Http->WidenAcceptQueue();
    // BaseUrl reads m_Port, so the port is stored first, and the backend must know the address
    // before the thread can serve a request.
    m_Backend->SetBaseUrl(BaseUrl());
    m_Thread = std::thread([this] { m_Http->listen_after_bind(); });
    // Stop only works once the accept loop runs; the socket already queues connections.
    while (!m_Http->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return m_Port;
}

void Server::Stop()
{
    // Forced delays are woken first; otherwise the join below would wait for them to run out. A
    // second call finds no joinable thread and does nothing more.
    if (m_Router) {
        m_Router->Stop();
    }
    if (m_Thread.joinable()) {
        m_Http->stop();
        m_Thread.join();
    }
}

bool Server::IsRunning() const { return m_Http && m_Http->is_running(); }

void Server::SetHeaderDeadline(std::chrono::milliseconds deadline) { m_Http->SetHeaderDeadline(deadline); }

std::string Server::BaseUrl() const { return "http://" + std::string(HOST) + ":" + std::to_string(m_Port); }

void Server::Reset()
{
    m_Control.Reset();
    if (m_Backend) {
        // A backend exists only when the store opened, so this one check covers both. The control
        // state is reset even without a database.
        m_Backend->flood.Clear();
        m_Store->Clear();
    }
}

bool Server::SetBalance(int64_t userId, const std::string& currency, double value)
{
    if (!m_Backend || !Backend::IsWalletCurrency(currency)) {
        return false;
    }
    const int64_t now = m_Backend->NowMs();
    return m_Store
        ->UpdateUser(userId,
                     [&](Store::User& user) {
                         if (currency == "gold") {
                             user.gold = value;
                         } else {
                             user.energy = value;
                             // Moving the anchor makes regeneration count from now; with the old
                             // one, time that passed before this call could be added to the new
                             // value.
                             user.energyAnchorMs = now;
                         }
                         return true;
                     })
        .has_value();
}

std::optional<double> Server::Balance(int64_t userId, const std::string& currency)
{
    if (!m_Backend || !Backend::IsWalletCurrency(currency)) {
        return std::nullopt;
    }
    // Reads through the backend rather than the store, so that energy regained since the last
    // change is included.
    const auto user = m_Backend->SettledUser(userId);
    if (!user) {
        return std::nullopt;
    }
    return currency == "gold" ? user->gold : user->energy;
}

std::optional<int64_t> Server::UserForToken(const std::string& token)
{
    if (!m_Store || token.empty()) {
        return std::nullopt;
    }
    // Hashes the token just as the router does, so both resolve a login to the same user.
    return m_Store->UserForToken(Tokens::Hash(token));
}

std::optional<std::vector<std::string>> Server::CompanionImages(int64_t userId, int64_t companionId)
{
    if (!m_Store) {
        return std::nullopt;
    }
    auto companion = m_Store->GetCompanion(userId, companionId);
    if (!companion) {
        return std::nullopt;
    }
    return companion->imageUrls;
}

} // namespace sorrel::server
