// The store's windows between a call and its table step: a message stored while her page is being
// read, and status, reaction and delete on a row whose insert has not returned its id yet.
#include <algorithm>

#include "StoreFixture.h"

namespace {

using sorrel_test::StoreTest;
using PagePtr = ZEV::GamePlayGroup::PagePtr;
using RowPtr = ZEV::GamePlayGroup::RowPtr;
using ZEV::MsgStatus;

int CountText(const PagePtr& page, const std::string& text) {
  return static_cast<int>(std::count_if(page->data.begin(), page->data.end(),
                                        [&](const RowPtr& r) { return r->message == text; }));
}

RowPtr NewRow(int64_t botId, const std::string& text) {
  const ZEV::ChatMessage message(1, text, true, false, "", MsgStatus::None);
  return std::make_shared<ZEV::ChatMessageInfo>(ZEV::ChatMessageInfo::GetNew(botId, message));
}

// Whichever is asked for first, a load-more chained behind a pending read or the store, the stored
// message ends up once in the page the cache keeps, in the count and in the table.
TEST_F(StoreTest, AMessageStoredWhileAChainedLoadMoreWaitsIsInThePageAndTheCount) {
  Init();
  auto gf = AddCompanion(1);
  for (const bool loadMoreFirst : {true, false}) {
    SCOPED_TRACE(loadMoreFirst ? "load-more asked for first" : "store asked for first");
    Ok(group->ClearChatContent(1));
    Seed(1, 25);
    group->ClearCacheChatContent(1);
    auto first = group->GetListChatMessage(1, false);  // the read the others wait on
    engine::Promise<PagePtr> more;
    engine::Promise<void> stored;
    if (loadMoreFirst) {
      more = group->GetListChatMessage(1, true);
      stored = group->AddChatContent(1, Msg("new"));
    } else {
      stored = group->AddChatContent(1, Msg("new"));
      more = group->GetListChatMessage(1, true);
    }
    Ok(stored);
    Value(more);
    PagePtr cached;
    ASSERT_TRUE(group->TryGetCacheListChat(1, cached));
    EXPECT_EQ(CountText(cached, "new"), 1);
    EXPECT_EQ(cached->data.back()->message, "new");
    // countChat is the size of the page the message joined: the grown one when the load-more came
    // first, the first step and the message when the store did (the later load does not count).
    EXPECT_EQ(gf->countChat, loadMoreFirst ? static_cast<int32_t>(cached->data.size()) : game->maxChatLoaded + 1);
    const auto rows = StoredRows(1);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.message == "new"; }), 1);
  }
}

TEST_F(StoreTest, StatusReactionAndDeleteOnARowBeingInsertedActOnThatRowOnly) {
  Init();
  AddCompanion(1);
  Seed(1, 3);
  const PagePtr page = Value(group->GetListChatMessage(1, false));
  const RowPtr sent = NewRow(1, "sent");
  const RowPtr resend = NewRow(1, "resend");
  auto s1 = group->AddChatContent(1, sent);
  auto s2 = group->AddChatContent(1, resend);
  // The inserts have not returned: both rows still have id 0.
  ASSERT_EQ(sent->id, 0);
  auto status = group->SaveStatusChat(1, sent, MsgStatus::Error);
  auto react = group->SetReactEmoji(*sent, 7);
  auto gone = group->DeleteChat(1, resend);
  EXPECT_EQ(sent->Status(), MsgStatus::Error) << "the page shows it at once";
  EXPECT_EQ(std::find(page->data.begin(), page->data.end(), resend), page->data.end());
  Ok(s1);
  Ok(s2);
  Ok(status);
  Ok(react);
  Ok(gone);
  const auto rows = StoredRows(1);
  ASSERT_EQ(rows.size(), 4u) << "three seeded and the one not deleted";
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].Status(), MsgStatus::None) << "never all of her rows: " << rows[i].message;
    EXPECT_FALSE(rows[i].listEmojiId.has_value());
  }
  EXPECT_EQ(rows[3].message, "sent");
  EXPECT_EQ(rows[3].id, sent->id);
  EXPECT_EQ(rows[3].Status(), MsgStatus::Error);
  EXPECT_EQ(rows[3].listEmojiId, "[7]");
}

TEST_F(StoreTest, IdZeroIsRefusedAndARowNeverStoredIsNotActedOn) {
  Init();
  AddCompanion(1);
  Seed(1, 3);
  const PagePtr page = Value(group->GetListChatMessage(1, false));
  for (const auto& promise : {group->SaveStatusChat(1, 0, MsgStatus::Error), group->SaveStatusChat(1, -3, MsgStatus::Sent),
                              group->DeleteChat(1, 0)}) {
    const auto o = Await(promise);
    EXPECT_TRUE(o.Rejected());
    EXPECT_NE(o.reason.find("no stored message has id"), std::string::npos) << o.reason;
  }
  const RowPtr loose = NewRow(1, "never stored");
  EXPECT_TRUE(Await(group->SaveStatusChat(1, loose, MsgStatus::Error)).Rejected());
  EXPECT_TRUE(Await(group->SetReactEmoji(*loose, 2)).Rejected());
  for (const auto& row : StoredRows(1)) EXPECT_EQ(row.Status(), MsgStatus::None) << row.message;
  EXPECT_EQ(StoredRows(1).size(), 3u);
  EXPECT_EQ(page->data.size(), 3u);
}

TEST_F(StoreTest, TheIdFormAlsoCoversRowsStillBeingInserted) {
  Init();
  AddCompanion(1);
  Seed(1, 3);
  const PagePtr page = Value(group->GetListChatMessage(1, false));
  const int64_t from = page->data[1]->id;
  const RowPtr pending = NewRow(1, "pending");
  auto stored = group->AddChatContent(1, pending);
  auto status = group->SaveStatusChat(1, from, MsgStatus::Sending);
  EXPECT_EQ(pending->Status(), MsgStatus::Sending);
  Ok(stored);
  Ok(status);
  std::vector<MsgStatus> statuses;
  for (const auto& row : StoredRows(1)) statuses.push_back(row.Status());
  EXPECT_EQ(statuses, (std::vector<MsgStatus>{MsgStatus::None, MsgStatus::Sending, MsgStatus::Sending, MsgStatus::Sending}));
}

TEST_F(StoreTest, AReadyRowIsStoredUnderTheCompanionItIsGivenFor) {
  Init();
  AddCompanion(1);
  const RowPtr row = NewRow(99, "report answer");  // made for another id
  Ok(group->AddChatContent(1, row));
  EXPECT_EQ(row->botId, 1);
  ASSERT_EQ(StoredRows(1).size(), 1u);
  EXPECT_TRUE(StoredRows(99).empty());
}

}  // namespace
