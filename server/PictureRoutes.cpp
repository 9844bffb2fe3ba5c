/*
 * Answers the picture requests: generating, searching, saving, prompt filtering and checking, plus
 * the public image URLs. The POST handlers read the body through JsonInput and return 400 before
 * they touch the store or the balance. Generated, queued and seed pictures all go through Draw,
 * which renders a card, stores it and gets its id; ImageJson then describes it to the client.
 * ServerControl can replace results, sizes or failures for tests, and the handlers ask it at fixed
 * points. Register ties the handlers to their paths.
 */
#include "server/PictureRoutes.h"

#include "server/Backend.h"
#include "server/Envelope.h"
#include "server/JsonInput.h"
#include "server/PictureMaker.h"
#include "server/PngWriter.h"
#include "server/PromptFilter.h"
#include "server/Router.h"
#include "server/Tokens.h"

#include <charconv>
#include <httplib.h>
#include <limits>
#include <mutex>

namespace sorrel::server {

namespace {
using Need = JsonInput::Need;
// Limits the size field of both requests and also sets how many shared pictures a style gets.
// Raising it makes EnsureSeedSet top up existing sets at the next search.
constexpr int64_t MAX_PICTURES = 4;
constexpr int64_t SHARED_OWNER = 0; // pictures of no user: the seed sets of the styles
constexpr const char* MODEL = "sorrel-procedural-1";
constexpr const char* NEGATIVE_PROMPT = "blurry, low quality, extra fingers, watermark";

// What a request asked for, passed down to Draw. An empty seed means SeedFor supplies a wholly
// fresh one. Draw makes a single picture and ignores size; the callers do the looping.
struct Wanted {
    std::string prompt;
    std::string style;
    int64_t size = 1;
    std::string seed;
};

// Without a configured size the PNG passes through unchanged. PadTo can only grow a picture, so a
// 20,000-byte card wanted at 5,000 bytes comes back empty and is replaced by the plain picture
// from OfSize.
std::string Sized(const Backend& backend, std::string png)
{
    const auto size = backend.control.GeneratedPictureSize();
    if (!size) {
        return png;
    }
    std::string padded = PngWriter::PadTo(png, *size);
    return padded.empty() ? PngWriter::OfSize(*size) : padded;
}

nlohmann::json ImageJson(const Backend& backend, const Store::Picture& picture, const char* source)
{
    // The score comes from the name, so a stored picture shows the same one in every answer. The
    // remainder runs from 0 to 44, giving 0.5 to 0.94.
    const uint64_t hash = PictureMaker::Hash(picture.name);
    return {{"idClient", ""},
            {"id", picture.id},
            {"seed", picture.seed},
            {"imageUrl", backend.Url("/static/images/" + picture.name)},
            {"name", picture.name},
            {"loaded", false},
            {"similarityScore", 0.5 + static_cast<double>(hash % 45) / 100.0},
            {"source", source},
            {"isNudeTrigger", false},
            {"isDuplicateTrigger", false},
            {"renderId", picture.id}};
}

// Draws one card and stores it for userId, which is SHARED_OWNER for seed sets. The store assigns
// the id, so it is filled in last, and ImageJson needs it.
Store::Picture Draw(Backend& backend, int64_t userId, const Wanted& wanted, const std::string& seed)
{
    const Catalog::Style& style = backend.catalog.FindStyle(wanted.style);
    Store::Picture picture;
    picture.userId = userId;
    // The name becomes the last part of the image URL, so it must stay within the characters that
    // the /static/images route accepts.
    picture.name = "img_" + Tokens::RandomHex(12) + ".png";
    picture.style = wanted.style;
    picture.prompt = wanted.prompt;
    picture.seed = seed;
    // The style key is hashed along with the prompt, so the same prompt and seed in another style
    // changes the layout as well as the colours.
    picture.png = Sized(backend, PictureMaker::Card(wanted.prompt + '\x1f' + style.key, style.palette, seed));
    picture.id = backend.store.AddPicture(picture, backend.NowMs());
    return picture;
}

// A fresh seed for each picture. A given seed (the look of an existing companion) is kept as
// the stem, so her new pictures are related to it yet never the same picture again.
std::string SeedFor(const std::string& given)
{
    // Hex digits become a decimal number: "00ff" turns into "255", and a given seed "77" then
    // yields "77.255".
    const std::string fresh = std::to_string(std::stoull(Tokens::RandomHex(4), nullptr, 16));
    return given.empty() ? fresh : given + "." + fresh;
}

// The pictures a test queued for this route, each drawn and stored like any other, then given
// the test's score, flags and URL.
std::optional<nlohmann::json> QueuedImages(Backend& backend, int64_t userId, const Wanted& wanted,
                                           ServerControl::PictureRoute route, const char* source)
{
    // No value means nothing was queued and the caller goes on as usual. A list, even an empty
    // one, is the whole answer, and its length replaces the requested size.
    auto queued = backend.control.TakeNextPictures(route);
    if (!queued) {
        return std::nullopt;
    }
    nlohmann::json images = nlohmann::json::array();
    for (const NextPicture& next : *queued) {
        nlohmann::json image = ImageJson(backend, Draw(backend, userId, wanted, SeedFor(wanted.seed)), source);
        image["similarityScore"] = next.similarityScore;
        image["isNudeTrigger"] = next.isNudeTrigger;
        image["isDuplicateTrigger"] = next.isDuplicateTrigger;
        // An empty URL keeps the address of the picture just drawn; otherwise only the answer
        // changes, not the stored picture.
        if (!next.imageUrl.empty()) {
            image["imageUrl"] = next.imageUrl;
        }
        images.push_back(std::move(image));
    }
    return images;
}

// Builds the answer shared by generating and searching. Only requestPrompt is cleaned, so "a cat"
// in a style named Ink reads "a cat, Ink style"; originPrompt returns the text as sent.
nlohmann::json ImagesAnswer(const Wanted& wanted, const Catalog::Style& style, nlohmann::json images)
{
    return {{"images", std::move(images)},
            {"model", MODEL},
            {"originPrompt", wanted.prompt},
            {"requestPrompt", PromptFilter::Clean(wanted.prompt) + ", " + style.name + " style"},
            {"negativePrompt", NEGATIVE_PROMPT}};
}

// Serves both generate routes. The order of checks matters: the id, the body and the companion are
// settled before the charge, so a refused request costs nothing. The companion is only looked up
// here; Save is what links a picture to one.
Reply Generate(Backend& backend, const Router::Call& call, bool forCompanion)
{
    int64_t companionId = -1;
    if (forCompanion) {
        const std::string text = call.request.matches[1];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), companionId);
        // The whole text has to be the number. "12abc" stops at the "a" and is refused, "-3"
        // parses but is negative, and a value too large for int64_t sets error.
        if (error != std::errc() || end != text.data() + text.size() || companionId < 0) {
            return Envelope::Fail(400, "The companion id must be a whole number");
        }
    }
    JsonInput in = JsonInput::Parse(call.request.body);
    Wanted wanted;
    wanted.prompt = in.Text("prompt", Need::Required, JsonInput::MAX_PROMPT);
    wanted.style = in.String("style", Need::Required, "", 100);
    wanted.size = in.Integer("size", Need::Optional, 1, 1, MAX_PICTURES);
    const std::string checker = in.String("safetyChecker", Need::Optional, "no", 10);
    wanted.seed = in.String("seed", Need::Optional, "", 200);
    // These two values are not used; an error recorded while reading them still leads to the 400
    // below.
    in.Number("ecpm", Need::Optional);
    in.Bool("isRegenerate", Need::Optional);
    // Testing Ok first keeps an earlier error message from being replaced by this one.
    if (in.Ok() && checker != "yes" && checker != "no") {
        in.Fail("safetyChecker must be yes or no");
    }
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    if (forCompanion && !backend.store.GetCompanion(call.userId, companionId)) {
        return Envelope::Fail(404, "No such companion");
    }
    // The price depends on the requested size alone: 1 has its own price, while 2, 3 and 4 share
    // the other.
    const PaymentConfig::Price price = backend.economy.PicturePrice(static_cast<int>(wanted.size));
    if (backend.Take(call.userId, price.currency, price.value) != Backend::Charge::Done) {
        return Envelope::Fail(402, Envelope::BALANCE_SHORT);
    }
    // Asked after the charge, so queued pictures are paid for like drawn ones.
    if (auto queued = QueuedImages(backend, call.userId, wanted, ServerControl::PictureRoute::Generate, "SERVER_GENERATE")) {
        return Envelope::Ok(ImagesAnswer(wanted, backend.catalog.FindStyle(wanted.style), std::move(*queued)));
    }
    nlohmann::json images = nlohmann::json::array();
    // Calling SeedFor inside the loop gives each picture in the batch its own seed, even when the
    // client sent one.
    for (int64_t i = 0; i < wanted.size; ++i) {
        images.push_back(ImageJson(backend, Draw(backend, call.userId, wanted, SeedFor(wanted.seed)), "SERVER_GENERATE"));
    }
    return Envelope::Ok(ImagesAnswer(wanted, backend.catalog.FindStyle(wanted.style), images));
}

// The style's shared pictures, enough for the largest search; drawn the first time the style
// is searched.
void EnsureSeedSet(Backend& backend, const std::string& style)
{
    static std::mutex s_Seeding;
    // The lock covers both counting and drawing. Without it, two first searches of a style could
    // each count none and draw the set twice.
    std::lock_guard lock(s_Seeding);
    Wanted seed;
    seed.style = style;
    // Continues from what is stored: with two pictures present, it draws only numbers 3 and 4. The
    // seeds are fixed texts and bypass SeedFor.
    for (int64_t have = backend.store.CountSharedPictures(style); have < MAX_PICTURES; ++have) {
        seed.prompt = "seed " + std::to_string(have + 1);
        Draw(backend, SHARED_OWNER, seed, style + ".seed" + std::to_string(have + 1));
    }
}

// Finds existing pictures of a style without charging. The prompt does not steer the choice; it is
// repeated in the answer, and used for drawing only when a test has queued pictures.
Reply RandomPick(Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    Wanted wanted;
    wanted.style = in.String("style", Need::Required, "", 100);
    wanted.prompt = in.Text("prompt", Need::Optional, JsonInput::MAX_PROMPT);
    wanted.size = in.Integer("size", Need::Optional, 1, 1, MAX_PICTURES);
    // Must come before EnsureSeedSet, which would otherwise draw and store a set under any name a
    // client sends.
    if (in.Ok() && !backend.catalog.HasStyle(wanted.style)) {
        in.Fail("No such style: " + wanted.style);
    }
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    if (auto queued = QueuedImages(backend, call.userId, wanted, ServerControl::PictureRoute::RandomPick, "SERVER_SEARCH")) {
        return Envelope::Ok(ImagesAnswer(wanted, backend.catalog.FindStyle(wanted.style), std::move(*queued)));
    }
    // A search costs nothing, so it only hands out what exists: the player's own pictures and
    // the shared seed set of the style (drawn once, owned by no one), never another player's.
    EnsureSeedSet(backend, wanted.style);
    nlohmann::json images = nlohmann::json::array();
    for (const Store::Picture& picture : backend.store.PicturesOfStyle(wanted.style, call.userId, wanted.size)) {
        images.push_back(ImageJson(backend, picture, "SERVER_SEARCH"));
    }
    return Envelope::Ok(ImagesAnswer(wanted, backend.catalog.FindStyle(wanted.style), images));
}

Reply Verify(Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    // The field has to be present, but its content plays no part in the result.
    in.String("image", Need::Required, "", 2000);
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    // Every picture this server draws is abstract; only a test says otherwise.
    const bool nsfw = backend.control.TakeVerifyNsfw();
    // The same flag goes out under both keys, so they must change together.
    return Envelope::Ok({{"_isNsfw", nsfw}, {"isNsfw", nsfw}});
}

Reply Filter(const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    const std::string prompt = in.Text("prompt", Need::Required, JsonInput::MAX_PROMPT);
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    // The data of this answer is the bare cleaned string, not an object.
    return Envelope::Ok(PromptFilter::Clean(prompt));
}

Reply Save(Backend& backend, const Router::Call& call)
{
    int64_t companionId = -1;
    const std::string text = call.request.matches[1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), companionId);
    if (error != std::errc() || end != text.data() + text.size() || companionId < 0) {
        return Envelope::Fail(400, "The companion id must be a whole number");
    }
    JsonInput in = JsonInput::Parse(call.request.body);
    const int64_t imageId = in.Integer("imageId", Need::Required);
    const std::string seed = in.String("seed", Need::Optional, "", 200);
    const std::string url = in.String("imageUrl", Need::Required, "", 2000);
    const std::string prompt = in.Text("prompt", Need::Optional, JsonInput::MAX_STORED_PROMPT);
    // Trim is used only for the test; the URL is stored exactly as it was sent.
    if (in.Ok() && JsonInput::Trim(url).empty()) {
        in.Fail("imageUrl must not be blank");
    }
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    auto companion = backend.store.GetCompanion(call.userId, companionId);
    if (!companion) {
        return Envelope::Fail(404, "No such companion");
    }
    // Each save adds a record, even for a URL saved before. The companion's own list takes a URL
    // once and is written back only when it has grown.
    backend.store.AddSavedPicture(call.userId, companionId, imageId, seed, url, prompt, backend.NowMs());
    if (std::find(companion->imageUrls.begin(), companion->imageUrls.end(), url) == companion->imageUrls.end()) {
        companion->imageUrls.push_back(url);
        backend.store.SetCompanionImages(companionId, companion->imageUrls);
    }
    return Envelope::Ok(nullptr);
}

Reply Png(std::string bytes) { return Reply{200, std::move(bytes), "image/png"}; }

// Serves a picture unless a test asked this path to fail first.
Reply Picture(Backend& backend, const Router::Call& call, const std::function<std::optional<std::string>()>& load)
{
    // Asked before load runs, so a forced failure skips the lookup or drawing. The key is the full
    // request path.
    if (const auto status = backend.control.TakePictureFailure(call.request.path)) {
        return Envelope::Fail(*status, "Picture unavailable");
    }
    auto bytes = load();
    // An empty result counts as missing, which also covers a PNG that failed to encode.
    if (!bytes || bytes->empty()) {
        return Envelope::Fail(404, "No such picture");
    }
    return Png(std::move(*bytes));
}

// Needs at least one style, since the remainder by zero is undefined. With 5 styles, hash 12 picks
// index 2.
const Catalog::Style& PaletteByHash(const Backend& backend, uint64_t hash)
{
    const auto& styles = backend.catalog.Styles();
    return styles[hash % styles.size()];
}
} // namespace

// Each route has a pattern for matching and a readable form with placeholders. The handlers hold
// backend by reference, so it must outlive the router.
void PictureRoutes::Register(Router& router, Backend& backend)
{
    using A = Router::Access;
    router.Post("/api/girlfriend/generate-image", "/api/girlfriend/generate-image", A::Token,
                [&backend](const Router::Call& call) { return Generate(backend, call, false); });
    // The pattern takes any text as the id, so a malformed one reaches Generate and gets its 400
    // message.
    router.Post(R"(/api/girlfriend/([^/]+)/generate-image)", "/api/girlfriend/{id}/generate-image", A::Token,
                [&backend](const Router::Call& call) { return Generate(backend, call, true); });
    router.Post(R"(/api/girlfriend/([^/]+)/save-image)", "/api/girlfriend/{id}/save-image", A::Token,
                [&backend](const Router::Call& call) { return Save(backend, call); });
    router.Post("/api/girlfriend/filter-prompt", "/api/girlfriend/filter-prompt", A::Token,
                [](const Router::Call& call) { return Filter(call); });
    router.Post("/api/image/random-pick", "/api/image/random-pick", A::Token,
                [&backend](const Router::Call& call) { return RandomPick(backend, call); });
    router.Post("/api/image/verify-image", "/api/image/verify-image", A::Token,
                [&backend](const Router::Call& call) { return Verify(backend, call); });

    router.Get(R"(/static/images/([A-Za-z0-9_.\-]+))", "/static/images/{name}", A::Public, [&backend](const Router::Call& call) {
        const std::string name = call.request.matches[1];
        // Capturing by reference is fine here because Picture calls load before it returns, while
        // name still exists.
        return Picture(backend, call, [&] { return backend.store.PictureBytes(name); });
    });
    // Nine digits at most keeps the key within int, so std::stoi cannot overflow.
    router.Get(R"(/static/persona/(\d{1,9})\.png)", "/static/persona/{key}.png", A::Public, [&backend](const Router::Call& call) {
        const std::string key = call.request.matches[1];
        return Picture(backend, call, [&]() -> std::optional<std::string> {
            const Catalog::Persona* persona = backend.catalog.FindPersona(std::stoi(key));
            if (persona == nullptr) {
                return std::nullopt;
            }
            const auto& styles = backend.catalog.Styles();
            // The remainder wraps a palette index larger than the number of styles.
            return PictureMaker::Icon("persona" + key, styles[persona->paletteIndex % styles.size()].palette);
        });
    });
    router.Get(R"(/static/styles/([a-z0-9_\-]{1,40})\.png)", "/static/styles/{key}.png", A::Public, [&backend](const Router::Call& call) {
        const std::string key = call.request.matches[1];
        return Picture(backend, call, [&]() -> std::optional<std::string> {
            if (!backend.catalog.HasStyle(key)) {
                return std::nullopt;
            }
            return PictureMaker::Icon("style" + key, backend.catalog.FindStyle(key).palette, 192);
        });
    });
    // Nothing is stored for these: the name alone picks the style and seeds the card, so any 16
    // hex digits lead to a picture. A size set for generated pictures applies here too.
    router.Get(R"(/static/art/([0-9a-f]{16})\.png)", "/static/art/{name}.png", A::Public, [&backend](const Router::Call& call) {
        const std::string name = call.request.matches[1];
        return Picture(backend, call, [&]() -> std::optional<std::string> {
            const Catalog::Style& style = PaletteByHash(backend, PictureMaker::Hash(name));
            return Sized(backend, PictureMaker::Card("art" + name, style.palette, name));
        });
    });
    router.Get(R"(/static/test/([A-Za-z0-9_.\-]+))", "/static/test/{name}", A::Public, [&backend](const Router::Call& call) {
        // Test pictures are looked up by the full path, not by the name part alone.
        return Picture(backend, call, [&] { return backend.control.TestPicture(call.request.path); });
    });
}

} // namespace sorrel::server
