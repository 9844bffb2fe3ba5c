// The chat screen's history: loading a companion's page when the screen shows, paging back, the
// rebuild of the list from storage and the statuses of the pending player messages.
#include <algorithm>

#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/ReactMessagePanel.h"
#include "chat/ScreenChat.h"
#include "chat/StoryMode.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "data/GamePlayGroup.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

engine::Promise<void> ScreenChat::ShowChatAsync() { return RunShowChatAsync(engine::Weak<ScreenChat>(this), currentBotID); }

engine::Promise<void> ScreenChat::RunShowChatAsync(engine::Weak<ScreenChat> self, int64_t botId) {
  ScreenChat* screen = self.Get();
  GamePlayGroup* store = screen ? screen->GamePlay() : nullptr;
  if (!screen || !store) co_return;
  if (screen->chatMode == ChatMode::Story) {
    // Story mode reads and draws its own page; the chat only counts as read.
    store->SetOldChatReaded(botId);
    screen->MarkProfileReaded();
    screen->m_IsBlockScrollRectLoadChat = false;
    co_return;
  }
  store->ClearCacheChatContent(botId);
  // A chat opens at its newest message, whatever the list showed before.
  if (engine::ui::RectTransform* content = screen->chatContent.Get()) content->SetAnchoredPosition({0, 0});
  engine::Outcome<GamePlayGroup::PagePtr> page = co_await store->GetListChatMessage(botId, true);
  if (!page.HasValue()) {
    engine::Log::Error("ScreenChat: the chat could not be loaded: " + page.reason);
    co_return;
  }
  if (!(screen = self.Get()) || !(store = screen->GamePlay())) co_return;
  store->SetOldChatReaded(botId);
  screen->MarkProfileReaded();
  // Her newest reply offers its options again (a reply still waiting out its delay offers them
  // when it is handed over).
  const auto& rows = (*page.value)->data;
  if (!rows.empty() && rows.back() && !rows.back()->isUser && !screen->IsWaitingReplyRow(*rows.back())) {
    std::string message;
    std::optional<std::vector<ChatStoryOption>> options;
    ProcessContent(rows.back()->message, message, options, true);
    const PlayerSecret* player = screen->PlayerData();
    const auto gf = player ? player->GetGirlFriend(botId) : nullptr;
    screen->SetOptions(botId, options, gf ? gf->firstName : std::string());
  }

  engine::Outcome<void> rebuilt = co_await screen->RefreshChatAndCheckAddTyping(botId, true);
  if (!(screen = self.Get())) co_return;
  if (rebuilt.Rejected()) {
    engine::Log::Error("ScreenChat: the chat could not be shown: " + rebuilt.reason);
    co_return;
  }
  EventController::RaiseEvent(EventList::SAVE_DATA);
  // From now on her pending messages are ones being sent in this run. Also when another showing
  // took the first-open flag meanwhile: her failed marks are placed, so her status moves on.
  auto status = screen->m_DictStatus.find(botId);
  if (screen->m_IsFirstOpenBot || (status != screen->m_DictStatus.end() && status->second == MsgStatus::Error)) {
    screen->m_DictStatus[botId] = MsgStatus::Sending;
    screen->m_IsFirstOpenBot = false;
  }
  screen->m_IsBlockScrollRectLoadChat = false;
}

void ScreenChat::OnChatScrolled() {
  const engine::ui::RectTransform* content = chatContent.Get();
  const engine::ui::RectTransform* view = chatView.Get();
  if (!content || !view || m_IsBlockScrollRectLoadChat || m_IsLoadingMoreChat) return;
  // The content hangs from the bottom of the view: its y is (view - content) at the oldest row.
  if (content->AnchoredPosition().y <= view->Size().y - content->Size().y) LoadMoreChat();
}

engine::Promise<void> ScreenChat::LoadMoreChat() {
  if (m_IsLoadingMoreChat) return engine::Promise<void>::Empty();
  return RunLoadMoreChat(engine::Weak<ScreenChat>(this));
}

engine::Promise<void> ScreenChat::RunLoadMoreChat(engine::Weak<ScreenChat> self) {
  ScreenChat* screen = self.Get();
  GamePlayGroup* store = screen ? screen->GamePlay() : nullptr;
  if (!screen || !store || !store->IsNeedLoadMoreChat(screen->currentBotID)) co_return;
  screen->m_IsLoadingMoreChat = true;
  engine::Outcome<void> done = co_await screen->RefreshChatAndCheckAddTyping(screen->currentBotID, true);
  if (!(screen = self.Get())) co_return;
  screen->m_IsLoadingMoreChat = false;
  if (done.Rejected()) engine::Log::Error("ScreenChat: older messages could not be loaded: " + done.reason);
}

engine::Promise<void> ScreenChat::RefreshChatAndCheckAddTyping(int64_t botId, bool loadMoreChat) {
  const bool isOnScreen = IsShow() && botId == currentBotID;
  engine::Promise<bool> rebuilt = isOnScreen ? RunRebuild(engine::Weak<ScreenChat>(this), loadMoreChat)
                                             : engine::Promise<bool>::FromValue(false);
  engine::Promise<void> result;
  engine::Weak<ScreenChat> self(this);
  rebuilt.Done([self, botId, result](const engine::Outcome<bool>& o) {
    if (ScreenChat* screen = self.Get()) {
      int& outstanding = screen->m_DictBotReplyID[botId];
      if (outstanding < 0) outstanding = 0;
      // She is still typing while a reply of hers waits out its delay; only a rebuild that drew
      // puts the bubble back.
      const bool drew = o.HasValue() && *o.value;
      if (drew && outstanding > 0 && screen->IsShow() && botId == screen->currentBotID &&
          screen->chatMode == ChatMode::Normal && screen->CountDelayChatResponse(botId) > 0)
        screen->PutTyping();
    }
    if (o.Rejected()) return result.Reject(o.reason);
    result.Resolve();
  });
  return result;
}

engine::Promise<void> ScreenChat::RemoveTypingAndRefreshChat(bool loadMoreChat) {
  engine::Promise<void> result;
  RunRebuild(engine::Weak<ScreenChat>(this), loadMoreChat).Done([result](const engine::Outcome<bool>& o) {
    if (o.Rejected()) return result.Reject(o.reason);
    result.Resolve();
  });
  return result;
}

engine::Promise<bool> ScreenChat::RunRebuild(engine::Weak<ScreenChat> self, bool loadMoreChat) {
  ScreenChat* screen = self.Get();
  if (!screen) co_return false;
  screen->m_ListMesUI.clear();
  screen->m_FirstChatId = -1;
  if (screen->chatMode == ChatMode::Story) {
    if (StoryMode* story = screen->storyMode.Get()) {
      engine::Outcome<void> drawn = co_await story->RemoveTypingAndRefreshChat();
      if (drawn.Rejected()) co_return engine::Rejection{drawn.reason};
    }
    co_return true;
  }
  screen->m_IsBotTyping = false;
  GamePlayGroup* store = screen->GamePlay();
  if (!store) co_return false;
  const int64_t botId = screen->currentBotID;
  const uint64_t generation = ++screen->m_RebuildGeneration;
  // Paging back keeps the rows shown and reads only the older ones.
  engine::Promise<GamePlayGroup::PagePtr> reading =
      loadMoreChat ? store->GetOlderChatMessage(botId) : store->GetListChatMessage(botId, false);
  engine::Outcome<GamePlayGroup::PagePtr> loaded = co_await reading;
  if (!(screen = self.Get())) co_return false;
  if (!loaded.HasValue()) co_return engine::Rejection{loaded.reason.empty() ? "no page" : loaded.reason};
  ChatUI* list = screen->chatUI.Get();
  // A rebuild that a newer one (or another companion's showing) overtook draws nothing: the
  // newest decides what is shown.
  if (!list || botId != screen->currentBotID || generation != screen->m_RebuildGeneration) co_return false;

  // Where the view is, from the bottom of the content: after older rows came in at the top, the
  // same y shows the same messages.
  const engine::ui::RectTransform* content = screen->chatContent.Get();
  const float y = content ? content->AnchoredPosition().y : 0;

  list->ClearChatItems();
  screen->SetActive(screen->botThinkingObj.Get(), false);
  screen->ResizeChat();
  const GamePlayGroup::PagePtr& page = *loaded.value;
  for (const GamePlayGroup::RowPtr& row : page->data) {
    if (!row) continue;
    if (!row->isUser && (screen->IsWaitingReplyRow(*row) || screen->IsDelayChatResponse(botId, row->message)))
      continue;
    if (!row->isUser) {
      if (MessageUI* ui = list->AddChatMessage(row, ConvertContent(row->message))) ui->SetStatus(MsgStatus::None);
      // Her reply answers the messages before it; one still marked Sending never had its answer
      // (it waited in a queue when an earlier run ended) and stays pending.
      std::vector<engine::Weak<MessageUI>> unanswered;
      for (const auto& weak : screen->m_ListMesUI)
        if (MessageUI* pending = weak.Get()) {
          if (pending->chatMessageInfo && pending->chatMessageInfo->Status() == MsgStatus::Sending)
            unanswered.push_back(weak);
          else
            pending->SetStatus(MsgStatus::None);
        }
      screen->m_ListMesUI = std::move(unanswered);
      screen->m_FirstChatId = -1;
      for (const auto& weak : screen->m_ListMesUI)
        if (MessageUI* pending = weak.Get(); pending && screen->m_FirstChatId < 0)
          screen->m_FirstChatId = pending->chatMessageInfo->id;
      continue;
    }
    MessageUI* ui = list->AddChatMessage(row);
    if (!ui) continue;
    if (MessageStatus* badge = ui->messageStatus.Get()) {
      engine::Weak<ScreenChat> owner(screen);
      badge->onResend = [owner](int64_t chatId, const std::string& text) {
        if (ScreenChat* s = owner.Get()) s->OnClickResend(chatId, text);
      };
      badge->SetResend(row->id, row->message);
    }
    // A failed row, and a row this run sent or queued, shows its own stored status.
    if (row->Status() == MsgStatus::Error || screen->IsSendingRow(row->id)) continue;
    if (screen->m_ListMesUI.empty()) screen->m_FirstChatId = row->id;
    screen->m_ListMesUI.emplace_back(ui);
  }
  screen->CheckActiveReact(page->data.empty() ? nullptr : page->data.back());
  if (engine::ui::LayoutElement* spacer = screen->botChat.Get())
    spacer->SetMinHeight(screen->m_BottomChatSize + static_cast<float>(screen->m_KeyBoardRelativeHeight));
  if (loadMoreChat) {
    list->FinishReuse();
    if (engine::ui::RectTransform* moved = screen->chatContent.Get()) moved->SetAnchoredPosition({0, y});
  } else {
    list->SetScrollToBottom();
  }
  screen->SetCurrentStatusChat(botId, screen->m_DictStatus[botId]);
  co_return true;
}

void ScreenChat::CheckActiveReact(const std::shared_ptr<ChatMessageInfo>& /*lastChat*/) {
  ChatUI* list = chatUI.Get();
  ReactMessagePanel* bar = list ? list->reactMsg.Get() : nullptr;
  if (!bar) return;
  bar->Hide();
  // The bar sits right after her newest bubble (the list keeps it there); it is reachable again
  // whenever that bubble is the newest one.
  if (bar->curMessageUI) bar->SetActive(true);
}

void ScreenChat::SetCurrentStatusChat(int64_t botId, MsgStatus status, bool /*isNeedSave*/) {
  m_DictStatus[botId] = status;
  if (botId != currentBotID) return;
  std::vector<int64_t> ids;
  for (const auto& weak : m_ListMesUI)
    if (MessageUI* ui = weak.Get()) {
      ui->SetStatus(status);
      if (ui->chatMessageInfo) ids.push_back(ui->chatMessageInfo->id);
    }
  if (m_FirstChatId >= 0) {
    // One save waits for the end of the frame; a newer one replaces it.
    m_PendingSave = std::make_unique<PendingStatusSave>(PendingStatusSave{botId, std::move(ids), status});
    StopRoutine(m_SaveRoutine);
    if (gameObject()->ActiveInHierarchy())
      m_SaveRoutine = StartRoutine(IE_SaveStatusChat());
    else
      FlushStatusSave();  // a hidden screen runs no routine: save now
  }
  m_ListMesUI.clear();
  m_FirstChatId = -1;
}

engine::Routine ScreenChat::IE_SaveStatusChat() {
  co_await engine::EndOfFrame{};
  FlushStatusSave();
}

void ScreenChat::FlushStatusSave() {
  std::unique_ptr<PendingStatusSave> save = std::move(m_PendingSave);
  GamePlayGroup* store = GamePlay();
  if (!save || !store) return;
  // Exactly the rows whose badges changed: never the companion's replies after them.
  store->SaveStatusChat(save->botId, std::move(save->ids), save->status).Catch([](const std::string& reason) {
    engine::Log::Error("ScreenChat: message statuses not saved: " + reason);
  });
}

void ScreenChat::OnDisable() {
  // A hidden screen's routines stop: the save it was waiting to make is made now.
  StopRoutine(m_SaveRoutine);
  FlushStatusSave();
}

}  // namespace ZEV
