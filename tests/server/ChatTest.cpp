/*
 * Drives the chat route over HTTP and compares three views of the same message: the answer, the
 * paged history and the gold balance. Each test logs in a player, creates a companion and posts
 * messages with that player's token. An answered message adds two history rows, the player's and
 * the companion's, and a plain one costs one gold. Tests that send more than five messages switch
 * the flood limit off first, because the clock is moved only by hand through Control().
 */
#include "ServerFixture.h"

#include <set>

namespace sorrel::server::test {
namespace {

class ChatTest : public ServerFixture {};

// Messages one to five pass and the sixth gets 429, since the clock is not advanced between them.
// The limit counts per user, and one second on the clock is enough to lift it.
TEST_F(ChatTest, MoreThanFiveChatsInASecondAnswer429)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Post("/api/chat", ChatBody(bot, "hi", "gold", i + 1), user.token).status, 200) << i;
    }
    const Answer flooded = Post("/api/chat", ChatBody(bot, "hi", "gold", 6), user.token);
    EXPECT_EQ(flooded.status, 429);
    ASSERT_TRUE(flooded.IsEnvelope());
    EXPECT_EQ(flooded.json["messenger"], "Too Many Requests");
    // Other users are not slowed by her.
    const User other = Login("install-2");
    EXPECT_EQ(Post("/api/chat", ChatBody(CreateCompanion(other), "hi"), other.token).status, 200);
    // A second later she may write again.
    server->Control().AdvanceClock(1.0);
    EXPECT_EQ(Post("/api/chat", ChatBody(bot, "hi", "gold", 7), user.token).status, 200);
}

// A story body carries promptId and names no currency, yet it meets the same limit: five pass, the
// sixth is refused.
TEST_F(ChatTest, StoryChatsCountTowardsTheFloodToo)
{
    const User user = Login();
    const nlohmann::json story = {{"content", "go"}, {"botId", CreateCompanion(user)}, {"prevChatList", nlohmann::json::array()},
                                  {"promptId", 1},   {"chatTemplateId", -1}, {"userChatCount", 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Post("/api/chat", story, user.token).status, 200);
    }
    EXPECT_EQ(Post("/api/chat", story, user.token).status, 429);
}

TEST_F(ChatTest, HistoryIsStoredAndPagedNewestFirst)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    // Six messages at one clock time would meet the limit of five. The loop does not look at the
    // statuses, so a refused message would only show as a count below 12.
    server->Control().SetChatFloodLimit(0);
    for (int i = 0; i < 6; ++i) {
        Post("/api/chat", ChatBody(bot, "message " + std::to_string(i), "gold", i + 1), user.token);
    }
    const std::string base = "/api/chat?pageSize=10&order=-id&botId=" + std::to_string(bot);
    const Answer first = Get(base + "&page=1", user.token);
    // Six messages make 12 rows, one from each side. With a page size of 10, page 1 holds 10 rows
    // and page 2 the remaining 2.
    EXPECT_EQ(first.Data()["count"], 12);
    const auto& rows = first.Data()["rows"];
    ASSERT_EQ(rows.size(), 10u);
    // The reply is stored after the message it answers, so with order=-id it comes first: row 0 is
    // the last reply, row 1 is "message 5".
    EXPECT_EQ(rows[0]["from"], "bot");
    EXPECT_EQ(rows[1]["from"], "user");
    EXPECT_EQ(rows[1]["content"], "message 5");
    EXPECT_GT(rows[0]["id"].get<int64_t>(), rows[1]["id"].get<int64_t>());
    // The companion's row carries the player's id too; only "from" tells the two sides apart.
    EXPECT_EQ(rows[0]["userId"], user.id);
    EXPECT_EQ(Get(base + "&page=2", user.token).Data()["rows"].size(), 2u);
    // Someone else's companion history is not hers to read.
    const User other = Login("install-2");
    // A foreign companion gives an empty history here, not an error, unlike posting to one, which
    // answers 404.
    EXPECT_EQ(Get(base + "&page=1", other.token).Data()["count"], 0);
}

TEST_F(ChatTest, HistoryQueryIsChecked)
{
    const User user = Login();
    // Covers a missing, non-numeric and negative botId, a page below 1, an oversized page, an
    // unknown sort field and text trailing a number. An id that is merely not the player's would
    // give an empty list, so the 400 has to come from checking the query itself.
    for (const char* query : {"?page=1", "?botId=abc", "?botId=1&page=0", "?botId=1&pageSize=1000", "?botId=1&order=name",
                              "?botId=1;DROP TABLE chats", "?botId=-4"}) {
        const Answer answer = Get(std::string("/api/chat") + query, user.token);
        EXPECT_EQ(answer.status, 400) << query;
        EXPECT_TRUE(answer.IsEnvelope()) << query;
    }
}

TEST_F(ChatTest, RepliesSpeakInThePersonaVoiceAndOfferOptions)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user, 3);
    server->Control().SetChatFloodLimit(0);
    // The question stays the same in all 40 turns, so the size of this set is the number of
    // different replies drawn.
    std::set<std::string> replies;
    int withSa = 0;
    int withHs = 0;
    for (int i = 0; i < 40; ++i) {
        const Answer answer = Post("/api/chat", ChatBody(bot, "Do you like books?", "gold", i + 1), user.token);
        ASSERT_EQ(answer.status, 200);
        const std::string reply = answer.Data()["responseMessage"];
        replies.insert(reply);
        // In a plain chat the suggestions travel inside the reply text, each on a line of its own
        // after the spoken part. That is why the marker is searched with its leading line break,
        // the reply may not begin with '-', and responseOptions stays empty.
        withSa += reply.find("\n-SA: ") != std::string::npos ? 1 : 0;
        withHs += reply.find("\n-HS: ") != std::string::npos ? 1 : 0;
        EXPECT_NE(reply.front(), '-');
        EXPECT_TRUE(answer.Data()["responseOptions"].empty());
    }
    EXPECT_GT(replies.size(), 5u);
    EXPECT_GT(withSa, 0);
    EXPECT_GT(withHs, 0);
}

TEST_F(ChatTest, AScriptedReplyAnswersTheNextMessagesThenDrawnRepliesComeBack)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    server->Control().SetChatFloodLimit(0);
    // The option texts contain a hyphen and a second colon, so the exact comparison below also
    // shows that the script is passed on unparsed.
    const std::string scripted = "Shall we go out?\n-SA: a well-known place\n-HS: Look: here";
    // The second argument is the number of messages the script answers: the first two of the three
    // below get it.
    server->Control().SetChatReply(scripted, 2);
    std::vector<std::string> replies;
    for (int i = 0; i < 3; ++i) {
        const Answer answer = Post("/api/chat", ChatBody(bot, "where to?", "gold", i + 1), user.token);
        ASSERT_EQ(answer.status, 200);
        replies.push_back(answer.Data()["responseMessage"]);
    }
    EXPECT_EQ(replies[0], scripted);
    EXPECT_EQ(replies[1], scripted);
    EXPECT_NE(replies[2], scripted);
    // The history keeps the scripted reply as her answer.
    const Answer history = Get("/api/chat?page=1&pageSize=10&order=-id&botId=" + std::to_string(bot), user.token);
    // Newest first, the three exchanges give reply 3, message 3, reply 2 and so on; index 2 is
    // therefore the second reply, the last scripted one.
    EXPECT_EQ(history.Data()["rows"][2]["content"], scripted);
}

// Walks a story four turns deep. The first turn sends -1 as chatTemplateId, later turns send the
// id of an option from the turn before, and each option offered must name the sent id as its
// parent.
TEST_F(ChatTest, StoryAnswersCarryOptionsOfEveryKind)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    server->Control().SetChatFloodLimit(0);
    std::set<std::string> types;
    int64_t option = -1;
    for (int turn = 0; turn < 4; ++turn) {
        const Answer answer = Post("/api/chat",
                                   nlohmann::json{{"content", "next"}, {"botId", bot}, {"prevChatList", nlohmann::json::array()},
                                                  {"promptId", 3}, {"chatTemplateId", option}, {"userChatCount", turn + 1}},
                                   user.token);
        ASSERT_EQ(answer.status, 200) << answer.body;
        const auto& options = answer.Data()["responseOptions"];
        ASSERT_GE(options.size(), 3u);
        for (const auto& o : options) {
            types.insert(o["type"].get<std::string>());
            EXPECT_FALSE(o["content"].get<std::string>().empty());
            EXPECT_EQ(o["promptId"], 3);
            EXPECT_EQ(o["parentId"], option);
        }
        EXPECT_FALSE(answer.Data()["responseMessage"].get<std::string>().empty());
        option = options[0]["id"];
    }
    // One turn need not show every kind, so the kinds are gathered over all turns. The comparison
    // is exact: a missing kind fails, and so does a fifth one.
    EXPECT_EQ(types, (std::set<std::string>{"NS", "SA", "HS", "ER"}));
}

TEST_F(ChatTest, AResendOfAnAnsweredMessageGivesTheStoredReplyWithoutACharge)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    const Answer first = Post("/api/chat", ChatBody(bot, "did you get this?", "gold", 1), user.token);
    ASSERT_EQ(first.status, 200);
    // The last argument differs from the first request's, so a resend is recognised by its flag
    // and text, not by an identical body.
    nlohmann::json resend = ChatBody(bot, "did you get this?", "gold", 2);
    resend["isResend"] = true;
    const Answer again = Post("/api/chat", resend, user.token);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.Data()["id"], first.Data()["id"]);
    EXPECT_EQ(again.Data()["responseMessage"], first.Data()["responseMessage"]);
    // 200 gold at the start less one for the first message; the resend adds neither a charge nor
    // history rows.
    EXPECT_DOUBLE_EQ(*server->Balance(user.id, "gold"), 199);
    EXPECT_EQ(Get("/api/chat?botId=" + std::to_string(bot), user.token).Data()["count"], 2);

    // A resend of another text than the last answered one is a message of its own.
    resend["content"] = "and this?";
    EXPECT_EQ(Post("/api/chat", resend, user.token).status, 200);
    EXPECT_DOUBLE_EQ(*server->Balance(user.id, "gold"), 198);
    EXPECT_EQ(Get("/api/chat?botId=" + std::to_string(bot), user.token).Data()["count"], 4);
}

TEST_F(ChatTest, AnotherPlayersCompanionIsNotFoundAndNothingIsCharged)
{
    const User owner = Login();
    const int64_t hers = CreateCompanion(owner);
    const User user = Login("install-2");
    const nlohmann::json story = {{"content", "go"}, {"botId", hers}, {"prevChatList", nlohmann::json::array()}, {"promptId", 1}};
    // Another player's companion and an id that does not exist get the same 404. The story body
    // leaves out chatTemplateId and userChatCount and still gets as far as the ownership check, so
    // those two are optional.
    for (const nlohmann::json& body : {ChatBody(hers, "hi"), ChatBody(424242, "hi"), story}) {
        const Answer answer = Post("/api/chat", body, user.token);
        EXPECT_EQ(answer.status, 404) << body.dump();
        EXPECT_TRUE(answer.IsEnvelope());
    }
    EXPECT_DOUBLE_EQ(*server->Balance(user.id, "gold"), 200);
    EXPECT_EQ(Get("/api/chat?botId=" + std::to_string(hers), owner.token).Data()["count"], 0);
}

TEST_F(ChatTest, BadChatBodiesAnswer400)
{
    const User user = Login();
    // This user has created no companion, so a 400 here means the body is checked before the
    // companion is looked up. There are nine bodies, more than the flood limit lets through, and
    // none may turn into a 429.
    const nlohmann::json bodies[] = {
        {{"botId", 1}, {"currencyCode", "gold"}},
        {{"content", "hi"}, {"currencyCode", "gold"}},
        {{"content", "hi"}, {"botId", "one"}, {"currencyCode", "gold"}},
        {{"content", "hi"}, {"botId", 1}},
        {{"content", "hi"}, {"botId", 1}, {"currencyCode", "usd"}},
        {{"content", "   "}, {"botId", 1}, {"currencyCode", "gold"}},
        {{"content", std::string(5000, 'a')}, {"botId", 1}, {"currencyCode", "gold"}},
        {{"content", "hi"}, {"botId", 1}, {"promptId", "x"}},
        {{"content", "hi"}, {"botId", 1}, {"promptId", 1}, {"prevChatList", 4}},
    };
    for (const auto& body : bodies) {
        const Answer answer = Post("/api/chat", body, user.token);
        EXPECT_EQ(answer.status, 400) << body.dump();
        EXPECT_TRUE(answer.IsEnvelope());
    }
}

} // namespace
} // namespace sorrel::server::test
