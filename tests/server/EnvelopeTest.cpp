/*
 * Checks the JSON shape of the answers, not the behaviour behind them. A table of requests is sent
 * in order by one logged-in player; each answer must be an envelope with the expected status, and
 * its data must have the row's shape and keys. ExpectKeys does the key check for both the table
 * and the nested records, which the second test reaches by fetching history, styles, prompts,
 * prices and art. Adding a route to the check normally means adding one row to the table.
 */
#include "ServerFixture.h"

#include <vector>

namespace sorrel::server::test {
namespace {

class EnvelopeTest : public ServerFixture {};

// Chooses the check made on the envelope's data. Null means that the route reports success with
// data set to null, so a caller has only the status to go by.
enum class Shape { Object, ListOfObjects, Text, Null };

// One request with its expected answer. The body is ignored for GET rows, which pass nullptr; the
// keys are left empty for Text and Null, where there is nothing to look up.
struct Case {
    std::string method;
    std::string path;
    nlohmann::json body;
    int status;
    Shape shape;
    std::vector<std::string> keys; // of data, or of each list entry
};

// Looks for presence only: a key whose value is null passes, and extra keys are accepted. The
// ASSERT leaves just this function, so a wrong type is recorded as a failure while the calling
// test carries on with its next row.
void ExpectKeys(const nlohmann::json& object, const std::vector<std::string>& keys, const std::string& where)
{
    ASSERT_TRUE(object.is_object()) << where;
    for (const std::string& key : keys) {
        EXPECT_TRUE(object.contains(key)) << where << " lacks " << key;
    }
}

// The rows share one player, so their effects add up down the table: the gallery, slot and refill
// rows alone spend 20, 50 and 10 of the 200 gold. A new charging row has to fit into what is left,
// or a later row answers 402.
TEST_F(EnvelopeTest, EveryRouteAnswersWithItsKeys)
{
    const User user = Login();
    // Created before the table is built, because its id becomes part of several paths and bodies
    // in it.
    const int64_t bot = CreateCompanion(user, 2);
    // Keys of a single picture, checked for any answer that has an "images" list; the table rows
    // name only the keys around that list.
    const std::vector<std::string> imageKeys = {"idClient", "id", "seed", "imageUrl", "name", "loaded", "similarityScore",
                                                "source", "isNudeTrigger", "isDuplicateTrigger", "renderId"};
    const std::vector<std::string> imagesKeys = {"images", "model", "originPrompt", "requestPrompt", "negativePrompt"};
    const std::string botPath = "/api/girlfriend/" + std::to_string(bot);
    // In the bodies, a braced list of pairs that start with a string becomes a JSON object. An
    // empty body has to be spelled json::object(), since plain {} would give null.
    const std::vector<Case> cases = {
        {"POST", "/api/chat", ChatBody(bot, "Hello!"), 200, Shape::Object,
         {"id", "content", "botId", "price", "responseMessage", "responseOptions", "convertedMessage"}},
        {"POST", "/api/chat", {{"content", "Begin"}, {"botId", bot}, {"prevChatList", nlohmann::json::array()}, {"promptId", 1},
                               {"chatTemplateId", -1}, {"userChatCount", 2}},
         200, Shape::Object, {"id", "content", "botId", "price", "responseMessage", "responseOptions", "convertedMessage"}},
        {"GET", "/api/chat?page=1&pageSize=10&order=-id&botId=" + std::to_string(bot), nullptr, 200, Shape::Object, {"count", "rows"}},
        {"GET", "/api/system/girlfriend-prompts", nullptr, 200, Shape::Object, {"rows"}},
        {"GET", "/api/system/girlfriend-prompt", nullptr, 200, Shape::Object, {"key", "stringValue"}},
        {"GET", "/api/system/girlfriend-style", nullptr, 200, Shape::Object, {"count", "rows"}},
        {"GET", "/api/chat/story-template", nullptr, 200, Shape::ListOfObjects, {"id", "name", "introduce", "lastOptionId"}},
        {"GET", "/api/persona", nullptr, 200, Shape::ListOfObjects,
         {"key", "name", "tag", "star", "description", "maxRecentChat", "isLock", "isShow", "viewOrder", "imageUrl"}},
        {"POST", "/api/persona/random-persona", {{"randomType", "NewGenerate"}, {"personaKey", -1}, {"countTime", 1}}, 200,
         Shape::Object, {"key", "name", "tag", "star", "description", "maxRecentChat", "isLock", "isShow", "viewOrder", "imageUrl"}},
        {"POST", "/api/girlfriend", {{"name", "Ann"}, {"imageId", 5}, {"avatarUrl", "u"}, {"seed", "3"}, {"prompt", "p"}, {"personaKey", 1}},
         201, Shape::Object, {"id", "firstName", "avatar", "style", "personaKey", "lastChatId", "countSent", "listImageUrl"}},
        {"GET", "/api/user/balance", nullptr, 200, Shape::ListOfObjects, {"currencyId", "currencyCode", "balance", "secondCountdown"}},
        {"GET", "/api/system/payment-config", nullptr, 200, Shape::Object,
         {"gallaryCost", "slotGirlfriendCost", "generate1PictureCost", "generate2PictureCost", "chatCostConfig", "energyBegining",
          "energyMax", "energyCoolDown", "energeRefillPerRewardAds", "energyRefillConfig"}},
        {"POST", "/api/user/post-gallery", {{"galleryNumber", 3}, {"currencyCode", "gold"}}, 200, Shape::Null, {}},
        {"POST", "/api/user/unlock-slot", {{"slotNumber", 3}, {"currencyCode", "gold"}}, 200, Shape::Null, {}},
        {"POST", "/api/user/required-refill", nlohmann::json::object(), 200, Shape::Object,
         {"nextExchange", "valueRequired", "currencySourceCode", "refillByRewardSecondCountDown", "refillByRewardEnergy"}},
        {"POST", "/api/user/refill-exchange", nlohmann::json::object(), 200, Shape::Null, {}},
        {"POST", "/api/user/reward-ads", nlohmann::json::object(), 200, Shape::Null, {}},
        {"POST", "/api/girlfriend/generate-image", PictureBody(1), 200, Shape::Object, imagesKeys},
        {"POST", botPath + "/generate-image", PictureBody(2, "77"), 200, Shape::Object, imagesKeys},
        {"POST", "/api/image/random-pick", {{"style", "anime"}, {"prompt", "x"}, {"size", 2}}, 200, Shape::Object, imagesKeys},
        {"POST", "/api/image/verify-image", {{"image", "http://x/y.png"}}, 200, Shape::Object, {"_isNsfw", "isNsfw"}},
        {"POST", "/api/girlfriend/filter-prompt", {{"prompt", "a nude girl"}}, 200, Shape::Text, {}},
        {"POST", botPath + "/save-image", {{"imageId", 1}, {"seed", "1"}, {"imageUrl", "http://x/a.png"}, {"prompt", nullptr}}, 200,
         Shape::Null, {}},
        {"POST", "/api/v1/artwork/list", {{"page", 1}, {"page_size", 20}, {"order_by", "hot"}, {"type", "community"},
                                          {"keyword", "girl"}, {"time_to", 1924880400000}},
         200, Shape::Object, {"items"}},
    };
    for (const Case& c : cases) {
        const std::string where = c.method + " " + c.path;
        const Answer answer = c.method == "GET" ? Get(c.path, user.token) : Post(c.path, c.body, user.token);
        EXPECT_EQ(answer.status, c.status) << where << ": " << answer.body;
        // Stops the whole test, as the checks below read fields that only an envelope has. The raw
        // body is printed to show what came instead.
        ASSERT_TRUE(answer.IsEnvelope()) << where << ": " << answer.body;
        // The envelope repeats the HTTP status as a string: the row that creates a companion
        // expects status 201 and the text "201".
        EXPECT_EQ(answer.json["statusCode"], std::to_string(c.status)) << where;
        const auto& data = answer.Data();
        switch (c.shape) {
        case Shape::Object: ExpectKeys(data, c.keys, where); break;
        case Shape::ListOfObjects:
            ASSERT_TRUE(data.is_array()) << where;
            // An empty list would let the loop below pass without checking a single entry.
            ASSERT_FALSE(data.empty()) << where;
            for (const auto& entry : data) {
                ExpectKeys(entry, c.keys, where);
            }
            break;
        case Shape::Text: EXPECT_TRUE(data.is_string()) << where; break;
        case Shape::Null: EXPECT_TRUE(data.is_null()) << where; break;
        }
        // Applies to the generating and random-pick rows. An empty picture list is refused for the
        // same reason as an empty list above.
        if (data.is_object() && data.contains("images")) {
            ASSERT_FALSE(data["images"].empty()) << where;
            for (const auto& image : data["images"]) {
                ExpectKeys(image, imageKeys, where);
            }
        }
    }
}

// Goes one level deeper than the table, into rows, prices and banners.
TEST_F(EnvelopeTest, NestedRecordsCarryTheirKeys)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    Post("/api/chat", ChatBody(bot, "hi"), user.token);

    const Answer history = Get("/api/chat?page=1&pageSize=10&order=-id&botId=" + std::to_string(bot), user.token);
    // One message gives two rows, and both sides must carry the same keys. deletedAt has to be
    // present as well, though its value may be null.
    ASSERT_EQ(history.Data()["rows"].size(), 2u);
    for (const auto& row : history.Data()["rows"]) {
        ExpectKeys(row, {"id", "userId", "botId", "from", "content", "createdAt", "updatedAt", "deletedAt"}, "history row");
    }

    const Answer styles = Get("/api/system/girlfriend-style", user.token);
    // The request names no page, so the count must match the number of rows delivered.
    EXPECT_EQ(styles.Data()["count"], styles.Data()["rows"].size());
    for (const auto& row : styles.Data()["rows"]) {
        ExpectKeys(row, {"id", "keyGroup", "key", "type", "value", "stringValue", "numberValue", "dateValue", "description",
                         "createdById", "order", "createdAt", "deletedAt"},
                   "style row");
    }

    const Answer prompts = Get("/api/system/girlfriend-prompts", user.token);
    ASSERT_FALSE(prompts.Data()["rows"].empty());
    ExpectKeys(prompts.Data()["rows"][0], {"key", "stringValue"}, "prompt row");

    const Answer config = Get("/api/system/payment-config", user.token);
    // chatCostConfig is a single price entry; its list of prices pairs a currency with a value.
    const auto& chat = config.Data()["chatCostConfig"];
    ExpectKeys(chat, {"code", "prices"}, "price entry");
    ExpectKeys(chat["prices"][0], {"currency", "value"}, "price");

    // Sent with an empty token and without page_size: the art list answers all the same, with 20
    // items on the page.
    const Answer art = Post("/api/v1/artwork/list", nlohmann::json{{"page", 2}, {"keyword", "x"}}, "");
    ASSERT_EQ(art.Data()["items"].size(), 20u);
    ExpectKeys(art.Data()["items"][0], {"id", "banner"}, "art item");
    ExpectKeys(art.Data()["items"][0]["banner"], {"url", "nsfw"}, "art banner");
}

// No token is sent, yet the answer is 404 and not 401, so an unknown path is reported before a
// token is asked for. The error still comes as an envelope.
TEST_F(EnvelopeTest, UnknownPathsAnswerA404Envelope)
{
    const Answer answer = Get("/api/nothing-here");
    EXPECT_EQ(answer.status, 404);
    EXPECT_TRUE(answer.IsEnvelope());
}

} // namespace
} // namespace sorrel::server::test
