// Unread counts for the companion profile, and the one way server history enters the local chat.
#include <algorithm>

#include "chat/ScreenChat.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/StoreOutcome.h"
#include "engine/kernel/Log.h"

namespace ZEV {

// Counts within the page it is given, so unread rows older than that page are not included. Null
// entries are skipped.
int32_t GamePlayGroup::CountUnread(const ListChatMessageInfo& page) {
  return static_cast<int32_t>(
      std::count_if(page.data.begin(), page.data.end(), [](const RowPtr& r) { return r && !r->isReaded; }));
}

engine::Promise<int32_t> GamePlayGroup::CountUnreadChatContent(std::vector<GetChatData::M_DataRows>& listMessage,
                                                               int64_t botId) {
  // Her replies get their display text now, in the caller's list, whether or not they are stored.
  std::vector<GetChatData::M_DataRows> replies;
  for (GetChatData::M_DataRows& row : listMessage)
    if (row.botId == botId && row.from == "bot") {
      row.content = ScreenChat::ConvertContent(row.content);
      replies.push_back(row);
    }
  engine::Promise<int32_t> result;
  engine::Weak<GamePlayGroup> self(this);
  // Asks for a fresh read of the table, not the cached page, which also makes a cached page one
  // step larger.
  GetListChatMessage(botId, true).Done([self, botId, replies, result](const engine::Outcome<PagePtr>& o) {
    if (!o.HasValue()) return result.Reject(store::ReasonOf(o, "CountUnreadChatContent"));
    const PagePtr& page = *o.value;
    engine::Log::Warning("GetListChatMessage " + std::to_string(botId) + ": " + std::to_string(page->data.size()));
    if (replies.empty()) return result.Resolve(CountUnread(*page));
    // Server replies enter only an empty page. As soon as one local row exists they are ignored
    // for storing, so the same reply cannot end up beside its local copy.
    const bool isNeedAddNewBotMess = !page->IsHaveData();
    engine::Log::Warning(std::string("isNeedAddNewBotMess ") + (isNeedAddNewBotMess ? "True" : "False"));
    GamePlayGroup* group = self.Get();
    if (!isNeedAddNewBotMess || !group) return result.Resolve(CountUnread(*page));
    group->AddNewBotMessageFromServer(replies, botId).Done([self, botId, result](const engine::Outcome<void>& added) {
      GamePlayGroup* g = self.Get();
      if (!added.Resolved() || !g) return result.Reject(store::ReasonOf(added, "AddNewBotMessageFromServer"));
      // Requested again because the rows may have been added to a different page object than the
      // one captured above, if another load replaced it meanwhile.
      g->GetListChatMessage(botId, false).Done([result](const engine::Outcome<PagePtr>& again) {
        if (!again.HasValue()) return result.Reject(store::ReasonOf(again, "CountUnreadChatContent"));
        result.Resolve(CountUnread(**again.value));
      });
    });
  });
  return result;
}

// The list must run from oldest to newest, as its last row supplies the companion's lastChatId and
// the rows are stored in the order given.
engine::Promise<void> GamePlayGroup::AddNewBotMessageFromServer(const std::vector<GetChatData::M_DataRows>& listMessage,
                                                                int64_t botId) {
  if (listMessage.empty()) return engine::Promise<void>::Empty();
  PlayerSecret* player = Player();
  auto gf = player ? player->GetGirlFriend(botId) : nullptr;
  if (!gf) return engine::Promise<void>::FromRejection("unknown companion " + std::to_string(botId));
  // A live reply with the last seeded id must not be stored again; if seeding fails, the old id
  // comes back so that reply is not lost.
  const int64_t previous = gf->lastChatId;
  const int64_t lastId = listMessage.back().id;
  gf->lastChatId = lastId;
  std::vector<ChatMessage> messages;
  messages.reserve(listMessage.size());
  // The server's row ids are not carried over: the stored rows get their ids from the local table,
  // and just the last server id is remembered.
  for (const GetChatData::M_DataRows& row : listMessage) messages.emplace_back(0, row.content, false, false, "", MsgStatus::None);
  engine::Promise<void> result;
  AddChatContent(botId, messages).Done([gf, lastId, previous, result](const engine::Outcome<void>& o) {
    // With previous 0 and lastId 90, a failed store puts 0 back; if a live reply has set 91
    // meanwhile, 91 stays.
    if (!o.Resolved() && gf->lastChatId == lastId) gf->lastChatId = previous;
    store::Forward(o, result);
  });
  return result;
}

}  // namespace ZEV
