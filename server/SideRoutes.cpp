/*
 * Serves the routes that are open without a login: an empty 204, the clock, a region lookup, an
 * art search and a chat completion. Register ties each path to a lambda, and the longer answers
 * come from the handlers above it. The handlers keep no state of their own; the clock, art pages
 * and URLs come from the Backend, which the lambdas capture by reference, so it must outlive them.
 * The art search answers in the Envelope form, while the completion uses plain JSON with an
 * "error" object for failures.
 */
#include "server/SideRoutes.h"

#include "server/Backend.h"
#include "server/Envelope.h"
#include "server/JsonInput.h"
#include "server/Log.h"
#include "server/PictureMaker.h"
#include "server/ReplyWriter.h"
#include "server/Router.h"
#include "server/Tokens.h"

#include <cstdio>
#include <httplib.h>
#include <limits>

namespace sorrel::server {

namespace {
using Need = JsonInput::Need;

Reply Json(int status, const nlohmann::json& body)
{
    // By default dump throws on text that is not valid UTF-8. The replace handler writes U+FFFD
    // instead, so a stray byte does not cost the whole reply.
    return Reply{status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json"};
}

Reply ErrorJson(int status, const std::string& message) { return Json(status, {{"error", {{"message", message}}}}); }

Reply Region(const Router::Call& call)
{
    // Only the address comes from the request; the country and region are the same for every
    // caller.
    return Json(200, {{"ipAddress", call.request.remote_addr},
                      {"countryCode", "US"},
                      {"countryName", "United States"},
                      {"region", "California"}});
}

Reply ArtworkList(Backend& backend, const Router::Call& call)
{
    // The header is reported and otherwise ignored: the search goes on, and the value itself is
    // not logged.
    if (call.request.has_header("x-access-token")) {
        Log::Warning("The art search received an x-access-token header; clients must never send it there");
    }
    JsonInput in = JsonInput::Parse(call.request.body);
    const int64_t page = in.Integer("page", Need::Optional, 1, 1, 1'000'000);
    const int64_t pageSize = in.Integer("page_size", Need::Optional, 20, 1, 50);
    const std::string order = in.String("order_by", Need::Optional, "hot", 40);
    // The values of type and time_to are not kept and have no influence on the list.
    in.String("type", Need::Optional, "community", 40);
    const std::string keyword = in.Text("keyword", Need::Optional, JsonInput::MAX_PROMPT);
    in.Integer("time_to", Need::Optional);
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    nlohmann::json items = nlohmann::json::array();
    // A list from ArtPage replaces the generated one entirely: page_size is not applied, an empty
    // list gives no items, and the ids start again at "test0" on every page.
    if (auto urls = backend.control.ArtPage(page)) {
        for (size_t i = 0; i < urls->size(); ++i) {
            items.push_back({{"id", "test" + std::to_string(i)}, {"banner", {{"url", (*urls)[i]}, {"nsfw", 0}}}});
        }
        return Envelope::Ok({{"items", items}});
    }
    for (int64_t i = 0; i < pageSize; ++i) {
        char name[17];
        // The separator keeps neighbouring numbers apart: without it, page 1 with index 12 and
        // page 11 with index 2 would both end in "112" and share a picture name.
        const uint64_t hash = PictureMaker::Hash(keyword + '\x1f' + order + '\x1f' + std::to_string(page) + '\x1f' + std::to_string(i));
        // Sixteen zero-padded hex digits and the terminating zero fill the 17 bytes exactly. The
        // cast is there because %llx expects unsigned long long, which uint64_t is not on every
        // platform.
        std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
        items.push_back({{"id", name}, {"banner", {{"url", backend.Url(std::string("/static/art/") + name + ".png")}, {"nsfw", 0}}}});
    }
    return Envelope::Ok({{"items", items}});
}

Reply Completions(Backend& backend, const Router::Call& call)
{
    const std::string authorization = call.request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // rfind with position 0 can match only at the start, so this is a prefix test. A missing
    // header reads as empty text and fails it, and substr runs only once the prefix is known to be
    // there.
    if (authorization.rfind(prefix, 0) != 0 || JsonInput::Trim(authorization.substr(prefix.size())).empty()) {
        return ErrorJson(401, "A bearer key is required");
    }
    // With exceptions off, malformed JSON becomes a discarded value, which is_object turns down.
    // The contains tests must come before each [] because body is const, and reading a missing key
    // from a const object is undefined.
    const nlohmann::json body = nlohmann::json::parse(call.request.body, nullptr, false);
    if (!body.is_object() || !body.contains("messages") || !body["messages"].is_array() || body["messages"].empty()) {
        return ErrorJson(400, "messages must be a non-empty list");
    }
    std::string model = "gpt-3.5-turbo";
    if (body.contains("model")) {
        if (!body["model"].is_string()) {
            return ErrorJson(400, "model must be text");
        }
        model = body["model"].get<std::string>();
    }
    std::string last;
    // Every message is checked, but only the content of the last one reaches the reply, whatever
    // its role.
    for (const auto& message : body["messages"]) {
        if (!message.is_object() || !message.contains("content") || !message["content"].is_string()) {
            return ErrorJson(400, "every message needs a text content");
        }
        last = message["content"].get<std::string>();
    }
    const std::string id = "chatcmpl-" + Tokens::RandomHex(12);
    // The random id is part of the hashed text, so the same question asked twice is hashed from
    // different input.
    const std::string reply = ReplyWriter::Completion(last, PictureMaker::Hash(last + id));
    return Json(200, {{"id", id},
                      {"object", "chat.completion"},
                      {"created", backend.control.GetClock().NowSeconds()},
                      {"model", model},
                      {"choices", nlohmann::json::array({{{"index", 0},
                                                          {"message", {{"role", "assistant"}, {"content", reply}}},
                                                          {"finish_reason", "stop"}}})},
                      {"finish_reason", "stop"}});
}
} // namespace

void SideRoutes::Register(Router& router, Backend& backend)
{
    using A = Router::Access;
    router.Get("/generate_204", "/generate_204", A::Public, [](const Router::Call&) { return Reply{204, "", "text/plain"}; });
    router.Get("/helper/get_time_utc", "/helper/get_time_utc", A::Public, [&backend](const Router::Call&) {
        return Reply{200, std::to_string(backend.control.GetClock().NowSeconds()), "text/plain"};
    });
    router.Get("/json/", "/json/", A::Public, [](const Router::Call& call) { return Region(call); });
    router.Post("/api/v1/artwork/list", "/api/v1/artwork/list", A::Public,
                [&backend](const Router::Call& call) { return ArtworkList(backend, call); });
    router.Post("/v1/chat/completions", "/v1/chat/completions", A::Public,
                [&backend](const Router::Call& call) { return Completions(backend, call); });
}

} // namespace sorrel::server
