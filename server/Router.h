#pragma once

#include "server/Reply.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace sorrel::server {

class Backend;

// Puts the routes on the HTTP server and runs the same steps around each of them, in order:
// refuse a body over the limit (413); record the request; apply a forced delay, status or broken
// body; check the login token; run the route, once per idempotency key on a POST with a token;
// turn anything it throws into a 500 envelope; answer, or reset the connection when a test asked
// for a lost answer. Routes never see a request whose token failed, and never crash the server.
class Router {
public:
    enum class Access { Public, Token };

    struct Call {
        const httplib::Request& request;
        int64_t userId = 0; // 0 on public routes
    };
    using Handler = std::function<Reply(const Call&)>;

    Router(httplib::Server& http, Backend& backend, size_t maxBodyBytes);

    // pattern: the HTTP layer's regular expression; route: the readable template that faults
    // and logs name ("/api/girlfriend/{id}/generate-image").
    void Get(const std::string& pattern, const std::string& route, Access access, Handler handler);
    void Post(const std::string& pattern, const std::string& route, Access access, Handler handler);

    // Wakes every forced delay so that the server can stop at once.
    void Stop();

private:
    void Handle(const std::string& route, Access access, const Handler& handler, const httplib::Request& request,
                httplib::Response& response);
    bool WaitFor(int delayMs); // false when stopped while waiting

    Reply Run(const std::string& route, const Handler& handler, const Call& call);

    httplib::Server& m_Http;
    Backend& m_Backend;
    size_t m_MaxBodyBytes;
    std::mutex m_StopMutex;
    std::condition_variable m_StopSignal;
    bool m_Stopping = false;
};

} // namespace sorrel::server
