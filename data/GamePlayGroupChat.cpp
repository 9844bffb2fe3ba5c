// The chat message store of GamePlayGroup: the page cache, the four ways to store messages,
// clearing, deleting, statuses, read marks and reactions.
#include <algorithm>

#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "data/StoreOutcome.h"
#include "engine/io/Json.h"
#include "engine/kernel/Log.h"

namespace ZEV {

namespace {

using RowPtr = GamePlayGroup::RowPtr;
using PagePtr = GamePlayGroup::PagePtr;

// Sorted newest first so that LIMIT cuts off the old end of the history. LoadPage turns the rows
// round again, because a page is kept oldest first.
const std::string& NewestRowsSql() {
  static const std::string sql =
      ChatMessageInfo::Table().SelectSql() + "WHERE \"botId\" = ? ORDER BY \"id\" DESC LIMIT ?";
  return sql;
}

// The comparison is strict: the row with the given id is already the front of the page, and
// reading it again would show it twice.
const std::string& OlderRowsSql() {
  static const std::string sql = ChatMessageInfo::Table().SelectSql() +
                                 "WHERE \"botId\" = ? AND \"id\" < ? ORDER BY \"id\" DESC LIMIT ?";
  return sql;
}

std::string UnknownCompanion(int64_t botId) { return "unknown companion " + std::to_string(botId); }

}  // namespace

// On a miss the caller's pointer is set to null, so an earlier value never survives. LoadPage
// depends on this when it tests its cached page.
bool GamePlayGroup::TryGetCacheListChat(int64_t botId, PagePtr& page) const {
  for (const PagePtr& p : m_CacheListChat)
    if (p && p->botId == botId) {
      page = p;
      return true;
    }
  page = nullptr;
  return false;
}

// A companion without a cached page counts as having more to load, since nothing is known about
// her rows yet.
bool GamePlayGroup::IsNeedLoadMoreChat(int64_t botId) const {
  PagePtr page;
  return TryGetCacheListChat(botId, page) ? page->isNeedLoadMoreChat : true;
}

// The old page goes out first, which keeps at most one page per companion in the list. Code still
// holding the old page keeps a valid object, but it is no longer the cached one.
PagePtr GamePlayGroup::CachePage(const PagePtr& page) {
  RemoveCachedPage(page->botId);
  m_CacheListChat.push_back(page);
  return page;
}

// Null entries are swept out in the same pass, whichever companion is named.
void GamePlayGroup::RemoveCachedPage(int64_t botId) {
  std::erase_if(m_CacheListChat, [botId](const PagePtr& p) { return !p || p->botId == botId; });
}

void GamePlayGroup::ClearCacheChatContent(int64_t botId) { RemoveCachedPage(botId); }

// With isLoadMoreChat set, the table is read even if a page is cached, and the new page is one
// step larger than the cached one. Without it a cached page is handed back as it is, and the table
// is read only on a miss.
engine::Promise<PagePtr> GamePlayGroup::GetListChatMessage(int64_t botId, bool isLoadMoreChat) {
  return ReadPage(botId, isLoadMoreChat ? PageRead::Newest : PageRead::Cached);
}

engine::Promise<PagePtr> GamePlayGroup::GetOlderChatMessage(int64_t botId) { return ReadPage(botId, PageRead::Older); }

engine::Promise<PagePtr> GamePlayGroup::ReadPage(int64_t botId, PageRead mode) {
  // While her page is being read, a plain request shares that read and a growing one waits for
  // it, so two overlapping loads never leave two pages or count from a page that is not there yet.
  if (auto loading = m_LoadingPages.find(botId); loading != m_LoadingPages.end()) {
    if (mode == PageRead::Cached) return loading->second;
    engine::Promise<PagePtr> chained;
    engine::Weak<GamePlayGroup> self(this);
    // The request is repeated whether the running read succeeded or failed. It goes through
    // ReadPage again rather than straight to LoadPage: if another waiting request has started its
    // own read first, this one finds that entry and waits once more.
    loading->second.Finally([self, botId, mode, chained] {
      GamePlayGroup* group = self.Get();
      if (!group) return chained.Reject("the store is gone");
      group->ReadPage(botId, mode).Done([chained](const engine::Outcome<PagePtr>& o) {
        if (o.HasValue())
          chained.Resolve(*o.value);
        else
          chained.Reject(store::ReasonOf(o));
      });
    });
    return chained;
  }
  PagePtr page;
  if (mode == PageRead::Cached && TryGetCacheListChat(botId, page)) return engine::Promise<PagePtr>::FromValue(page);
  return LoadPage(botId, mode);
}

// Starts one table read and registers its promise in m_LoadingPages until the read returns. Call
// it through ReadPage, which first checks that no read for this companion is running; a second
// entry would overwrite the first.
engine::Promise<PagePtr> GamePlayGroup::LoadPage(int64_t botId, PageRead mode) {
  PagePtr cached;
  // The page leaves the cache for the length of the read, while the local pointer keeps its rows
  // alive. After a failed read no page is cached, so the next plain request goes to the table.
  if (mode != PageRead::Cached && TryGetCacheListChat(botId, cached)) RemoveCachedPage(botId);
  // Paging back reads only the rows older than her page and keeps the page's own row objects
  // (the shown bubbles hold them); a page whose oldest row is not stored yet is read whole.
  const int64_t oldestId = cached && !cached->data.empty() && cached->data.front() ? cached->data.front()->id : 0;
  const bool older = mode == PageRead::Older && oldestId > 0;
  // With a step of 20 and 40 rows cached, a Newest read asks for 40 + 20 = 60 rows and replaces
  // the page, while an Older read asks for just the 20 rows before it. Without a cached page both
  // ask for 20.
  const int64_t size = (older || !cached ? 0 : static_cast<int64_t>(cached->data.size())) + PageStep();
  // One row beyond the page tells whether she has older rows, without counting her whole history.
  auto read = SqliteHelper::DB().Run([botId, size, older, oldestId](engine::DbSession& session) {
    std::vector<ChatMessageInfo> rows;
    const auto found = older ? session.Query(OlderRowsSql(), {botId, oldestId, size + 1})
                             : session.Query(NewestRowsSql(), {botId, size + 1});
    for (const engine::DbRow& row : found) rows.push_back(ChatMessageInfo::FromRow(row));
    return rows;
  });
  engine::Promise<PagePtr> result;
  m_LoadingPages.insert_or_assign(botId, result);
  engine::Weak<GamePlayGroup> self(this);
  read.Done([self, botId, size, result, kept = older ? cached : PagePtr()](
                const engine::Outcome<std::vector<ChatMessageInfo>>& o) {
    GamePlayGroup* group = self.Get();
    // Erased before the result settles, so handlers of the result that call ReadPage do not find a
    // finished read and wait on it.
    if (group) group->m_LoadingPages.erase(botId);
    if (!o.HasValue()) return result.Reject(store::ReasonOf(o, "GetListChatMessage"));
    if (!group) return result.Reject("the store is gone");
    const std::vector<ChatMessageInfo>& newestFirst = *o.value;
    // For a size of 20 the query may return 21 rows. Then hasMore is true, keep is 20, and the row
    // at index 20, the oldest, is left out; 20 rows or fewer are kept whole and hasMore is false.
    const bool hasMore = static_cast<int64_t>(newestFirst.size()) > size;
    const size_t keep = hasMore ? static_cast<size_t>(size) : newestFirst.size();
    std::vector<RowPtr> rows;
    rows.reserve(keep + (kept ? kept->data.size() : 0));
    // Walks from index keep - 1 down to 0, which puts the oldest row first. The test comes before
    // the decrement takes effect, so the unsigned index also ends properly when keep is 0.
    for (size_t i = keep; i-- > 0;) rows.push_back(std::make_shared<ChatMessageInfo>(newestFirst[i]));
    // The kept rows are all newer than those just read, so they follow them. The pointers are
    // copied, not the rows: a status set through the old page shows in the new one too.
    if (kept) rows.insert(rows.end(), kept->data.begin(), kept->data.end());
    auto page = std::make_shared<ListChatMessageInfo>(botId, std::move(rows));
    page->isNeedLoadMoreChat = hasMore;
    // This flag belongs to the whole store and reflects the page loaded last, whichever companion
    // it was for. IsNeedLoadMoreChat reads the flag of the companion's own page instead.
    group->isNeedLoadMoreChat = hasMore;
    result.Resolve(group->CachePage(page));
  });
  return result;
}

engine::Promise<void> GamePlayGroup::AddChatContent(int64_t botId, const ChatMessage& message) {
  return StoreRows(botId, {std::make_shared<ChatMessageInfo>(ChatMessageInfo::GetNew(botId, message))});
}

// The caller's object itself becomes the page entry and receives its id once the insert returns,
// so the caller can keep the pointer and later pass it to DeleteChat or SaveStatusChat.
engine::Promise<void> GamePlayGroup::AddChatContent(int64_t botId, RowPtr row) {
  if (!row) return engine::Promise<void>::FromRejection("AddChatContent: no row");
  row->botId = botId;
  return StoreRows(botId, {std::move(row)});
}

// The messages reach StoreRows as one batch and share one transaction: either all are stored, in
// the order given, or none.
engine::Promise<void> GamePlayGroup::AddChatContent(int64_t botId, const std::vector<ChatMessage>& messages) {
  std::vector<RowPtr> rows;
  rows.reserve(messages.size());
  for (const ChatMessage& m : messages) rows.push_back(std::make_shared<ChatMessageInfo>(ChatMessageInfo::GetNew(botId, m)));
  return StoreRows(botId, std::move(rows));
}

engine::Promise<void> GamePlayGroup::AddChatContent(int64_t botId, int64_t chatId, const ChatMessage& message) {
  return AddChatContent(botId, chatId, std::make_shared<ChatMessageInfo>(ChatMessageInfo::GetNew(botId, message)));
}

// Stores a reply at most once in a row: a repeat of the companion's last chatId resolves without
// storing anything. The chatId is kept on the companion and does not become the id of the row.
engine::Promise<void> GamePlayGroup::AddChatContent(int64_t botId, int64_t chatId, RowPtr row) {
  if (!row) return engine::Promise<void>::FromRejection("AddChatContent: no row");
  PlayerSecret* player = Player();
  auto gf = player ? player->GetGirlFriend(botId) : nullptr;
  if (!gf) return engine::Promise<void>::FromRejection(UnknownCompanion(botId));
  if (gf->lastChatId == chatId) return engine::Promise<void>::Empty();
  // The id is taken before the insert so a second delivery of this reply meanwhile is skipped;
  // a failed insert gives the old id back, so the reply can still be stored when it comes again.
  const int64_t previous = gf->lastChatId;
  gf->lastChatId = chatId;
  engine::Promise<void> result;
  AddChatContent(botId, std::move(row)).Done([gf, chatId, previous, result](const engine::Outcome<void>& o) {
    // The old id comes back only if no later reply has replaced this one. With previous 7 and
    // chatId 8, a failure restores 7; if 9 was taken meanwhile, 9 stays.
    if (!o.Resolved() && gf->lastChatId == chatId) gf->lastChatId = previous;
    store::Forward(o, result);
  });
  return result;
}

// Runs fn once no read of the companion's page is under way, asking again as often as needed. A
// failed read is passed to fn as well, so fn must check the outcome before using the page.
void GamePlayGroup::WithSettledPage(int64_t botId, std::function<void(const engine::Outcome<PagePtr>&)> fn) {
  engine::Weak<GamePlayGroup> self(this);
  GetListChatMessage(botId, false).Done([self, botId, fn = std::move(fn)](const engine::Outcome<PagePtr>& o) mutable {
    // A load-more chained behind the read just waited for has started another read, which will
    // replace this page: what is stored now belongs in the page that read leaves.
    if (GamePlayGroup* group = self.Get(); group && o.HasValue() && group->m_LoadingPages.count(botId))
      return group->WithSettledPage(botId, std::move(fn));
    fn(o);
  });
}

// Gives a queued job something to read the row's id from. A stored row gets a new cell with its
// id, a row being inserted shares the cell its insert job will fill, and null means the row is
// neither. The lookup goes by address, so a copy of a pending row is not found.
GamePlayGroup::IdCell GamePlayGroup::IdOf(const ChatMessageInfo& row) const {
  if (row.id > 0) return std::make_shared<std::atomic<int64_t>>(row.id);
  auto it = m_PendingIds.find(&row);
  return it == m_PendingIds.end() ? nullptr : it->second;
}

// All the AddChatContent overloads end here. The rows join the page at once, before the table has
// them; the insert then either gives them their ids or takes them off the page again.
engine::Promise<void> GamePlayGroup::StoreRows(int64_t botId, std::vector<RowPtr> rows) {
  PlayerSecret* player = Player();
  if (!player || !player->GetGirlFriend(botId)) return engine::Promise<void>::FromRejection(UnknownCompanion(botId));
  engine::Promise<void> result;
  engine::Weak<GamePlayGroup> self(this);
  WithSettledPage(botId, [self, botId, rows, result](const engine::Outcome<PagePtr>& o) {
    GamePlayGroup* group = self.Get();
    if (!o.HasValue()) return result.Reject(store::ReasonOf(o, "AddChatContent"));
    // Looked up again because the companion, the player record or the store itself may have gone
    // while the page was being read.
    auto gf = group && group->Player() ? group->Player()->GetGirlFriend(botId) : nullptr;
    if (!gf) return result.Reject(UnknownCompanion(botId));
    const PagePtr& page = *o.value;
    std::vector<engine::DbParams> values;
    std::vector<IdCell> cells;
    values.reserve(rows.size());
    cells.reserve(rows.size());
    for (const RowPtr& row : rows) {
      page->data.push_back(row);
      // The values are copied now, so a later change to the row object does not reach this insert.
      // A status set meanwhile needs its own UPDATE queued behind it, which SaveStatusChat
      // provides.
      values.push_back(row->ToValues());
      // Cell, values and row share one index, and the ids are handed out by it below. Zero means
      // not stored yet, and IdFrom refuses it.
      cells.push_back(std::make_shared<std::atomic<int64_t>>(0));
      group->m_PendingIds[row.get()] = cells.back();
    }
    gf->countChat = static_cast<int32_t>(page->data.size());
    // The job works on the copied values and the cells alone and leaves the page and its rows to
    // the completion handler.
    auto insert = SqliteHelper::DB().Run([values = std::move(values), cells](engine::DbSession& session) {
      auto ids = session.Transaction([&] {
        std::vector<int64_t> made;
        made.reserve(values.size());
        for (const engine::DbParams& v : values) made.push_back(ChatMessageInfo::Table().Insert(session, v));
        return made;
      });
      // Only once committed: a job queued behind this one reads the ids here.
      for (size_t i = 0; i < cells.size() && i < ids.size(); ++i) cells[i]->store(ids[i]);
      return ids;
    });
    insert.Done([self, gf, page, rows, result](const engine::Outcome<std::vector<int64_t>>& stored) {
      // The pending entry goes on success and failure alike. The map is keyed by raw address, and
      // the captured rows keep those addresses from being reused until the entry is gone.
      if (GamePlayGroup* g = self.Get())
        for (const RowPtr& row : rows) g->m_PendingIds.erase(row.get());
      if (stored.HasValue()) {
        for (size_t i = 0; i < rows.size() && i < stored.value->size(); ++i) rows[i]->id = (*stored.value)[i];
        return result.Resolve();
      }
      // Nothing was stored: the page and the count must not show what the table lacks.
      const size_t before = page->data.size();
      // Matched by pointer, so rows added by other calls stay, even with equal text.
      std::erase_if(page->data, [&](const RowPtr& r) { return std::find(rows.begin(), rows.end(), r) != rows.end(); });
      // Lowered by the number of rows really removed: a count of 12 with 2 rows taken off becomes
      // 10. If the page was cleared meanwhile, nothing is removed here and the count stays as the
      // clearing left it.
      gf->countChat = std::max<int32_t>(0, gf->countChat - static_cast<int32_t>(before - page->data.size()));
      result.Reject(store::ReasonOf(stored, "AddChatContent"));
    });
  });
  return result;
}

engine::Promise<void> GamePlayGroup::ClearChatContent(int64_t botId) {
  PlayerSecret* player = Player();
  if (!player || !player->GetGirlFriend(botId)) return engine::Promise<void>::FromRejection(UnknownCompanion(botId));
  engine::Promise<void> result;
  engine::Weak<GamePlayGroup> self(this);
  // Going through the page request means waiting for a read already under way; otherwise that read
  // could put the old rows back into the cache after the clearing. The page object is emptied, not
  // replaced, so its holders see the change.
  GetListChatMessage(botId, false).Done([self, botId, result](const engine::Outcome<PagePtr>& o) {
    GamePlayGroup* group = self.Get();
    if (!o.HasValue()) return result.Reject(store::ReasonOf(o, "ClearChatContent"));
    (*o.value)->data.clear();
    auto gf = group && group->Player() ? group->Player()->GetGirlFriend(botId) : nullptr;
    if (gf) gf->countChat = 0;
    SqliteHelper::DB()
        .Run([botId](engine::DbSession& session) {
          session.Execute("DELETE FROM \"ChatMessageInfo\" WHERE \"botId\" = ?", {botId});
        })
        .Done([result](const engine::Outcome<void>& d) { store::Forward(d, result, "ClearChatContent"); });
  });
  return result;
}

namespace {

// The id a queued job acts on; the job fails (nothing is touched) when the insert it waited behind
// failed.
int64_t IdFrom(const std::atomic<int64_t>& cell) {
  const int64_t id = cell.load();
  if (id <= 0) throw engine::DbError("the message was never stored");
  return id;
}

// Her rows from an id on get a status, in both status columns.
constexpr const char* STATUS_FROM_SQL =
    "UPDATE \"ChatMessageInfo\" SET \"statusSave\" = ?, \"Status\" = ? WHERE \"botId\" = ? AND \"id\" >= ?";

// The reason is logged as well as returned, so a refusal leaves a trace even where the caller
// drops the promise.
engine::Promise<void> Refused(const std::string& what, int64_t id) {
  const std::string reason = what + ": no stored message has id " + std::to_string(id);
  engine::Log::Error(reason);
  return engine::Promise<void>::FromRejection(reason);
}

}  // namespace

// The botId only selects the cached page to clean up; the table row is found by chatId alone. A
// row outside the cached page is still deleted from the table.
engine::Promise<void> GamePlayGroup::DeleteChat(int64_t botId, int64_t chatId) {
  engine::Log::Error("chatId:" + std::to_string(chatId));
  // Id 0 is every row whose insert has not returned: never "the" row to delete.
  if (chatId <= 0) return Refused("DeleteChat", chatId);
  PagePtr page;
  if (TryGetCacheListChat(botId, page)) {
    auto it = std::find_if(page->data.begin(), page->data.end(), [chatId](const RowPtr& r) { return r->id == chatId; });
    if (it != page->data.end()) page->data.erase(it);
  }
  return SqliteHelper::DB().Run([chatId](engine::DbSession& session) {
    session.Execute("DELETE FROM \"ChatMessageInfo\" WHERE \"id\" = ?", {chatId});
  });
}

// Also deletes a message whose insert is still queued. The cell holds 0 when this is called; the
// insert commits and stores, say, 57 in it, and the delete job queued behind it then reads 57.
engine::Promise<void> GamePlayGroup::DeleteChat(int64_t botId, const RowPtr& row) {
  if (!row) return engine::Promise<void>::FromRejection("DeleteChat: no row");
  if (row->id > 0) return DeleteChat(botId, row->id);
  IdCell id = IdOf(*row);
  if (!id) return Refused("DeleteChat", 0);
  PagePtr page;
  if (TryGetCacheListChat(botId, page)) std::erase(page->data, row);
  return SqliteHelper::DB().Run([id](engine::DbSession& session) {
    session.Execute("DELETE FROM \"ChatMessageInfo\" WHERE \"id\" = ?", {IdFrom(*id)});
  });
}

// Rows still being inserted have id 0 but count as newer than firstChatId. From 40 on, the rows 40
// and 41 and the pending ones change on the page, while 39 stays; the UPDATE runs after the
// inserts queued before it and so meets their ids.
engine::Promise<void> GamePlayGroup::SaveStatusChat(int64_t botId, int64_t firstChatId, MsgStatus status) {
  // Id 0 (or below) would mean every row of hers: refused.
  if (firstChatId <= 0) return Refused("SaveStatusChat", firstChatId);
  PagePtr page;
  if (TryGetCacheListChat(botId, page))
    for (const RowPtr& row : page->data)
      if (row->botId == botId && (row->id >= firstChatId || IsBeingInserted(*row))) row->SetStatus(status);
  const auto value = static_cast<int32_t>(status);
  return SqliteHelper::DB().Run([botId, firstChatId, value](engine::DbSession& session) {
    session.Execute(STATUS_FROM_SQL, {value, value, botId, firstChatId});
  });
}

engine::Promise<void> GamePlayGroup::SaveStatusChat(int64_t botId, const RowPtr& firstRow, MsgStatus status) {
  if (!firstRow) return engine::Promise<void>::FromRejection("SaveStatusChat: no row");
  if (firstRow->id > 0) return SaveStatusChat(botId, firstRow->id, status);
  IdCell first = IdOf(*firstRow);
  if (!first) return Refused("SaveStatusChat", 0);
  PagePtr page;
  if (TryGetCacheListChat(botId, page)) {
    // Page order replaces the id comparison here, because the first row has no id yet. If it is
    // not on the cached page, the loop does nothing and just the table is updated.
    auto from = std::find(page->data.begin(), page->data.end(), firstRow);
    for (auto it = from; it != page->data.end(); ++it)
      if ((*it)->botId == botId) (*it)->SetStatus(status);
  }
  const auto value = static_cast<int32_t>(status);
  return SqliteHelper::DB().Run([botId, first, value](engine::DbSession& session) {
    session.Execute(STATUS_FROM_SQL, {value, value, botId, IdFrom(*first)});
  });
}

engine::Promise<void> GamePlayGroup::SaveStatusChat(int64_t botId, std::vector<int64_t> ids, MsgStatus status) {
  // An id of 0 would match all pending rows on the page. From {0, 12, 15} the ids 12 and 15
  // remain, and an empty list resolves without a database job.
  std::erase_if(ids, [](int64_t id) { return id <= 0; });
  if (ids.empty()) return engine::Promise<void>::Empty();
  PagePtr page;
  if (TryGetCacheListChat(botId, page))
    for (const RowPtr& row : page->data)
      if (row->botId == botId && std::find(ids.begin(), ids.end(), row->id) != ids.end()) row->SetStatus(status);
  const auto value = static_cast<int32_t>(status);
  return SqliteHelper::DB().Run([botId, ids = std::move(ids), value](engine::DbSession& session) {
    session.Transaction([&] {
      for (int64_t id : ids)
        session.Execute(
            "UPDATE \"ChatMessageInfo\" SET \"statusSave\" = ?, \"Status\" = ? WHERE \"botId\" = ? AND \"id\" = ?",
            {value, value, botId, id});
    });
  });
}

// Works on the table alone and does not touch cached rows. A NULL in isReaded counts as unread,
// and the number of changed rows decides whether anything is logged.
engine::Promise<void> GamePlayGroup::SetOldChatReaded(int64_t botId) {
  engine::Promise<void> result;
  SqliteHelper::DB()
      .Run([botId](engine::DbSession& session) {
        return session.Execute(
            "UPDATE \"ChatMessageInfo\" SET \"isReaded\" = 1 WHERE \"botId\" = ? AND IFNULL(\"isReaded\", 0) = 0",
            {botId});
      })
      .Done([botId, result](const engine::Outcome<int>& o) {
        if (!o.HasValue()) return result.Reject(store::ReasonOf(o, "SetOldChatReaded"));
        if (*o.value > 0) {
          const std::string id = std::to_string(botId);
          engine::Log::Warning("SetOldChatReaded " + id);
          engine::Log::Warning("SetOldChatReaded " + id + " done => " + std::to_string(*o.value));
        }
        result.Resolve();
      });
  return result;
}

// Tells three cases apart: no value gives an empty list, blank text or a JSON null gives nullopt
// silently, and anything else that is not a list of integers gives nullopt with a warning. So
// "[3,5]" yields 3 and 5, but "[3,\"x\"]" yields nullopt, not a partial list.
std::optional<std::vector<int32_t>> GamePlayGroup::GetReactEmoji(const ChatMessageInfo& row) {
  if (!row.listEmojiId) return std::vector<int32_t>{};
  const std::string& text = *row.listEmojiId;
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  auto node = engine::Json::Parse(text);
  if (node && node->is_null()) return std::nullopt;
  std::vector<int32_t> ids;
  bool valid = node && node->is_array();
  if (valid)
    for (const auto& item : *node) {
      if (!item.is_number_integer()) {
        valid = false;
        break;
      }
      ids.push_back(item.get<int32_t>());
    }
  if (!valid) {
    engine::Log::Warning("GetReactEmoji: reactions of row " + std::to_string(row.id) + " are not a list of ids");
    return std::nullopt;
  }
  return ids;
}

engine::Promise<void> GamePlayGroup::SetReactEmoji(ChatMessageInfo& row, int32_t id) {
  // Checked before the row is changed, so a refused row keeps its reactions as they were.
  IdCell rowId = IdOf(row);
  if (!rowId) return Refused("SetReactEmoji", row.id);
  // Text that cannot be read as a list is replaced by a new list holding just this id. Otherwise
  // the id is appended, repeats included: "[3]" with 5 becomes "[3,5]".
  std::vector<int32_t> ids = GetReactEmoji(row).value_or(std::vector<int32_t>{});
  ids.push_back(id);
  row.listEmojiId = engine::Json::Dump(engine::JsonNode(ids));
  // The text is copied into the job because the row comes by reference and may be gone when the
  // job runs.
  return SqliteHelper::DB().Run([rowId, text = *row.listEmojiId](engine::DbSession& session) {
    session.Execute("UPDATE \"ChatMessageInfo\" SET \"listEmojiId\" = ? WHERE \"id\" = ?", {text, IdFrom(*rowId)});
  });
}

}  // namespace ZEV
