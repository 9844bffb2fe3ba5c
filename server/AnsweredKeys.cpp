#include "server/AnsweredKeys.h"

#include "server/Envelope.h"
#include "server/Log.h"
#include "server/Store.h"
#include "server/Tokens.h"

#include <nlohmann/json.hpp>

namespace sorrel::server {

namespace {
// A resend counts again and says it is one, the debug switch and the paying currency follow the
// run, the persona and the revenue figure may change between runs: none of them makes it
// another action.
constexpr const char* RETRY_VALUES[] = {"isResend", "userChatCount", "isDebug", "currencyCode", "personaKey", "ecpm"};
} // namespace

bool AnsweredKeys::IsValidKey(const std::string& key)
{
    if (key.empty() || key.size() > MAX_KEY_BYTES) {
        return false;
    }
    for (const unsigned char c : key) {
        if (c < 0x21 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

std::string AnsweredKeys::Fingerprint(const std::string& path, const std::string& body)
{
    nlohmann::json parsed = nlohmann::json::parse(body.empty() ? "{}" : body, nullptr, false);
    if (parsed.is_discarded()) {
        return Tokens::Hash(path + "\n" + body);
    }
    if (parsed.is_object()) {
        for (const char* name : RETRY_VALUES) {
            parsed.erase(name);
        }
    }
    // Parsed and written again, so key order and spacing do not count.
    return Tokens::Hash(path + "\n" + parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::mutex& AnsweredKeys::LockFor(int64_t userId, const std::string& key)
{
    const size_t hash = std::hash<std::string>()(key) ^ (std::hash<int64_t>()(userId) * 31);
    return m_Locks[hash % m_Locks.size()];
}

Reply AnsweredKeys::Answer(int64_t userId, const std::string& key, const std::string& path, const std::string& body,
                           int64_t nowMs, const std::function<Reply()>& route)
{
    if (!IsValidKey(key)) {
        return Envelope::Fail(400, std::string(HEADER) + " must be printable text of at most " +
                                       std::to_string(MAX_KEY_BYTES) + " characters");
    }
    const std::string fingerprint = Fingerprint(path, body);
    // One request per key at a time: a second one waits, then finds the first one's answer.
    std::lock_guard lock(LockFor(userId, key));
    if (const auto kept = m_Store.FindAnswer(userId, key, nowMs - KEEP_MS)) {
        if (kept->fingerprint != fingerprint) {
            return Envelope::Fail(422, std::string(HEADER) + " was used for another request");
        }
        Log::Debug("Answered again from a kept answer: " + path);
        return Reply{kept->status, kept->body, kept->contentType};
    }
    Reply reply = route();
    if (reply.status >= 200 && reply.status < 300) {
        m_Store.KeepAnswer(userId, key, Store::KeptAnswer{fingerprint, reply.status, reply.body, reply.contentType}, nowMs,
                           nowMs - KEEP_MS);
    }
    return reply;
}

} // namespace sorrel::server
