#pragma once
// A bare loopback TCP client for tests that need to misbehave on the wire: send a request in
// pieces, slowly, or without end, and read whatever comes back. Every wait is bounded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <string>
#include <string_view>

namespace sorrel::server::test {

// Bytes to send: a head, a piece repeated, a tail; large payloads need no memory of their size.
struct Payload {
    std::string head;
    std::string piece;
    size_t pieces = 0;
    std::string tail;

    Payload(std::string text = {}) : head(std::move(text)) {}
    Payload(std::string head_, std::string piece_, size_t pieces_, std::string tail_)
        : head(std::move(head_)), piece(std::move(piece_)), pieces(pieces_), tail(std::move(tail_))
    {
    }
    size_t Size() const { return head.size() + piece.size() * pieces + tail.size(); }
    // What follows offset, up to the end of the part it falls in.
    std::string_view From(size_t offset) const
    {
        if (offset < head.size()) {
            return std::string_view(head).substr(offset);
        }
        offset -= head.size();
        if (offset < piece.size() * pieces) {
            return std::string_view(piece).substr(offset % piece.size());
        }
        return std::string_view(tail).substr(std::min(tail.size(), offset - piece.size() * pieces));
    }
};

class RawClient {
public:
    explicit RawClient(int port)
    {
        m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        m_Connected = ::connect(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient()
    {
        if (m_Fd >= 0) {
            ::close(m_Fd);
        }
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return m_Connected; }

    // Sends all of text unless the peer stops taking it; false then.
    bool Send(const std::string& text)
    {
        size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::send(m_Fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // Sends body while reading what comes back, until the peer closes, the answer so far holds
    // `until`, or the time is up. Returns what was read.
    std::string Exchange(const Payload& body, const std::string& until, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        const size_t total = body.Size();
        size_t sent = 0;
        std::string answer;
        char buffer[65536];
        while (std::chrono::steady_clock::now() < end) {
            pollfd fd{m_Fd, static_cast<short>(POLLIN | (sent < total ? POLLOUT : 0)), 0};
            if (::poll(&fd, 1, 50) <= 0) {
                continue;
            }
            if ((fd.revents & POLLIN) != 0) {
                const ssize_t n = ::recv(m_Fd, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    m_Closed = true;
                    break;
                }
                answer.append(buffer, static_cast<size_t>(n));
                m_SentWhenAnswered = sent;
                if (!until.empty() && answer.find(until) != std::string::npos) {
                    break;
                }
            }
            if ((fd.revents & POLLOUT) != 0 && sent < total) {
                const std::string_view next = body.From(sent);
                const ssize_t n = ::send(m_Fd, next.data(), next.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n > 0) {
                    sent += static_cast<size_t>(n);
                }
            }
            if ((fd.revents & (POLLHUP | POLLERR)) != 0 && (fd.revents & POLLIN) == 0) {
                m_Closed = true;
                break;
            }
        }
        return answer;
    }

    // True when the peer closed the connection within the limit (nothing else arriving).
    bool ClosedWithin(std::chrono::milliseconds limit)
    {
        Exchange(Payload(), "", limit);
        return m_Closed;
    }

    void ShutdownSending() { ::shutdown(m_Fd, SHUT_WR); }
    // How much of the last exchange's body had gone out when the first answer bytes came.
    size_t SentWhenAnswered() const { return m_SentWhenAnswered; }

private:
    int m_Fd = -1;
    bool m_Connected = false;
    bool m_Closed = false;
    size_t m_SentWhenAnswered = 0;
};

} // namespace sorrel::server::test
