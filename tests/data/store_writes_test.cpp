// Writes of the chat store: only the columns concerned, failures that leave nothing behind.
#include "StoreFixture.h"
#include "support/LogCapture.h"

namespace {

using sorrel_test::StoreTest;
using ZEV::MsgStatus;
using PagePtr = ZEV::GamePlayGroup::PagePtr;

using sorrel_test::LogCapture;

// Both writes below start from rows whose isReaded is still false. If either one saved the whole
// row instead of its own column, it would turn the stored flag back to false and the loop over the
// table would catch it.
TEST_F(StoreTest, MarkingReadThenReactingLeavesTheRowRead) {
  Init();
  AddCompanion(1);
  Seed(1, 3, /*isReaded=*/false);
  group->ClearCacheChatContent(1);
  const PagePtr page = Value(group->GetListChatMessage(1, true));
  Ok(group->SetOldChatReaded(1));
  EXPECT_FALSE(page->data[1]->isReaded);  // the cached copy is stale, as the chat screen holds it
  Ok(group->SetReactEmoji(*page->data[1], 4));
  Ok(group->SaveStatusChat(1, page->data[0]->id, MsgStatus::Sent));
  for (const auto& row : StoredRows(1)) EXPECT_TRUE(row.isReaded) << row.id;
  EXPECT_EQ(StoredRows(1)[1].listEmojiId, "[4]");
}

TEST_F(StoreTest, SaveStatusChatCoversLaterRowsOfTheCompanionInBothColumns) {
  Init();
  AddCompanion(1);
  AddCompanion(2);
  // Companion 1 is seeded first, so companion 2's rows get the higher ids. They pass the "id >=
  // from" test and are kept out by botId alone.
  Seed(1, 6);
  Seed(2, 2);
  const auto rows = StoredRows(1);
  const int64_t from = rows[2].id;
  // The page is fetched before the status changes, so the last loop checks that the cached row
  // objects are updated in place along with the table.
  const PagePtr page = Value(group->GetListChatMessage(1, false));
  Ok(group->SaveStatusChat(1, from, MsgStatus::Error));
  // Reads the table directly because the status is kept in two columns, statusSave and Status, and
  // a row object could hide that one of them was missed.
  auto statuses = Sql([](engine::DbSession& s) {
    std::vector<std::tuple<int64_t, int64_t, int64_t, int64_t>> out;
    for (const auto& r : s.Query("SELECT id, botId, statusSave, Status FROM ChatMessageInfo ORDER BY id"))
      out.emplace_back(r.Get("id").AsInt64(), r.Get("botId").AsInt64(), r.Get("statusSave").AsInt64(), r.Get("Status").AsInt64());
    return out;
  });
  for (const auto& [id, bot, save, status] : statuses) {
    // With from as the third of six rows, rows three to six of companion 1 must hold 3, the stored
    // number of MsgStatus::Error, and every other row 0.
    const int64_t expected = (bot == 1 && id >= from) ? 3 : 0;
    EXPECT_EQ(save, expected) << id;
    EXPECT_EQ(status, expected) << id;
  }
  for (const auto& r : page->data) EXPECT_EQ(r->Status(), r->id >= from ? MsgStatus::Error : MsgStatus::None);
}

// A missing value reads as an empty list, while an empty string, "null" and text that is not a
// list of numbers read as no list. Adding a reaction treats all of these as empty and starts
// afresh with "[2]". An existing list is appended to and duplicates are kept, so "[2]" becomes
// "[2,2]".
TEST_F(StoreTest, ReactionListsReadAndGrowAsStored) {
  struct Case {
    std::optional<std::string> stored;
    std::optional<std::vector<int32_t>> read;
    std::string afterAddingTwo;
  };
  const std::vector<Case> cases = {
      {std::nullopt, std::vector<int32_t>{}, "[2]"},
      {"", std::nullopt, "[2]"},
      {"null", std::nullopt, "[2]"},
      {"[2]", std::vector<int32_t>{2}, "[2,2]"},
      {"[1,3]", std::vector<int32_t>{1, 3}, "[1,3,2]"},
      {"not json", std::nullopt, "[2]"},
      {"[\"a\"]", std::nullopt, "[2]"},
  };
  Init();
  AddCompanion(1);
  for (const Case& c : cases) {
    auto row = std::make_shared<ZEV::ChatMessageInfo>();
    row->listEmojiId = c.stored;
    // The row must be stored first, because the reaction is written by row id and a row that was
    // never stored is refused.
    Ok(group->AddChatContent(1, row));
    EXPECT_EQ(ZEV::GamePlayGroup::GetReactEmoji(*row), c.read) << c.stored.value_or("(null)");
    Ok(group->SetReactEmoji(*row, 2));
    EXPECT_EQ(row->listEmojiId, c.afterAddingTwo);
    const int64_t id = row->id;
    auto stored = Sql([id](engine::DbSession& s) { return s.Scalar("SELECT listEmojiId FROM ChatMessageInfo WHERE id = ?", {id}).AsText(); });
    EXPECT_EQ(stored, c.afterAddingTwo);
  }
}

TEST_F(StoreTest, AReplyIsStoredOnceAndLastChatIdFollowsIt) {
  Init();
  auto gf = AddCompanion(1);
  Ok(group->AddChatContent(1, 77, Msg("reply", 0)));
  // The same reply id arriving again resolves without error but adds no row, and countChat stays
  // at 1.
  Ok(group->AddChatContent(1, 77, Msg("reply", 0)));
  EXPECT_EQ(StoredRows(1).size(), 1u);
  EXPECT_EQ(gf->lastChatId, 77);
  EXPECT_EQ(gf->countChat, 1);
}

TEST_F(StoreTest, AFailedInsertLeavesPageCountAndReplyIdAsBefore) {
  Init();
  auto gf = AddCompanion(1);
  Seed(1, 2);
  // A known starting value, lower than the reply id 6 used below, so that any advance of
  // lastChatId is visible.
  gf->lastChatId = 5;
  const PagePtr page = Value(group->GetListChatMessage(1, false));
  // With the table gone the insert is certain to fail, while the cached page and the counters in
  // memory are still there to compare.
  Ok(ZEV::SqliteHelper::DB().Run([](engine::DbSession& s) { s.Execute("DROP TABLE ChatMessageInfo"); }));
  auto reply = Await(group->AddChatContent(1, 6, Msg("lost?", 0)));
  EXPECT_TRUE(reply.Rejected());
  EXPECT_EQ(gf->lastChatId, 5);  // the reply can be stored when it comes again
  EXPECT_EQ(page->data.size(), 2u);
  EXPECT_EQ(gf->countChat, 2);
  // Neither message of a failed list may stay behind, so the page and the count are still at 2 and
  // not at 3 or 4.
  auto list = Await(group->AddChatContent(1, std::vector<ZEV::ChatMessage>{Msg("a"), Msg("b")}));
  EXPECT_TRUE(list.Rejected());
  EXPECT_EQ(page->data.size(), 2u);
  EXPECT_EQ(gf->countChat, 2);
}

TEST_F(StoreTest, AnUnknownCompanionIsRejectedBeforeAnythingHappens) {
  Init();
  auto row = std::make_shared<ZEV::ChatMessageInfo>();
  for (auto p : {group->AddChatContent(9, Msg("a")), group->AddChatContent(9, row),
                 group->AddChatContent(9, std::vector<ZEV::ChatMessage>{Msg("b")}), group->AddChatContent(9, 3, Msg("c")),
                 group->ClearChatContent(9)}) {
    // The promises are checked without running the app, so the rejection has to be settled by the
    // time each call returns, before any table step is queued.
    ASSERT_FALSE(p.IsPending());
    EXPECT_TRUE(p.GetOutcome().Rejected());
  }
  PagePtr page;
  // A refused call must not leave an empty cached page for an id that has no companion.
  EXPECT_FALSE(group->TryGetCacheListChat(9, page));
  EXPECT_TRUE(StoredRows(9).empty());
}

TEST_F(StoreTest, MarkingReadLogsIdsAndCountsButNoMessageText) {
  Init();
  AddCompanion(1);
  Ok(group->AddChatContent(1, Msg("very private words", 0, false)));
  Ok(group->AddChatContent(1, Msg("more private words", 0, false)));
  LogCapture log;
  Ok(group->SetOldChatReaded(1));
  app.Step(0.02f);
  // The line carries the companion id and the number of rows changed, here 1 and 2.
  EXPECT_TRUE(log.Contains("SetOldChatReaded 1 done => 2"));
  EXPECT_FALSE(log.Contains("private"));
  log.lines.clear();
  Ok(group->SetOldChatReaded(1));  // all read: nothing to say
  EXPECT_FALSE(log.Contains("SetOldChatReaded"));
}

TEST_F(StoreTest, ClearChatContentEmptiesPageAndTableForOneCompanion) {
  Init();
  auto gf = AddCompanion(1);
  AddCompanion(2);
  Seed(1, 4);
  Seed(2, 3);
  Ok(group->ClearChatContent(1));
  PagePtr page;
  // The page stays in the cache and is emptied, not dropped, so the lookup still succeeds.
  ASSERT_TRUE(group->TryGetCacheListChat(1, page));
  EXPECT_TRUE(page->data.empty());
  EXPECT_EQ(gf->countChat, 0);
  EXPECT_TRUE(StoredRows(1).empty());
  EXPECT_EQ(StoredRows(2).size(), 3u);
}

TEST_F(StoreTest, DeleteChatRemovesTheRowFromPageAndTableButKeepsTheCount) {
  Init();
  auto gf = AddCompanion(1);
  Seed(1, 15);
  // Makes the read below take only the first step of 10, so that the oldest row is in the table
  // but not in the page.
  group->ClearCacheChatContent(1);
  const PagePtr page = Value(group->GetListChatMessage(1, false));  // holds the newest 10 of 15
  const auto rows = StoredRows(1);
  Ok(group->DeleteChat(1, rows.back().id));
  Ok(group->DeleteChat(1, rows.front().id));  // not in the page: the table only
  // Only the newest row was in the page, so it goes from 10 to 9, while the table loses both rows
  // and goes from 15 to 13. countChat is not lowered by a delete and stays at 15.
  EXPECT_EQ(page->data.size(), 9u);
  EXPECT_EQ(StoredRows(1).size(), 13u);
  EXPECT_EQ(gf->countChat, 15);
  Ok(group->DeleteChat(1, 999999));  // no such row: nothing changes
  EXPECT_EQ(StoredRows(1).size(), 13u);
}

}  // namespace
