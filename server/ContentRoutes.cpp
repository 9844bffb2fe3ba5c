/*
 * Hands out the catalog's prompts, styles, stories and personas as JSON and creates companions.
 * The listing handlers build their rows anew on each call and send the whole list without paging.
 * CreateCompanion is the one handler here that writes to the store. The handlers that take a body
 * read all its fields first and answer 400 before they act on any of them.
 */
#include "server/ContentRoutes.h"

#include "server/Backend.h"
#include "server/Envelope.h"
#include "server/JsonInput.h"
#include "server/PictureMaker.h"
#include "server/Router.h"

#include <httplib.h>

#include <limits>

namespace sorrel::server {

namespace {
using Need = JsonInput::Need;
constexpr int64_t STYLE_DATE_MS = 1'704'067'200'000; // when the styles were written down

// Keys count from 1 and are sent as text, so index 0 becomes "1". Prompts and OnePrompt both build
// their rows here, which gives a prompt the same key in either answer.
nlohmann::json PromptRow(size_t index, const std::string& text) { return {{"key", std::to_string(index + 1)}, {"stringValue", text}}; }

// The picture's address follows from the key: persona 3 gets /static/persona/3.png. The voice and
// the palette index are not sent.
nlohmann::json PersonaJson(const Backend& backend, const Catalog::Persona& p)
{
    return {{"key", p.key},
            {"name", p.name},
            {"tag", p.tag},
            {"star", p.star},
            {"description", p.description},
            {"maxRecentChat", p.maxRecentChat},
            {"isLock", p.isLock},
            {"isShow", p.isShow},
            {"viewOrder", p.viewOrder},
            {"imageUrl", backend.Url("/static/persona/" + std::to_string(p.key) + ".png")}};
}

Reply Prompts(const Backend& backend)
{
    nlohmann::json rows = nlohmann::json::array();
    const auto& prompts = backend.catalog.Prompts();
    for (size_t i = 0; i < prompts.size(); ++i) {
        rows.push_back(PromptRow(i, prompts[i]));
    }
    return Envelope::Ok({{"rows", rows}});
}

Reply OnePrompt(const Backend& backend)
{
    const auto& prompts = backend.catalog.Prompts();
    // The pick follows the clock: it moves one prompt further each second, and all callers within
    // the same second get the same one. With ten prompts, second 1704067205 gives index 5. The
    // list must not be empty, or the remainder would divide by zero.
    const size_t index = static_cast<size_t>(backend.NowMs() / 1000) % prompts.size();
    return Envelope::Ok(PromptRow(index, prompts[index]));
}

Reply Styles(const Backend& backend)
{
    nlohmann::json rows = nlohmann::json::array();
    const auto& styles = backend.catalog.Styles();
    for (size_t i = 0; i < styles.size(); ++i) {
        const Catalog::Style& s = styles[i];
        // The id and order come from the position in the catalog, so moving a style changes both
        // while its key stays. The style's own description travels in stringValue, since the
        // description field carries the picture's address.
        rows.push_back({{"id", std::to_string(i + 1)},
                        {"keyGroup", "GIRLFRIEND_STYLE"},
                        {"key", s.key},
                        {"type", "string"},
                        {"value", s.name},
                        {"stringValue", s.description},
                        {"numberValue", "0"},
                        {"dateValue", ""},
                        // The sample picture of the style's card.
                        {"description", backend.Url("/static/styles/" + s.key + ".png")},
                        {"createdById", "1"},
                        {"order", static_cast<int>(i + 1)},
                        {"createdAt", Clock::Iso8601(STYLE_DATE_MS)},
                        {"deletedAt", ""}});
    }
    return Envelope::Ok({{"count", rows.size()}, {"rows", rows}});
}

Reply Stories(const Backend& backend)
{
    nlohmann::json list = nlohmann::json::array();
    for (const Catalog::Story& story : backend.catalog.Stories()) {
        // The scenes are left out. The -1 matches the value StoryChat falls back to when a request
        // has no chatTemplateId.
        list.push_back({{"id", story.id}, {"name", story.name}, {"introduce", story.introduce}, {"lastOptionId", -1}});
    }
    return Envelope::Ok(list);
}

// Hidden personas are listed too, with isShow telling the client which they are; RandomPersona
// leaves them out.
Reply Personas(const Backend& backend)
{
    nlohmann::json list = nlohmann::json::array();
    for (const Catalog::Persona& persona : backend.catalog.Personas()) {
        list.push_back(PersonaJson(backend, persona));
    }
    return Envelope::Ok(list);
}

Reply RandomPersona(const Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    const std::string type = in.String("randomType", Need::Required, "", 40);
    const int64_t current = in.Integer("personaKey", Need::Optional, -1);
    const int64_t countTime = in.Integer("countTime", Need::Optional, 0, 0, std::numeric_limits<int>::max());
    // Any other type is refused, so the filter below has just two cases to tell apart. The current
    // key matters only to a ReRandom.
    if (in.Ok() && type != "NewGenerate" && type != "ReRandom") {
        in.Fail("randomType must be NewGenerate or ReRandom");
    }
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    std::vector<const Catalog::Persona*> choices;
    for (const Catalog::Persona& persona : backend.catalog.Personas()) {
        // A re-roll never shows the persona already on screen.
        if (persona.isShow && !(type == "ReRandom" && persona.key == current)) {
            choices.push_back(&persona);
        }
    }
    // Reached, for example, when a re-roll excludes the only persona that is shown. It also keeps
    // the remainder below from dividing by zero.
    if (choices.empty()) {
        return Envelope::Fail(404, "No persona to offer");
    }
    // The time is part of the hash, so the same request can get another persona a millisecond
    // later, while under a manual clock that stands still it repeats its pick. The colons keep
    // user 1 with count 23 apart from user 12 with count 3. A roll of 17 over five choices takes
    // index 2.
    const uint64_t roll = PictureMaker::Hash(type + std::to_string(call.userId) + ":" + std::to_string(countTime) + ":" +
                                             std::to_string(backend.NowMs()));
    return Envelope::Ok(PersonaJson(backend, *choices[roll % choices.size()]));
}

Reply CreateCompanion(Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    const std::string name = JsonInput::Trim(in.String("name", Need::Required, "", 200));
    const int64_t imageId = in.Integer("imageId", Need::Required);
    const std::string avatar = in.String("avatarUrl", Need::Required, "", 2000);
    const std::string seed = in.String("seed", Need::Optional, "", 200);
    const std::string prompt = in.Text("prompt", Need::Optional, JsonInput::MAX_STORED_PROMPT);
    int64_t personaKey = in.Integer("personaKey", Need::Optional, -1);
    // The name was trimmed above, so one made only of spaces arrives here empty. The trimmed form
    // is also what gets stored.
    if (in.Ok() && name.empty()) {
        in.Fail("name must not be blank");
    }
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    // An unknown key is no error: it is stored as -1, and PersonaFor then goes by the chat
    // request's key or the default persona. The range tests come first so that the cast sees only
    // values that fit an int.
    if (personaKey < 0 || personaKey > std::numeric_limits<int>::max() ||
        backend.catalog.FindPersona(static_cast<int>(personaKey)) == nullptr) {
        personaKey = -1;
    }
    Store::Companion companion;
    // The owner is taken from the call, not from the body.
    companion.userId = call.userId;
    companion.firstName = name;
    companion.avatar = avatar;
    companion.personaKey = personaKey;
    companion.seed = seed;
    companion.prompt = prompt;
    if (!avatar.empty()) {
        companion.imageUrls.push_back(avatar);
    }
    // The picture supplies nothing but the style. When imageId matches no picture, the companion
    // is still created and its style keeps its initial value.
    if (const auto picture = backend.store.GetPicture(imageId)) {
        companion.style = picture->style;
    }
    companion.id = backend.store.AddCompanion(companion, backend.NowMs());
    // Built from the local object, so it shows the name as trimmed and the persona key as replaced
    // above. A new companion has no talk yet, hence the fixed lastChatId and countSent.
    return Envelope::Ok({{"id", companion.id},
                         {"firstName", companion.firstName},
                         {"avatar", companion.avatar},
                         {"style", companion.style},
                         {"personaKey", companion.personaKey},
                         {"lastChatId", -1},
                         {"countSent", 0},
                         {"listImageUrl", companion.imageUrls},
                         {"m_slotGallery", companion.slotGallery}},
                        201);
}
} // namespace

void ContentRoutes::Register(Router& router, Backend& backend)
{
    using A = Router::Access;
    router.Get("/api/system/girlfriend-prompts", "/api/system/girlfriend-prompts", A::Token,
               [&backend](const Router::Call&) { return Prompts(backend); });
    router.Get("/api/system/girlfriend-prompt", "/api/system/girlfriend-prompt", A::Token,
               [&backend](const Router::Call&) { return OnePrompt(backend); });
    router.Get("/api/system/girlfriend-style", "/api/system/girlfriend-style", A::Token,
               [&backend](const Router::Call&) { return Styles(backend); });
    router.Get("/api/chat/story-template", "/api/chat/story-template", A::Token,
               [&backend](const Router::Call&) { return Stories(backend); });
    router.Get("/api/persona", "/api/persona", A::Token, [&backend](const Router::Call&) { return Personas(backend); });
    router.Post("/api/persona/random-persona", "/api/persona/random-persona", A::Token,
                [&backend](const Router::Call& call) { return RandomPersona(backend, call); });
    router.Post("/api/girlfriend", "/api/girlfriend", A::Token,
                [&backend](const Router::Call& call) { return CreateCompanion(backend, call); });
}

} // namespace sorrel::server
