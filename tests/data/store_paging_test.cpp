// The page cache: newest rows first loaded, growth by one step, one page per companion.
#include "StoreFixture.h"

namespace {

using sorrel_test::StoreTest;
using PagePtr = ZEV::GamePlayGroup::PagePtr;

std::vector<std::string> Texts(const PagePtr& page) {
  std::vector<std::string> out;
  for (const auto& r : page->data) out.push_back(r->message);
  return out;
}
std::vector<std::string> Range(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back("m" + std::to_string(i));
  return out;
}

TEST_F(StoreTest, PagingTwentyFiveRowsGrowsByOneStepUntilAllAreLoaded) {
  Init();
  AddCompanion(1);
  Seed(1, 25);
  group->ClearCacheChatContent(1);
  struct Step {
    bool isLoadMore;
    int from;
    bool hasMore;
  };
  for (const Step& s : {Step{false, 16, true}, Step{true, 6, true}, Step{true, 1, false}, Step{true, 1, false}}) {
    const PagePtr page = Value(group->GetListChatMessage(1, s.isLoadMore));
    EXPECT_EQ(Texts(page), Range(s.from, 25));
    EXPECT_EQ(page->isNeedLoadMoreChat, s.hasMore);
    EXPECT_EQ(group->isNeedLoadMoreChat, s.hasMore);
    EXPECT_EQ(group->IsNeedLoadMoreChat(1), s.hasMore);
    for (size_t i = 1; i < page->data.size(); ++i) EXPECT_LT(page->data[i - 1]->id, page->data[i]->id);
  }
}

TEST_F(StoreTest, ACompanionWithoutRowsGetsAnEmptyPage) {
  Init();
  const PagePtr page = Value(group->GetListChatMessage(4, false));
  EXPECT_FALSE(page->IsHaveData());
  EXPECT_FALSE(group->isNeedLoadMoreChat);
}

TEST_F(StoreTest, ACachedPageIsReturnedAsIsWithoutReading) {
  Init();
  AddCompanion(1);
  Seed(1, 3);
  const PagePtr first = Value(group->GetListChatMessage(1, false));
  // A row written behind the store's back is not seen: the cached page is not read again.
  Ok(ZEV::SqliteHelper::DB().Run([](engine::DbSession& s) {
    s.Execute("INSERT INTO ChatMessageInfo (botId, message) VALUES (1, 'outside')");
  }));
  auto second = group->GetListChatMessage(1, false);
  ASSERT_FALSE(second.IsPending());  // settled at once
  EXPECT_EQ(second.GetOutcome().value->get(), first.get());
  EXPECT_EQ(first->data.size(), 3u);
}

TEST_F(StoreTest, LoadMoreWithoutACachedPageLoadsOneStep) {
  Init();
  AddCompanion(1);
  Seed(1, 25);
  group->ClearCacheChatContent(1);
  EXPECT_EQ(Texts(Value(group->GetListChatMessage(1, true))), Range(16, 25));
}

TEST_F(StoreTest, AMessageStoredWithoutACachedPageIsHeldOnceByPageAndTable) {
  Init();
  auto gf = AddCompanion(1);
  Seed(1, 12);
  group->ClearCacheChatContent(1);
  Ok(group->AddChatContent(1, Msg("new")));
  PagePtr page;
  ASSERT_TRUE(group->TryGetCacheListChat(1, page));
  auto expected = Range(3, 12);
  expected.push_back("new");
  EXPECT_EQ(Texts(page), expected);
  EXPECT_EQ(gf->countChat, 11);
  EXPECT_EQ(StoredRows(1).size(), 13u);
  EXPECT_EQ(page->data.back()->id, StoredRows(1).back().id);
}

TEST_F(StoreTest, HasMoreIsKeptPerCompanion) {
  Init();
  AddCompanion(1);
  AddCompanion(2);
  Seed(1, 25);
  Seed(2, 2);
  group->ClearCacheChatContent(1);
  group->ClearCacheChatContent(2);
  Value(group->GetListChatMessage(1, true));
  // A reply for another companion arrives in the background and reads her page.
  Value(group->GetListChatMessage(2, false));
  EXPECT_FALSE(group->isNeedLoadMoreChat);  // the last page read
  EXPECT_TRUE(group->IsNeedLoadMoreChat(1));  // the open chat can still page back
  EXPECT_FALSE(group->IsNeedLoadMoreChat(2));
}

TEST_F(StoreTest, OverlappingLoadsLeaveOnePagePerCompanion) {
  Init();
  AddCompanion(1);
  Seed(1, 25);
  group->ClearCacheChatContent(1);
  auto a = group->GetListChatMessage(1, false);
  auto b = group->GetListChatMessage(1, false);
  auto c = group->GetListChatMessage(1, true);
  const PagePtr pa = Value(a), pb = Value(b), pc = Value(c);
  EXPECT_EQ(pa.get(), pb.get());
  EXPECT_EQ(Texts(pc), Range(6, 25));
  PagePtr cached;
  ASSERT_TRUE(group->TryGetCacheListChat(1, cached));
  EXPECT_EQ(cached.get(), pc.get());
  // Two stores asked for in one frame with no page cached share one read and keep both rows.
  group->ClearCacheChatContent(1);
  auto s1 = group->AddChatContent(1, Msg("x1"));
  auto s2 = group->AddChatContent(1, Msg("x2"));
  Ok(s1);
  Ok(s2);
  ASSERT_TRUE(group->TryGetCacheListChat(1, cached));
  EXPECT_EQ(cached->data.size(), 12u);
  EXPECT_EQ(cached->data[10]->message, "x1");
  EXPECT_EQ(cached->data[11]->message, "x2");
}

// Paging back reads only the older rows: the rows already held stay the same objects (a bubble
// holds them), and the read marks of those rows stay as cached while a full read refreshes them.
TEST_F(StoreTest, PagingBackKeepsTheHeldRowsAndReadsOnlyOlderOnes) {
  Init();
  AddCompanion(1);
  Seed(1, 25, /*isReaded=*/false);
  group->ClearCacheChatContent(1);
  const PagePtr first = Value(group->GetOlderChatMessage(1));  // nothing cached: one step
  EXPECT_EQ(Texts(first), Range(16, 25));
  Ok(group->SetOldChatReaded(1));
  struct Step {
    int from;
    bool hasMore;
  };
  PagePtr before = first;
  for (const Step& s : {Step{6, true}, Step{1, false}, Step{1, false}}) {
    const PagePtr page = Value(group->GetOlderChatMessage(1));
    ASSERT_EQ(Texts(page), Range(s.from, 25));
    EXPECT_EQ(page->isNeedLoadMoreChat, s.hasMore);
    EXPECT_EQ(group->IsNeedLoadMoreChat(1), s.hasMore);
    const size_t added = page->data.size() - before->data.size();
    for (size_t i = 0; i < before->data.size(); ++i) EXPECT_EQ(page->data[added + i].get(), before->data[i].get());
    for (size_t i = 1; i < page->data.size(); ++i) EXPECT_LT(page->data[i - 1]->id, page->data[i]->id);
    before = page;
  }
  EXPECT_EQ(ZEV::GamePlayGroup::CountUnread(*before), 10) << "the first ten were held before the read marks";
  const PagePtr reread = Value(group->GetListChatMessage(1, true));
  EXPECT_EQ(ZEV::GamePlayGroup::CountUnread(*reread), 0);
}

}  // namespace
