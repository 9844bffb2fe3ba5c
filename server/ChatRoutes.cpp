/*
 * Answers /api/chat: a POST plays one turn with a companion, and a GET pages through the stored
 * talk. A POST that names promptId or chatTemplateId is a story turn, which is free; any other is
 * a normal turn, which is paid. Both kinds read the whole body first, then check the companion and
 * the flood limit, and store nothing until every check has passed. A finished turn adds two rows
 * with one shared time stamp, the player's message and then the answer. The resend check of the
 * normal turn relies on that order.
 */
#include "server/ChatRoutes.h"

#include "server/Backend.h"
#include "server/Envelope.h"
#include "server/JsonInput.h"
#include "server/PictureMaker.h"
#include "server/ReplyWriter.h"
#include "server/Router.h"

#include <charconv>
#include <httplib.h>
#include <limits>
#include <optional>

namespace sorrel::server {

namespace {
using Need = JsonInput::Need;
constexpr size_t MAX_MESSAGE_BYTES = 4000;
constexpr int64_t MAX_ID = std::numeric_limits<int64_t>::max();

// Mixes the text, both ids, the client's count and the number of stored rows into one value that
// varies the answer. Each stored turn adds two rows, so the same text sent again gives a different
// value even if count has not moved. The casts to unsigned come before the multiplications, so
// large ids wrap around instead of overflowing a signed type.
uint64_t Variation(int64_t userId, int64_t botId, int64_t count, const std::string& content, int64_t rows)
{
    return PictureMaker::Hash(content) ^ (static_cast<uint64_t>(userId) * 0x9e3779b97f4a7c15ULL) ^
           (static_cast<uint64_t>(botId) << 20) ^ (static_cast<uint64_t>(count) * 0x100000001b3ULL) ^
           (static_cast<uint64_t>(rows) << 40);
}

// The persona stored with the companion wins, so the key in a request counts only when the stored
// one is not in the catalog. The default persona is the last resort, which means a caller always
// gets a persona.
const Catalog::Persona& PersonaFor(Backend& backend, int64_t userId, int64_t botId, int64_t personaKey)
{
    if (const auto companion = backend.store.GetCompanion(userId, botId)) {
        if (const auto* persona = backend.catalog.FindPersona(static_cast<int>(companion->personaKey))) {
            return *persona;
        }
    }
    // The range is tested before the cast: a key of 4294967297 would otherwise wrap to 1 and pick
    // a persona nobody asked for.
    if (personaKey >= 0 && personaKey <= std::numeric_limits<int>::max()) {
        if (const auto* persona = backend.catalog.FindPersona(static_cast<int>(personaKey))) {
            return *persona;
        }
    }
    return backend.catalog.DefaultPersona();
}

// The id is that of the player's stored message, not of the answer.
nlohmann::json ChatData(int64_t id, const std::string& content, int64_t botId, double price, const std::string& reply,
                        nlohmann::json options)
{
    return {{"id", id},
            {"content", content},
            {"botId", botId},
            {"price", price},
            {"responseMessage", reply},
            {"responseOptions", std::move(options)},
            {"convertedMessage", ""}};
}

// Only her own player talks to a companion, and nothing is charged or stored for one that is not
// the player's.
Reply NotHers() { return Envelope::Fail(404, "No such companion"); }

struct Answered {
    int64_t id = 0;
    std::string reply;
};

// A resent message that the last exchange with her already stored and answered (its answer was
// lost on the way): her stored reply, so the resend is neither charged nor stored again.
std::optional<Answered> AnsweredResend(Backend& backend, int64_t userId, int64_t botId, const std::string& content)
{
    // Newest first, so the answer is expected in rows[0] and the message in rows[1]. Only the last
    // exchange is compared: text that matches an older one counts as a new message.
    const auto rows = backend.store.ListChats(userId, botId, 0, 2, true);
    if (rows.size() < 2 || rows[0].from != "bot" || rows[1].from != "user" || rows[1].content != content) {
        return std::nullopt;
    }
    return Answered{rows[1].id, rows[0].content};
}

// The charge is the last step that can refuse the turn, so each error return leaves the talk as it
// was.
Reply NormalChat(Backend& backend, int64_t userId, JsonInput& in, const std::string& content, int64_t botId, int64_t count)
{
    const int64_t personaKey = in.Integer("personaKey", Need::Optional, -1);
    in.Bool("isDebug", Need::Optional);
    const std::string currency = in.String("currencyCode", Need::Required, "", 40);
    const bool isResend = in.Bool("isResend", Need::Optional);
    in.Integer("chatSuggestionVersion", Need::Optional);
    in.Integer("chatSuggestionVer", Need::Optional);
    // The trimmed text serves only this test; the message is stored as it was sent. Testing
    // in.Ok() first means this error is raised only when the fields read so far are in order.
    if (in.Ok() && JsonInput::Trim(content).empty()) {
        in.Fail("The message is empty");
    }
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    // A currency without a chat price ends the turn here, so *price can be read freely further
    // down.
    const auto price = backend.economy.ChatPrice(currency);
    if (!price || !Backend::IsWalletCurrency(currency)) {
        return Envelope::Fail(400, "Chat is not paid in " + currency);
    }
    if (!backend.store.GetCompanion(userId, botId)) {
        return NotHers();
    }
    // This stands before the flood check and the charge, so a recognised resend does not count
    // against the player's limit. A resend with no matching exchange carries on below as a new
    // message and is paid for like one.
    if (isResend) {
        if (auto answered = AnsweredResend(backend, userId, botId, content)) {
            return Envelope::Ok(ChatData(answered->id, content, botId, *price, answered->reply, nlohmann::json::array()));
        }
    }
    if (!backend.flood.Allow(userId, backend.NowMs(), backend.control.ChatFloodLimit())) {
        return Envelope::Fail(429, Envelope::TOO_MANY);
    }
    if (backend.Take(userId, currency, *price) != Backend::Charge::Done) {
        return Envelope::Fail(402, Envelope::BALANCE_SHORT);
    }
    const Catalog::Persona& persona = PersonaFor(backend, userId, botId, personaKey);
    // Counted before this turn is stored: 0 for the first message, 2 for the second.
    const int64_t rows = backend.store.CountChats(userId, botId);
    // A reply handed over by the control object replaces the written one. The argument of value_or
    // is evaluated either way, so ChatReply runs even when its result is dropped.
    const std::string reply = backend.control.TakeChatReply().value_or(
        ReplyWriter::ChatReply(persona, content, Variation(userId, botId, count, content, rows)));
    const int64_t now = backend.NowMs();
    // The message must go in before the answer: AnsweredResend recognises an answered turn by
    // finding the bot's row as the newest.
    const int64_t id = backend.store.AddChat(userId, botId, "user", content, now);
    backend.store.AddChat(userId, botId, "bot", reply, now);
    return Envelope::Ok(ChatData(id, content, botId, *price, reply, nlohmann::json::array()));
}

// Takes no payment and reads neither currencyCode, personaKey nor isResend. The answer comes with
// options for the player, where a normal turn sends an empty list.
Reply StoryChat(Backend& backend, int64_t userId, JsonInput& in, const std::string& content, int64_t botId, int64_t count)
{
    // The int bounds let the id be cast for FindStory without changing its value, and let it be
    // negated in 64 bits without overflow.
    const int64_t storyId = in.Integer("promptId", Need::Required, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const int64_t optionId = in.Integer("chatTemplateId", Need::Optional, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Only the type of prevChatList is checked; its entries are not used.
    if (in.Ok() && !in.IsNullOrMissing("prevChatList") && !in.IsArray("prevChatList")) {
        in.Fail("prevChatList must be a list");
    }
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    if (!backend.store.GetCompanion(userId, botId)) {
        return NotHers();
    }
    if (!backend.flood.Allow(userId, backend.NowMs(), backend.control.ChatFloodLimit())) {
        return Envelope::Fail(429, Envelope::TOO_MANY);
    }
    // A story the server does not know (the client's built-in default) plays one of ours.
    const auto& stories = backend.catalog.Stories();
    const Catalog::Story* story = backend.catalog.FindStory(static_cast<int>(storyId));
    if (story == nullptr) {
        // The sign is dropped before the remainder is taken, so the index is in range for a
        // negative id too. With three stories, id -7 gives 7 % 3 = 1, the second story. The same
        // unknown id keeps leading to the same story, and the catalog must hold at least one.
        story = &stories[static_cast<size_t>(storyId < 0 ? -storyId : storyId) % stories.size()];
    }
    const int64_t rows = backend.store.CountChats(userId, botId);
    const ReplyWriter::StoryTurn turn = ReplyWriter::Story(*story, optionId, Variation(userId, botId, count, content, rows));
    const int64_t now = backend.NowMs();
    const int64_t id = backend.store.AddChat(userId, botId, "user", content, now);
    backend.store.AddChat(userId, botId, "bot", turn.text, now);
    return Envelope::Ok(ChatData(id, content, botId, 0, turn.text, turn.options));
}

// Errors in the fields read here are not answered at once. The chosen handler looks at in.Ok()
// after reading its own fields and then returns the 400.
Reply PostChat(Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    // An explicit null counts as missing. A body with only chatTemplateId is still a story turn,
    // and StoryChat then requires promptId.
    const bool story = !in.IsNullOrMissing("promptId") || !in.IsNullOrMissing("chatTemplateId");
    const std::string content = in.String("content", Need::Required, "", MAX_MESSAGE_BYTES);
    const int64_t botId = in.Integer("botId", Need::Required, 0, 0, MAX_ID);
    const int64_t count = in.Integer("userChatCount", Need::Optional, 0, 0, std::numeric_limits<int>::max());
    return story ? StoryChat(backend, call.userId, in, content, botId, count)
                 : NormalChat(backend, call.userId, in, content, botId, count);
}

// A whole-number query value within [min, max]; fallback when absent, nothing when malformed.
std::optional<int64_t> QueryNumber(const httplib::Request& request, const char* key, int64_t fallback, int64_t min, int64_t max)
{
    if (!request.has_param(key)) {
        return fallback;
    }
    const std::string text = request.get_param_value(key);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so the end test is
    // what refuses "12abc". Empty text, a leading space or plus sign and a number too big for 64
    // bits are reported through error.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

Reply GetChat(Backend& backend, const Router::Call& call)
{
    const auto& request = call.request;
    // Tested separately because QueryNumber would turn a missing botId into its fallback of 0,
    // which is within range.
    if (!request.has_param("botId")) {
        return Envelope::Fail(400, "Missing query: botId");
    }
    const auto botId = QueryNumber(request, "botId", 0, 0, MAX_ID);
    const auto page = QueryNumber(request, "page", 1, 1, 1'000'000);
    const auto pageSize = QueryNumber(request, "pageSize", 10, 1, 100);
    const std::string order = request.has_param("order") ? request.get_param_value("order") : "-id";
    if (!botId || !page || !pageSize) {
        return Envelope::Fail(400, "Query values must be whole numbers in range");
    }
    if (order != "-id" && order != "id") {
        return Envelope::Fail(400, "order must be -id or id");
    }
    const int64_t total = backend.store.CountChats(call.userId, *botId);
    // Pages count from 1: page 3 of size 10 skips 20 rows. The limits on both values keep the
    // product below 100 million. The total above covers the whole talk, not just this page.
    const auto rows = backend.store.ListChats(call.userId, *botId, (*page - 1) * *pageSize, *pageSize, order == "-id");
    nlohmann::json list = nlohmann::json::array();
    for (const Store::ChatRow& row : rows) {
        const std::string stamp = Clock::Iso8601(row.createdMs);
        list.push_back({{"id", row.id},
                        {"userId", row.userId},
                        {"botId", row.botId},
                        {"from", row.from},
                        {"content", row.content},
                        {"createdAt", stamp},
                        {"updatedAt", stamp},
                        {"deletedAt", ""}});
    }
    return Envelope::Ok({{"count", total}, {"rows", list}});
}
} // namespace

void ChatRoutes::Register(Router& router, Backend& backend)
{
    router.Post("/api/chat", "/api/chat", Router::Access::Token,
                [&backend](const Router::Call& call) { return PostChat(backend, call); });
    router.Get("/api/chat", "/api/chat", Router::Access::Token,
               [&backend](const Router::Call& call) { return GetChat(backend, call); });
}

} // namespace sorrel::server
