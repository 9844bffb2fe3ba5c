#pragma once

#include "server/Reply.h"

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace sorrel::server {

class Store;

// Idempotency keys: a client names an action that costs currency with the header
// "Idempotency-Key" and sends the same key when it tries the action again. The first request
// with a key runs its route; a successful answer (2xx) is kept for 24 hours per user, and a later
// request with that key gets the kept answer without the route running again, so nothing is
// charged or stored twice. A key reused for another request (another path, or a body that asks
// for something else) gets 422. A failed answer is not kept: nothing was charged, and the retry
// runs the route. Requests with one key run one at a time; requests without a key are not
// touched. Safe from any thread.
class AnsweredKeys {
public:
    static constexpr const char* HEADER = "Idempotency-Key";
    static constexpr int64_t KEEP_MS = int64_t{24} * 60 * 60 * 1000;
    static constexpr size_t MAX_KEY_BYTES = 200;

    explicit AnsweredKeys(Store& store) : m_Store(store) {}

    // The route's answer for the user's key: the kept one, a 422 or a 400 (a key that is not
    // printable text of at most MAX_KEY_BYTES), or what route() answers now.
    Reply Answer(int64_t userId, const std::string& key, const std::string& path, const std::string& body, int64_t nowMs,
                 const std::function<Reply()>& route);

    // What a request asks, as a hash of its path and its body without the values that a retry
    // carries differently by design (the client's counters, flags and run state); a body that is
    // not JSON counts as it stands.
    static std::string Fingerprint(const std::string& path, const std::string& body);
    static bool IsValidKey(const std::string& key);

private:
    std::mutex& LockFor(int64_t userId, const std::string& key);

    Store& m_Store;
    std::array<std::mutex, 32> m_Locks;
};

} // namespace sorrel::server
