/*
 * Wraps the registered handlers in one shared request path. Get and Post bind a handler to the
 * HTTP server, and Handle then takes each matching request through the checks, with test faults
 * read from the backend's control object. A reply can come from a fault, the token check or the
 * handler, and the first of these to produce one keeps the later ones from running. Worker threads
 * share only the stop flag here, guarded by its mutex, so that Stop can wake requests held in a
 * forced delay.
 */
#include "server/Router.h"

#include "server/Backend.h"
#include "server/Envelope.h"
#include "server/GuardedHttpServer.h"
#include "server/Log.h"
#include "server/Tokens.h"

#include <chrono>
#include <httplib.h>

namespace sorrel::server {

namespace {
constexpr const char* TOKEN_HEADER = "x-access-token";
// Ends in the middle of an object, so a JSON parser fails on it whatever the status says.
constexpr const char* BROKEN_BODY = "{\"statusCode\": \"200\", \"messenger\": \"Success\", \"data\": {\"id\": ";

RecordedRequest RecordOf(const httplib::Request& request)
{
    RecordedRequest record;
    record.method = request.method;
    record.path = request.path;
    // The query is cut from the raw target, so a test sees it as sent, before any
    // percent-decoding.
    const size_t mark = request.target.find('?');
    if (mark != std::string::npos) {
        record.query = request.target.substr(mark + 1);
    }
    for (const auto& [name, value] : request.headers) {
        // The HTTP layer adds these about the connection itself; they were not sent.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") {
            continue;
        }
        record.headers.emplace_back(name, value);
    }
    record.body = request.body;
    return record;
}

void Write(httplib::Response& response, const Reply& reply)
{
    response.status = reply.status;
    // A 204 response must not carry a body.
    if (reply.status != 204) {
        response.set_content(reply.body, reply.contentType);
    }
}
} // namespace

Router::Router(httplib::Server& http, Backend& backend, size_t maxBodyBytes)
    : m_Http(http), m_Backend(backend), m_MaxBodyBytes(maxBodyBytes)
{
}

void Router::Get(const std::string& pattern, const std::string& route, Access access, Handler handler)
{
    // The lambda keeps this and its own copies of the route and handler, so the router must
    // outlive request handling on the HTTP server.
    m_Http.Get(pattern, [this, route, access, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        Handle(route, access, handler, req, res);
    });
}

void Router::Post(const std::string& pattern, const std::string& route, Access access, Handler handler)
{
    m_Http.Post(pattern, [this, route, access, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        Handle(route, access, handler, req, res);
    });
}

void Router::Stop()
{
    // The flag changes under the mutex so that a waiter between its check and its sleep cannot
    // miss the wake-up. It is not set back, so later delays end at once too.
    std::lock_guard lock(m_StopMutex);
    m_Stopping = true;
    m_StopSignal.notify_all();
}

bool Router::WaitFor(int delayMs)
{
    std::unique_lock lock(m_StopMutex);
    // wait_for returns the flag, so the result is true only when the full delay has passed. The
    // mutex is released during the wait, which lets several requests be delayed at the same time.
    return !m_StopSignal.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return m_Stopping; });
}

void Router::Handle(const std::string& route, Access access, const Handler& handler, const httplib::Request& request,
                    httplib::Response& response)
{
    const auto started = std::chrono::steady_clock::now();
    // A chunked body is only measured once decoded.
    if (request.body.size() > m_MaxBodyBytes) {
        Write(response, Envelope::Fail(413, "The body is too large"));
        return;
    }
    // Recording comes after the size check and before the faults: a refused body leaves no record
    // and uses up no fault, while a request that gets a forced answer is still recorded.
    m_Backend.control.Record(RecordOf(request));

    Reply reply;
    bool answered = false;
    const auto fault = m_Backend.control.TakeFault(request.method, route, request.path);
    if (fault) {
        if (fault->delayMs > 0 && !WaitFor(fault->delayMs)) {
            Write(response, Envelope::Fail(503, "Server stopping"));
            return;
        }
        // A broken body takes precedence over a plain status and may borrow its number. Either one
        // skips the token check and the handler, while a fault with only a delay goes on to both.
        if (fault->malformedBody) {
            reply.status = fault->status.value_or(200);
            reply.body = BROKEN_BODY;
            answered = true;
        } else if (fault->status) {
            reply = Envelope::Fail(*fault->status, "Forced status");
            answered = true;
        }
    }

    Call call{request, 0};
    if (!answered && access == Access::Token) {
        // The store is asked for the hash, not the token itself. User id 0 means nobody: a missing
        // and an unknown token both end there, and both become the local user when tokens are not
        // required.
        const std::string token = request.get_header_value(TOKEN_HEADER);
        if (!token.empty()) {
            call.userId = m_Backend.store.UserForToken(Tokens::Hash(token)).value_or(0);
        }
        if (call.userId == 0 && !m_Backend.control.RequireToken()) {
            call.userId = m_Backend.LocalUserId();
        }
        if (call.userId == 0) {
            reply = Envelope::Fail(401, "Unauthorized");
            answered = true;
        }
    }

    if (!answered) {
        const bool keyed = access == Access::Token && request.method == "POST" && request.has_header(AnsweredKeys::HEADER);
        if (keyed) {
            // The handler goes through Run even here, so a std::exception has become a 500 reply
            // before answeredKeys gets the result.
            reply = m_Backend.answeredKeys.Answer(call.userId, request.get_header_value(AnsweredKeys::HEADER), request.path,
                                                  request.body, m_Backend.NowMs(),
                                                  [&] { return Run(route, handler, call); });
        } else {
            reply = Run(route, handler, call);
        }
    }
    if (fault && fault->dropAnswer) {
        // The answer starts, then the connection is reset: the client sees a transfer that
        // failed (and, having received part of it, does not quietly send the request again).
        Log::Debug(request.method + " " + route + " answered, and the answer cut off as asked");
        response.status = reply.status;
        // The announced length is one byte more than the body, so the client cannot take the
        // transfer as complete: for 100 bytes it is told 101 and is sent 50. The lambda owns a
        // copy of the body because it runs after Handle has returned.
        response.set_content_provider(reply.body.size() + 1, reply.contentType,
                                      [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          GuardedHttpServer::ResetConnection();
                                          return false;
                                      });
        return;
    }
    Write(response, reply);

    const auto spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::Debug(request.method + " " + route + " -> " + std::to_string(reply.status) + " (" + std::to_string(spent) + " ms)");
}

// Only std::exception is caught here; anything else is left to the exception handler that Server
// installs.
Reply Router::Run(const std::string& route, const Handler& handler, const Call& call)
{
    try {
        return handler(call);
    } catch (const std::exception& e) {
        Log::Error(std::string("Route ") + route + " failed: " + e.what());
        return Envelope::Fail(500, "Internal server error");
    }
}

} // namespace sorrel::server
