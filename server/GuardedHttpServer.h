#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <httplib.h>

namespace sorrel::server {

// The HTTP layer with limits on what one connection can take from the server:
// - a request's line and headers must arrive within a deadline (5 s), however slowly they
//   trickle in, or the connection is closed;
// - a request body may hold at most maxBodyBytes, whatever its framing: a Content-Length over it,
//   and a chunked or unframed body that grows past it, are answered 413 and the connection
//   closed (the rest of the body is read and thrown away for a moment first, so that the
//   client can read the answer);
// - workers are started as connections arrive, up to MAX_WORKERS, so clients that hold a
//   worker do not keep a new one waiting.
// Everything else (routing, keep-alive, answers) is the HTTP layer's own. A stopped server ends
// its connections at once.
class GuardedHttpServer : public httplib::Server {
public:
    static constexpr std::chrono::milliseconds HEADER_DEADLINE{5000};
    static constexpr size_t MAX_WORKERS = 512;
    static constexpr int ACCEPT_QUEUE = 1024;

    explicit GuardedHttpServer(size_t maxBodyBytes);

    // After binding: room in the kernel's queue of new connections for a burst of clients (the
    // HTTP layer asks for 5, and a full queue makes a new client wait seconds to connect).
    void WidenAcceptQueue();

    // Called from a route's thread: the connection of the request being handled is reset instead
    // of answered (a test's lost answer).
    static void ResetConnection();

    // Replaces the layer's error handler; a request cut off at the body limit reaches it as 413.
    void SetErrorHandler(HandlerWithResponse handler);
    // For tests: a shorter header deadline.
    void SetHeaderDeadline(std::chrono::milliseconds deadline) { m_HeaderDeadline = deadline; }
    size_t MaxBodyBytes() const { return m_MaxBodyBytes; }

private:
    bool process_and_close_socket(socket_t sock) override;
    bool IsStopping() const { return svr_sock_ == INVALID_SOCKET; }

    const size_t m_MaxBodyBytes;
    std::atomic<std::chrono::milliseconds> m_HeaderDeadline{HEADER_DEADLINE};
    HandlerWithResponse m_ErrorHandler;
};

} // namespace sorrel::server
