#pragma once
// The group that holds the current game state and fronts the local store: the chat message
// store with its page cache, unread counts and server seeding, the picture records, the support
// data and the start-up migrations.
//
// Threading: every operation is called on the main thread. Its table step is one job on the
// database worker (SqliteHelper::DB), queued when the operation reaches it, so table steps run
// in call order; results come back on the main thread. The page cache and the counters of the
// player record are touched on the main thread only.
//
// Pages: the cache holds at most one page per companion, her newest rows oldest first. A page
// grows by Game::maxChatLoaded rows at each load with isLoadMoreChat. Writes update only the
// columns they concern, so a stale cached row never overwrites a newer stored one. A message
// stored while her page is being read (a load-more chained behind another read included) goes
// into the page that read leaves in the cache.
//
// Row ids: a stored row gets its id when its insert returns. Until then a status, reaction or
// delete on that row is queued behind the insert on the same worker and acts on the id the insert
// made; it never acts on id 0, and never on all of her rows.
#include <cstdint>
#include <functional>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "data/ChatMessage.h"
#include "data/ChatMessageInfo.h"
#include "data/GetChatData.h"
#include "data/IStoreAnalytics.h"
#include "data/IStoreBackend.h"
#include "data/ImageInfo.h"
#include "data/ListChatMessageInfo.h"
#include "data/MsgStatus.h"
#include "engine/async/Promise.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class PlayerSecret;
class ScreenUI;

class GamePlayGroup : public _BaseBehaviour, public IGroup {
public:
  using PagePtr = std::shared_ptr<ListChatMessageInfo>;
  using RowPtr = std::shared_ptr<ChatMessageInfo>;
  // Named texts in the order they were set; setting a present key replaces its value in place.
  using FeedbackData = std::vector<std::pair<std::string, std::string>>;

  // Bit of PRAGMA user_version set in the transaction that stored the legacy chat rows.
  static constexpr int64_t MIGRATED_CHAT_V2 = 1 << 1;

  GamePlayGroup();
  ~GamePlayGroup() override;

  void LocateGroup() override;

  // Wiring. Without a backend client, picture records cannot be built or textured (those steps
  // reject). Without analytics, picture reports are dropped. Without a saver,
  // a migration that changed the player record saves it through the data controller.
  void SetStoreBackend(std::shared_ptr<IStoreBackend> backend) { m_Backend = std::move(backend); }
  void SetStoreAnalytics(std::shared_ptr<IStoreAnalytics> analytics);
  void SetPlayerRecordSaver(std::function<void()> save) { m_SavePlayerRecord = std::move(save); }
  IStoreAnalytics* Analytics() const { return m_Analytics.get(); }  // null: reports dropped

  // --- game state and the player record -----------------------------------------------------
  // The screen the player is on; null until the first navigation. Not saved.
  ScreenUI* GameState() const { return m_GameState.Get(); }
  // Records the screen; the currency add buttons work everywhere but on the picture result screens.
  void SetGameState(ScreenUI* screen);
  // SetGameState with the creation screen the run state asks for (the wizard or the older one).
  void SetGameStateNewGF();
  // Applies the change (may be empty) to the registered player record, then raises "SAVE_DATA".
  void SetPlayerData(const std::function<void(PlayerSecret&)>& action);
  // Always true (read by the developer tools).
  bool IsWin() const { return true; }

  // --- local database -------------------------------------------------------------------------
  // Opens "game.bin", creates the two tables (or adds their missing columns) and the message
  // index; rejects with a clear reason when the file or a table cannot be made.
  engine::Promise<void> InitSqliteDatabase();

  // --- chat messages and paging ---------------------------------------------------------------
  // Set to whether the companion of the page read last has older rows; the chat screen reads
  // its own companion's value with IsNeedLoadMoreChat(botId).
  bool isNeedLoadMoreChat = true;
  // The cached page's value; true when the companion has no cached page yet.
  bool IsNeedLoadMoreChat(int64_t botId) const;

  bool TryGetCacheListChat(int64_t botId, PagePtr& page) const;
  // The cached page as is (isLoadMoreChat false), or her newest rows read again one step more
  // than the cached page held (or one step when none was cached).
  engine::Promise<PagePtr> GetListChatMessage(int64_t botId, bool isLoadMoreChat);
  // Her page grown by one step of the rows older than it, its own row objects kept (so what the
  // store changed only in the table, the read marks, stays as cached); without a cached page,
  // as GetListChatMessage(botId, true). The chat screen pages back with it.
  engine::Promise<PagePtr> GetOlderChatMessage(int64_t botId);
  // Stores one message (status None), appended to her page; countChat follows the page.
  engine::Promise<void> AddChatContent(int64_t botId, const ChatMessage& message);
  // Stores a ready row under botId (whatever botId it held); the insert writes its id into the row
  // object (the one in the page).
  engine::Promise<void> AddChatContent(int64_t botId, RowPtr row);
  // Stores several messages in one transaction, in order.
  engine::Promise<void> AddChatContent(int64_t botId, const std::vector<ChatMessage>& messages);
  // Stores a companion reply once: a reply whose backend id is her lastChatId is skipped.
  engine::Promise<void> AddChatContent(int64_t botId, int64_t chatId, const ChatMessage& message);
  // The same for a ready row, whose insert writes its id into the row object.
  engine::Promise<void> AddChatContent(int64_t botId, int64_t chatId, RowPtr row);
  void ClearCacheChatContent(int64_t botId);
  // Empties her page (it stays cached), sets countChat to 0 and deletes all her rows.
  engine::Promise<void> ClearChatContent(int64_t botId);
  // Removes one row from her page and the table; countChat stays. An id <= 0 is refused.
  engine::Promise<void> DeleteChat(int64_t botId, int64_t chatId);
  // The same for a row object of her page, whose insert may not have returned yet.
  engine::Promise<void> DeleteChat(int64_t botId, const RowPtr& row);
  // Sets the status of every row of hers from firstChatId on (and of her rows still being
  // inserted), in the page and the table. An id <= 0 is refused with an error.
  engine::Promise<void> SaveStatusChat(int64_t botId, int64_t firstChatId, MsgStatus status);
  // Sets the status of exactly these rows of hers (ids <= 0 are skipped), in the page and the
  // table, in one transaction. Nothing to do resolves at once.
  engine::Promise<void> SaveStatusChat(int64_t botId, std::vector<int64_t> ids, MsgStatus status);
  // The same from a row object of her page on, whose insert may not have returned yet.
  engine::Promise<void> SaveStatusChat(int64_t botId, const RowPtr& firstRow, MsgStatus status);
  // Marks all her stored rows read (the cached page is left as it is).
  engine::Promise<void> SetOldChatReaded(int64_t botId);
  // Appends a reaction id to the row and stores its reaction list (once the row's insert returned).
  engine::Promise<void> SetReactEmoji(ChatMessageInfo& row, int32_t id);
  // The row's reactions: empty for none; no list for an empty or null text (or, with a
  // warning, a text that is not a list of integers).
  static std::optional<std::vector<int32_t>> GetReactEmoji(const ChatMessageInfo& row);

  // --- unread counts and server seeding -------------------------------------------------------
  // Grows her page one step, counts its unread rows and, when her local chat is empty, first
  // stores her messages from the server history. The "bot" rows of hers in listMessage get their
  // display text in place.
  engine::Promise<int32_t> CountUnreadChatContent(std::vector<GetChatData::M_DataRows>& listMessage, int64_t botId);
  static int32_t CountUnread(const ListChatMessageInfo& page);
  // Stores the rows as unread companion messages; her lastChatId becomes the last row's id.
  engine::Promise<void> AddNewBotMessageFromServer(const std::vector<GetChatData::M_DataRows>& listMessage,
                                                   int64_t botId);

  // --- picture records ------------------------------------------------------------------------
  // Reports the picture, then inserts it; the new id is written into the record.
  engine::Promise<void> AddImageInfo(std::shared_ptr<ImageInfo> imageInfo);
  // The oldest record with exactly this URL, with its texture; no result when none.
  engine::Promise<ImageInfo> GetImageInfo(const std::string& imageUrl);
  // The oldest record with exactly this URL, from the table only; no result when none.
  engine::Promise<ImageInfo> FindImageInfo(const std::string& imageUrl);
  // Logs every record as JSON (developer tool).
  engine::Promise<void> LogAllImageInfo();

  // --- support data ---------------------------------------------------------------------------
  // "Image Data" (the current companion's avatar record, when there is one), "Device Info",
  // then the caller's entries.
  engine::Promise<FeedbackData> GetDicAdditionalFeedbackData(std::optional<FeedbackData> addData = std::nullopt);
  static std::string GetUserDeviceInfo();

  // --- start-up migrations --------------------------------------------------------------------
  // Companions of the oldest layout into listGirlFriend, their pictures into ImageInfo.
  engine::Promise<void> RefactorDataV1();
  // The legacy chat lists of the player record into ChatMessageInfo.
  engine::Promise<void> RefactorDataV2();

private:
  PlayerSecret* Player() const;
  int32_t PageStep() const;
  PagePtr CachePage(const PagePtr& page);
  void RemoveCachedPage(int64_t botId);
  enum class PageRead { Cached, Newest, Older };
  engine::Promise<PagePtr> ReadPage(int64_t botId, PageRead mode);
  engine::Promise<PagePtr> LoadPage(int64_t botId, PageRead mode);
  engine::Promise<void> StoreRows(int64_t botId, std::vector<RowPtr> rows);
  // Calls fn with her page once no read of it is pending any more.
  void WithSettledPage(int64_t botId, std::function<void(const engine::Outcome<PagePtr>&)> fn);
  // Where a table job finds the row's id: known now, or made by the insert queued before it.
  // Null when the row is neither stored nor being stored.
  using IdCell = std::shared_ptr<std::atomic<int64_t>>;
  IdCell IdOf(const ChatMessageInfo& row) const;
  bool IsBeingInserted(const ChatMessageInfo& row) const { return m_PendingIds.count(&row) > 0; }
  void SavePlayerRecord();

  std::vector<PagePtr> m_CacheListChat;
  std::map<int64_t, engine::Promise<PagePtr>> m_LoadingPages;  // one table read per companion at a time
  std::map<const ChatMessageInfo*, IdCell> m_PendingIds;        // rows whose insert has not returned
  std::shared_ptr<IStoreBackend> m_Backend;
  std::shared_ptr<IStoreAnalytics> m_Analytics;
  std::function<void()> m_SavePlayerRecord;
  engine::Weak<ScreenUI> m_GameState;
};

}  // namespace ZEV
