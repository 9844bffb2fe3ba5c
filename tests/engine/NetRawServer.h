/*
 * Serves canned answers from one background thread. The constructor opens the port and starts
 * Serve, which takes one connection at a time, has ReadRequest collect the request, stores it, and
 * then either answers and closes or keeps the connection open. The test thread reads the stored
 * requests under a mutex, and the destructor stops and joins the thread before it closes the
 * sockets. A separate helper supplies a port number for tests that need a refused connection.
 */
#pragma once
// A bare TCP listener on 127.0.0.1 for client tests: it records each request exactly as it came
// off the wire (so header order is visible) and answers with a canned response, or keeps the
// connection open without answering.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

class RawServer {
public:
  // An empty response means: read the request, then say nothing until stopped.
  explicit RawServer(std::string response) : m_Response(std::move(response)) {
    m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(m_Listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back below.
    addr.sin_port = 0;
    ::bind(m_Listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_Listen, 64);
    socklen_t len = sizeof addr;
    ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_Port = ntohs(addr.sin_port);
    // Started last, when the socket listens and the port is known, so the thread never sees a
    // half-built object.
    m_Thread = std::thread([this] { Serve(); });
  }
  ~RawServer() {
    // The join comes before the closing, so the thread cannot use a closed descriptor. It also
    // means m_Open needs no lock: the thread has finished when it is read here.
    m_Stop = true;
    m_Thread.join();
    for (int fd : m_Open) ::close(fd);
    ::close(m_Listen);
  }

  int Port() const { return m_Port; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
  // Returns a copy made under the lock, because the server thread may be adding a request
  // meanwhile.
  std::vector<std::string> Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
  }

  // A full HTTP/1.1 response with the given status and body.
  static std::string Answer(int status, const std::string& body, const std::string& extraHeaders = "") {
    // The length is in bytes: Answer(200, "hi") announces 2. Each extra header must bring its own
    // line ending, since the text is put in unchanged before the blank line.
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
  }

private:
  void Serve() {
    while (!m_Stop) {
      pollfd p{m_Listen, POLLIN, 0};
      // The wait ends after 20 ms without a client, so the loop looks at m_Stop again. A plain
      // accept would block the destructor's join until someone connected.
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept(m_Listen, nullptr, nullptr);
      if (fd < 0) continue;
      std::string request = ReadRequest(fd);
      {
        // Stored before the answer goes out, so a client that has its response will find its
        // request in Requests().
        std::lock_guard lock(m_Mutex);
        m_Requests.push_back(request);
      }
      if (m_Response.empty()) {
        // Left open until the destructor runs, while the loop goes on to accept other connections.
        m_Open.push_back(fd);
        continue;
      }
      size_t sent = 0;
      while (sent < m_Response.size()) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone into an error return instead of a signal that would end the test process.
        ssize_t n = ::send(fd, m_Response.data() + sent, m_Response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      ::shutdown(fd, SHUT_WR);
      ::close(fd);
    }
  }

  std::string ReadRequest(int fd) {
    std::string data;
    char buf[4096];
    // Stands for "headers not complete yet". Once they are, it holds the full size of the request.
    size_t want = std::string::npos;
    while (!m_Stop) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      data.append(buf, static_cast<size_t>(n));
      size_t end = data.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      if (want == std::string::npos) {
        size_t length = 0;
        // Matches this exact spelling, and only inside the headers. Without it the body counts as
        // empty. The 16 below is the length of the searched text.
        size_t at = data.find("Content-Length: ");
        if (at != std::string::npos && at < end) length = std::stoul(data.substr(at + 16));
        // With the blank line found at 100 and a length of 5, the request is complete at 109
        // bytes. If the client closes earlier, what has arrived is returned.
        want = end + 4 + length;
      }
      if (data.size() >= want) break;
    }
    return data;
  }

  std::string m_Response;
  int m_Listen = -1;
  int m_Port = 0;
  std::atomic<bool> m_Stop{false};
  std::thread m_Thread;
  mutable std::mutex m_Mutex;
  std::vector<std::string> m_Requests;
  std::vector<int> m_Open;
};

// A loopback port with nothing listening on it.
inline int ClosedPort() {
  // The socket is bound to learn a port number but never listens, and it is closed before the
  // number is returned.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace nettest
