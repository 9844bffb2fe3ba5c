// Unread counts for the companion profile and seeding an empty local chat from server history.
#include "StoreFixture.h"

namespace {

using sorrel_test::StoreTest;
using Row = ZEV::GetChatData::M_DataRows;

// Sets four fields and leaves the rest of the row at its defaults. The strings are taken by value
// and moved in, so literals and temporaries can both be passed.
Row ServerRow(int64_t id, int64_t botId, std::string from, std::string content) {
  Row r;
  r.id = id;
  r.botId = botId;
  r.from = std::move(from);
  r.content = std::move(content);
  return r;
}

// Of the five rows, 7, 8 and 9 qualify. Row 10 comes from the player and row 11 belongs to
// companion 2, so neither is stored nor counted, and lastChatId ends at 9 rather than 11.
TEST_F(StoreTest, AnEmptyChatIsSeededFromTheServerOnce) {
  Init();
  auto gf = AddCompanion(1);
  std::vector<Row> history = {ServerRow(7, 1, "bot", "Hi!\n-SA: Tell me more"), ServerRow(8, 1, "bot", "How are you?"),
                              ServerRow(9, 1, "bot", "Still there?"), ServerRow(10, 1, "user", "yes"),
                              ServerRow(11, 2, "bot", "other companion")};
  EXPECT_EQ(Value(group->CountUnreadChatContent(history, 1)), 3);
  EXPECT_EQ(history[0].content, "Hi!");  // display text, in the caller's list
  auto rows = StoredRows(1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].message, "Hi!");
  EXPECT_EQ(rows[1].message, "How are you?");
  EXPECT_EQ(rows[2].message, "Still there?");
  for (const auto& r : rows) {
    EXPECT_FALSE(r.isUser);
    EXPECT_FALSE(r.isReaded);
  }
  EXPECT_EQ(gf->lastChatId, 9);
  EXPECT_EQ(gf->countChat, 3);

  // The table now holds three rows, so this pass must add nothing. The different texts would show
  // up as extra rows if seeding ran again.
  std::vector<Row> again = {ServerRow(7, 1, "bot", "Hi!\n-SA: x"), ServerRow(8, 1, "bot", "b"), ServerRow(9, 1, "bot", "c")};
  EXPECT_EQ(Value(group->CountUnreadChatContent(again, 1)), 3);
  EXPECT_EQ(StoredRows(1).size(), 3u);
  EXPECT_EQ(again[0].content, "Hi!");  // replaced even though nothing was stored
  // A live reply with the last seeded id is not stored a second time.
  Ok(group->AddChatContent(1, 9, Msg("Still there?", 0)));
  EXPECT_EQ(StoredRows(1).size(), 3u);
}

// Neither row qualifies, one being for companion 2 and the other from the player, so the 4 comes
// from the rows already in the table.
TEST_F(StoreTest, HistoryOfOthersOrOfThePlayerOnlyCountsThePage) {
  Init();
  AddCompanion(1);
  Seed(1, 4, /*isReaded=*/false);
  std::vector<Row> history = {ServerRow(1, 2, "bot", "x"), ServerRow(2, 1, "user", "y")};
  EXPECT_EQ(Value(group->CountUnreadChatContent(history, 1)), 4);
  EXPECT_EQ(StoredRows(1).size(), 4u);
}

TEST_F(StoreTest, EachCountGrowsThePageOneStep) {
  Init();
  AddCompanion(1);
  Seed(1, 25, /*isReaded=*/false);
  // Without a cached page the next read starts at the first step of 10. A larger page left in the
  // cache would make the first expected count come out higher than 20.
  group->ClearCacheChatContent(1);
  Value(group->GetListChatMessage(1, false));  // a cached page of 10
  std::vector<Row> none;
  // Each call loads ten more of the 25 unread rows before counting: 10 becomes 20, then 25, and
  // stays there once the table is used up.
  for (int expected : {20, 25, 25}) EXPECT_EQ(Value(group->CountUnreadChatContent(none, 1)), expected);
}

TEST_F(StoreTest, TheCountFollowsTheTableAfterMarkingRead) {
  Init();
  AddCompanion(1);
  Seed(1, 5, /*isReaded=*/false);
  const auto page = Value(group->GetListChatMessage(1, false));
  Ok(group->SetOldChatReaded(1));
  EXPECT_EQ(ZEV::GamePlayGroup::CountUnread(*page), 5);  // the cached page is stale
  // With no history to seed, the count can only come from stored rows. It is 0 although the page
  // fetched earlier still counts 5.
  std::vector<Row> none;
  EXPECT_EQ(Value(group->CountUnreadChatContent(none, 1)), 0);
}

TEST_F(StoreTest, SeedingAnUnknownCompanionStoresNothing) {
  Init();
  std::vector<Row> history = {ServerRow(7, 3, "bot", "hi")};
  EXPECT_TRUE(Await(group->CountUnreadChatContent(history, 3)).Rejected());
  EXPECT_TRUE(StoredRows(3).empty());
  EXPECT_TRUE(Await(group->AddNewBotMessageFromServer(history, 3)).Rejected());
  // An empty list has nothing to store, so it resolves even though companion 3 does not exist. The
  // same call with a row in it is rejected.
  EXPECT_TRUE(Await(group->AddNewBotMessageFromServer({}, 3)).Resolved());
}

}  // namespace
