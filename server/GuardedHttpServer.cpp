#include "server/GuardedHttpServer.h"

#include "server/ElasticThreadPool.h"
#include "server/Log.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sorrel::server {

namespace {
using Clock = std::chrono::steady_clock;

constexpr auto WAIT_SLICE = std::chrono::milliseconds(100); // how often a wait looks for a stop
constexpr auto DRAIN_TIME = std::chrono::seconds(2);
constexpr size_t DRAIN_BYTES = size_t{64} << 20;
constexpr size_t READ_BUFFER = 4096;

// Chunk framing adds to a body: the raw limit leaves room for it, and the router checks the
// decoded size against the real limit.
size_t RawBodyLimit(size_t maxBodyBytes) { return 2 * maxBodyBytes + (64 << 10); }

std::string AddressText(const sockaddr_storage& address, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    return text;
}

// One connection's socket as the HTTP layer reads and writes it, with the deadlines above. Reads
// are buffered (the layer reads headers a byte at a time).
class GuardedStream : public httplib::Stream {
public:
    GuardedStream(int sock, std::chrono::seconds readTimeout, std::chrono::seconds writeTimeout, size_t bodyLimit,
                  std::function<bool()> stopping)
        : m_Sock(sock), m_ReadTimeout(readTimeout), m_WriteTimeout(writeTimeout), m_BodyLimit(bodyLimit),
          m_Stopping(std::move(stopping))
    {
    }

    bool is_readable() const override { return m_Pos < m_Len || Wait(POLLIN, ReadLimit()); }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + m_WriteTimeout); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (m_Pos == m_Len && !Fill()) {
            return m_Eof ? 0 : -1;
        }
        const size_t n = std::min(size, m_Len - m_Pos);
        std::memcpy(ptr, m_Buffer + m_Pos, n);
        m_Pos += n;
        if (!m_InHeaders) {
            m_BodyBytes += n;
            if (m_BodyBytes > m_BodyLimit) {
                m_Overflowed = true;
                return -1;
            }
        }
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (m_Reset) {
            return -1;
        }
        size_t sent = 0;
        while (sent < size) {
            if (!Wait(POLLOUT, Clock::now() + m_WriteTimeout)) {
                return -1;
            }
            const ssize_t n = ::send(m_Sock, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
                continue;
            }
            if (n <= 0) {
                return -1;
            }
            sent += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(sent);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(m_Sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            ip = AddressText(address, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(m_Sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            ip = AddressText(address, port);
        }
    }

    socket_t socket() const override { return m_Sock; }

    // A request starts: its line and headers must be in by the deadline.
    void BeginRequest(Clock::time_point headerDeadline)
    {
        m_HeaderDeadline = headerDeadline;
        m_InHeaders = true;
        m_BodyBytes = 0;
    }
    void EndHeaders() { m_InHeaders = false; }
    bool InHeaders() const { return m_InHeaders; }
    bool Overflowed() const { return m_Overflowed; }
    void Reset() { m_Reset = true; }
    bool IsReset() const { return m_Reset; }
    // Waits for the next request of the connection; false when none came in time.
    bool WaitForRequest(std::chrono::seconds idle) const { return m_Pos < m_Len || Wait(POLLIN, Clock::now() + idle); }

private:
    Clock::time_point ReadLimit() const { return m_InHeaders ? m_HeaderDeadline : Clock::now() + m_ReadTimeout; }

    // Waits for the socket to be ready for events until the limit, in slices so a stop ends it.
    bool Wait(short events, Clock::time_point limit) const
    {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now());
            if (left.count() <= 0 || m_Stopping()) {
                return false;
            }
            pollfd fd{m_Sock, events, 0};
            const int ready = ::poll(&fd, 1, static_cast<int>(std::min(left, WAIT_SLICE).count()));
            if (ready > 0) {
                return true;
            }
            if (ready < 0 && errno != EINTR) {
                return false;
            }
        }
    }

    bool Fill()
    {
        for (;;) {
            if (!Wait(POLLIN, ReadLimit())) {
                return false;
            }
            const ssize_t n = ::recv(m_Sock, m_Buffer, READ_BUFFER, MSG_DONTWAIT);
            if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
                continue;
            }
            if (n <= 0) {
                m_Eof = n == 0;
                return false;
            }
            m_Pos = 0;
            m_Len = static_cast<size_t>(n);
            return true;
        }
    }

    int m_Sock;
    std::chrono::seconds m_ReadTimeout;
    std::chrono::seconds m_WriteTimeout;
    size_t m_BodyLimit;
    std::function<bool()> m_Stopping;
    char m_Buffer[READ_BUFFER];
    size_t m_Pos = 0;
    size_t m_Len = 0;
    bool m_Eof = false;
    Clock::time_point m_HeaderDeadline;
    bool m_InHeaders = true;
    size_t m_BodyBytes = 0;
    bool m_Overflowed = false;
    bool m_Reset = false;
};

// The stream of the connection this worker serves, for the error handler.
thread_local GuardedStream* t_Stream = nullptr;

// Closes after a refused body: the answer is sent, then what the client still sends is read and
// dropped for a moment, so that closing does not reset the connection before the client reads.
void LingeringClose(int sock)
{
    ::shutdown(sock, SHUT_WR);
    char sink[16384];
    size_t dropped = 0;
    const auto until = Clock::now() + DRAIN_TIME;
    while (dropped < DRAIN_BYTES && Clock::now() < until) {
        pollfd fd{sock, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(WAIT_SLICE.count())) <= 0) {
            continue;
        }
        const ssize_t n = ::recv(sock, sink, sizeof sink, MSG_DONTWAIT);
        if (n <= 0) {
            break;
        }
        dropped += static_cast<size_t>(n);
    }
    ::close(sock);
}
} // namespace

GuardedHttpServer::GuardedHttpServer(size_t maxBodyBytes) : m_MaxBodyBytes(maxBodyBytes)
{
    new_task_queue = [] { return new ElasticThreadPool(MAX_WORKERS); };
    set_payload_max_length(maxBodyBytes);
    SetErrorHandler(nullptr);
}

void GuardedHttpServer::WidenAcceptQueue()
{
    const socket_t sock = svr_sock_;
    if (sock != INVALID_SOCKET && ::listen(sock, ACCEPT_QUEUE) != 0) {
        Log::Warning(std::string("Could not widen the queue of new connections: ") + std::strerror(errno));
    }
}

void GuardedHttpServer::ResetConnection()
{
    if (t_Stream != nullptr) {
        t_Stream->Reset();
    }
}

void GuardedHttpServer::SetErrorHandler(HandlerWithResponse handler)
{
    m_ErrorHandler = std::move(handler);
    set_error_handler(HandlerWithResponse([this](const httplib::Request& request, httplib::Response& response) {
        if (t_Stream != nullptr && t_Stream->Overflowed()) {
            response.status = 413;
        }
        return m_ErrorHandler ? m_ErrorHandler(request, response) : HandlerResponse::Unhandled;
    }));
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock)
{
    GuardedStream stream(sock, std::chrono::seconds(read_timeout_sec_), std::chrono::seconds(write_timeout_sec_),
                         RawBodyLimit(m_MaxBodyBytes), [this] { return IsStopping(); });
    t_Stream = &stream;
    bool ok = true;
    for (size_t left = keep_alive_max_count_; left > 0 && !IsStopping(); --left) {
        if (!stream.WaitForRequest(std::chrono::seconds(keep_alive_timeout_sec_))) {
            break;
        }
        stream.BeginRequest(Clock::now() + m_HeaderDeadline.load());
        bool closed = false;
        const bool last = left == 1;
        ok = process_request(stream, last, closed, [&stream](httplib::Request&) { stream.EndHeaders(); });
        // Headers that never ended (late, cut off or malformed) leave the connection in no
        // state to read another request from.
        if (stream.InHeaders()) {
            Log::Debug("Closed a connection whose request headers did not arrive whole in time");
            break;
        }
        if (!ok || closed || last || stream.Overflowed() || stream.IsReset()) {
            break;
        }
    }
    t_Stream = nullptr;
    if (stream.Overflowed()) {
        LingeringClose(sock);
    } else if (stream.IsReset()) {
        // Closing with a zero linger time sends a reset instead of an orderly end.
        const linger now{1, 0};
        ::setsockopt(sock, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        ::close(sock);
    } else {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
    return ok;
}

} // namespace sorrel::server
