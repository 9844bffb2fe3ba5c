// The chat screen's conversation: sending a message, the one request per companion with the
// messages queued behind it, the reply's typing bubble and display delay, the hand-over of the
// reply, failures with resend, and the canned answer to a report.
#include <algorithm>
#include <utility>

#include "backend/NetworkGroup.h"
#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/ScreenChat.h"
#include "chat/StoryOption.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/Pool.h"
#include "core/ReactMessageConfig.h"
#include "core/UIGroup.h"
#include "data/ChatMessage.h"
#include "data/EconomyCurrency.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "engine/ui/UiSystem.h"
#include "home/PopupMoreEnergy.h"
#include "home/ScreenMainMenu.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/Chat.h"
#include "services/TrackingEvent/ClickResendMessage.h"

namespace ZEV {

namespace {

constexpr const char* TYPING_TEXT = "Typing...       ";
constexpr const char* TYPING_EFFECT = "<bounce>Typing...</bounce>";
constexpr float CHARS_PER_SECOND = 30;
constexpr float MIN_DELAY = 5;
constexpr float MAX_DELAY = 10;
// FailRequest compares a rejection's reason with this text character by character. Another wording
// from the backend would mark the messages as failed but open neither the energy popup nor the
// shop.
const std::string BALANCE_SHORT = "You do not have enough balance to do this action";

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty: it would match at each position and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Runs its action when it goes out of scope unless dismissed: the lane of a request settles on
// every way out of its answer, a rejected probe or a failed store included.
class SettleGuard {
public:
  explicit SettleGuard(std::function<void()> action) : m_Action(std::move(action)) {}
  // Not copyable, since a copy would run the action a second time.
  SettleGuard(const SettleGuard&) = delete;
  SettleGuard& operator=(const SettleGuard&) = delete;
  ~SettleGuard() {
    if (m_Action) m_Action();
  }
  void Dismiss() { m_Action = nullptr; }

private:
  std::function<void()> m_Action;
};

// Null when the config, its economy data or the chat cost entry is missing. Callers cope with
// that: OnSendChatEvent skips its balance test and RunRequest reports a spend of 0.
const EconomyCurrency* ChatPrice(const GameConfig* config, PlayerSecret::CurrencyType type) {
  if (!config || !config->economyDataConfig) return nullptr;
  const auto& entry = config->economyDataConfig->config.chatCostConfig;
  return entry ? entry->FindPrice(type) : nullptr;
}

}  // namespace

// 330 units give 11 seconds; with 3 already waited the delay is 8. For 90 units the 3 seconds are
// raised to 5, and a very long reply is held to 10. A slow answer therefore still gets at least
// MIN_DELAY of typing.
float ScreenChat::GetDelayResponse(size_t utf16Length, float elapsedSeconds) {
  // Whole seconds of reading, then the time already spent waiting for the answer comes off.
  const auto q = static_cast<float>(utf16Length / static_cast<size_t>(CHARS_PER_SECOND));
  return std::clamp(q - elapsedSeconds, MIN_DELAY, MAX_DELAY);
}

// Counts the waiting messages without the one already out. It uses find rather than the index
// operator, so asking about a companion does not create a lane for her.
size_t ScreenChat::CountQueuedChat(int64_t botId) const {
  auto lane = m_Lanes.find(botId);
  return lane == m_Lanes.end() ? 0 : lane->second.queue.size();
}

// --- the ports -----------------------------------------------------------------------------

engine::Promise<ChatResponse> ScreenChat::PostChat(const std::string& text, int64_t botId,
                                                   PlayerSecret::CurrencyType currency, bool isResend, int64_t rowId) {
  // A function set in ports takes the place of the real call here and in the helpers below.
  if (ports.chat) return ports.chat(text, botId, currency, isResend, rowId);
  NetworkGroup* network = Network<NetworkGroup>();
  // A missing backend comes back as a rejection, so RunRequest settles it the same way as a
  // refused message.
  if (!network) return engine::Promise<ChatResponse>::FromRejection("no backend");
  return network->Chat(text, botId, currency, isResend, rowId);
}

engine::Promise<bool> ScreenChat::Probe() {
  if (ports.probe) return ports.probe();
  NetworkGroup* network = Network<NetworkGroup>();
  return network ? network->CheckInternetAsync() : engine::Promise<bool>::FromValue(false);
}

bool ScreenChat::AskFullAdsWithTime(float timeCondition) {
  if (ports.showFullAdsWithTime) return ports.showFullAdsWithTime(timeCondition);
  ServicesController* hub = Services();
  return hub && hub->ShowFullAdsWithTime(timeCondition, nullptr, nullptr, "chat");
}

void ScreenChat::AskFullAds(std::function<void()> close) {
  if (ports.showFullAds) return ports.showFullAds(std::move(close));
  if (ServicesController* hub = Services()) return hub->ShowFullAds(ScreenPosition(), std::move(close));
  // With no hub there is no advert to wait for, and close runs at once: an SA option still goes
  // out.
  close();
}

// Unlike AskFullAds, nothing runs when the hub is missing: close stands for the earned reward, so
// an HS option is not sent without it.
void ScreenChat::AskRewardAds(std::function<void()> close) {
  if (ports.showRewardAds) return ports.showRewardAds(std::move(close));
  if (ServicesController* hub = Services()) hub->ShowRewardAds(std::move(close), nullptr, true, nullptr);
}

// --- sending ---------------------------------------------------------------------------------

void ScreenChat::OnSendChatEvent() {
  ChatUI* list = chatUI.Get();
  engine::ui::InputField* field = list ? list->inputField.Get() : nullptr;
  if (!field || IsBlank(field->GetText())) return;
  const ZEV::Game* game = Game();
  const EconomyCurrency* price = game ? ChatPrice(Config(), game->chatCostType()) : nullptr;
  // Without a price entry for the chat currency the device has nothing to test: the backend
  // decides.
  if (price && !price->isPlayerEnoughCurrency(true)) {
    field->DeactivateInputField();
    return;
  }
  m_IsShowSA = m_IsShowHS = false;
  if (engine::ui::LayoutElement* spacer = botChat.Get()) spacer->SetMinHeight(m_BottomChatSize);
  list->ForceUpdateLayoutChat();
  // The text to send stands in the input field here, as it does in RunResend, so the argument is
  // empty. SendOption is the caller that passes its text directly.
  list->SendInputChatMessage("", false);
}

void ScreenChat::OnChatMessage(const std::string& text, ChatUI::enumChatMessageType messageType,
                               MessageUI* /*messageUI*/, bool isResend) {
  // Bubbles on the left, such as the typing bubble, and messages outside the normal mode must not
  // start a request.
  if (chatMode != ChatMode::Normal || messageType != ChatUI::enumChatMessageType::MessageRight) return;
  // Read and zeroed in one step: the key that RunResend left belongs to this one message, and a
  // later message must not inherit it.
  const int64_t keyRowId = std::exchange(m_ResendKeyRow, 0);
  RunChatMessage(engine::Weak<ScreenChat>(this), currentBotID, text, isResend, keyRowId);
}

// Takes a player's message from the bubble to the request. The row is stored first because its id
// names the message in the lane, the status updates and the backend call. The text is held by
// value, since the coroutine can outlive the caller's string, and the screen is looked up again
// after a wait because it may be gone.
engine::Promise<void> ScreenChat::RunChatMessage(engine::Weak<ScreenChat> self, int64_t botId, std::string text,
                                                 bool isResend, int64_t keyRowId) {
  ScreenChat* screen = self.Get();
  GamePlayGroup* store = screen ? screen->GamePlay() : nullptr;
  if (!screen || !store) co_return;
  ChatUI* list = screen->chatUI.Get();
  auto row = std::make_shared<ChatMessageInfo>(ChatMessageInfo::GetNew(
      botId, ChatMessage(1, text, true, false, list ? list->reactIdStr : std::string(), MsgStatus::Sending)));
  engine::Outcome<void> stored = co_await store->AddChatContent(botId, row);
  if (!(screen = self.Get())) co_return;
  if (stored.Rejected() || row->id <= 0) {
    // Not stored, so not sent: the rebuild takes the bubble away again.
    engine::Log::Error("ScreenChat: the message could not be stored: " + stored.reason);
    screen->RefreshChatAndCheckAddTyping(botId, false);
    co_return;
  }
  screen->m_LaneRows.insert(row->id);
  screen->SetCurrentStatusChat(botId, MsgStatus::Sending, std::vector<int64_t>{row->id});
  // Placed after the store check, so a message that could not be stored does not count towards the
  // next advert.
  screen->CheckShowFullAdsChat();
  co_await screen->RefreshChatAndCheckAddTyping(botId, false);
  if (!(screen = self.Get())) co_return;
  screen->SendChat(text, isResend, row->id, keyRowId);
  screen->SetActive(screen->SA_Option.Get(), false);
  screen->SetActive(screen->HS_Option.Get(), false);
  screen->ResizeChat();
  EventController::RaiseEvent(EventList::GamePlay::SEND_CHAT);
}

void ScreenChat::SendChat(const std::string& text, bool isResend, int64_t rowId, int64_t keyRowId) {
  const int64_t botId = currentBotID;
  ZEV::Game* game = Game();
  if (!game) return;
  // An ordinary message in row 57 goes out with key 57. A resend that replaced row 41 and now
  // lives in row 57 goes out with key 41, while its status still follows row 57.
  QueuedChat message{rowId, keyRowId > 0 ? keyRowId : rowId, text, isResend};
  // Adds an open entry for a companion met for the first time and leaves an existing block as it
  // is.
  auto [block, added] = game->dictBlockSendChatServer.try_emplace(botId, false);
  if (block->second) {
    // Her request is out: this one waits its turn and shows Sending meanwhile.
    m_Lanes[botId].queue.push_back(std::move(message));
    RefreshChatAndCheckAddTyping(botId, false);
    return;
  }
  StartRequest(botId, std::move(message));
}

// Takes the lane for one message. Callers make sure that no other request is out for this
// companion: SendChat tests the block and ReleaseLane lifts it first. The count raised here is
// lowered again by FailRequest or ReleaseLane.
void ScreenChat::StartRequest(int64_t botId, QueuedChat message) {
  ZEV::Game* game = Game();
  if (!game) return;
  m_DictBotReplyID[botId] += 1;
  game->dictBlockSendChatServer[botId] = true;
  // Set before RunRequest starts, because a request that fails at once has to find its own row
  // here to mark it.
  m_Lanes[botId].current = message;
  RunRequest(engine::Weak<ScreenChat>(this), botId, std::move(message));
}

// One request from the post to the delayed hand-over. A failure leaves through the guard into
// FailRequest. A success marks the message Sent, stores the reply, shows the typing bubble and
// passes the reply to AddChatResponse once the delay is over.
engine::Promise<void> ScreenChat::RunRequest(engine::Weak<ScreenChat> self, int64_t botId, QueuedChat message) {
  ScreenChat* screen = self.Get();
  ZEV::Game* game = screen ? screen->Game() : nullptr;
  if (!screen || !game) co_return;
  // Taken before the post, so the time the player spent waiting for the backend can be subtracted
  // from the reading delay.
  const double timeStart = engine::Time::time();
  const PlayerSecret::CurrencyType currency = game->chatCostType();
  engine::Promise<ChatResponse> request =
      screen->PostChat(message.text, botId, currency, message.isResend, message.keyRowId);
  engine::Outcome<ChatResponse> answer = co_await request;
  if (!(screen = self.Get()) || !(game = screen->Game())) co_return;

  // Whatever happens below, the companion is not left blocked: only a reply handed to its delay
  // keeps the block, and that hand-over lifts it.
  std::string failure;
  // The reason is captured by reference, so FailRequest sees what is written to it later. It has
  // to be declared before the guard: locals are destroyed in reverse order, and the string must
  // still exist when the guard runs.
  SettleGuard settle([self, botId, &failure] {
    if (ScreenChat* s = self.Get()) s->FailRequest(botId, failure);
  });
  if (answer.Rejected()) {
    failure = answer.reason.empty() ? std::string("rejected") : answer.reason;
    engine::Log::Warning("Chat Error from Server");
    co_return;
  }
  if (!answer.HasValue() || !answer.value->data) {
    engine::Log::Error("aaa");
    // The reason stays empty on this path, so the messages are marked as failed with no popup or
    // shop. That happens after the probe has answered; until then they keep showing Sending.
    co_await screen->Probe();
    co_return;
  }
  ChatResponse res = std::move(*answer.value);
  ChatData& data = *res.data;
  // The companion the request was made for wins over the id in the answer: RunAddChatResponse
  // finds the lane by this field, and another id would leave the right lane blocked.
  if (data.botId != botId) data.botId = botId;

  // The message was delivered: its row shows Sent, and she types while her reply waits.
  screen->SetCurrentStatusChat(botId, MsgStatus::Sent, std::vector<int64_t>{message.rowId});

  const EconomyCurrency* price = ChatPrice(screen->Config(), game->chatCostType());
  if (ServicesController* hub = screen->Services()) {
    TrackingEvent::Chat event;
    event.type_chat = EconomyCurrency::currencyTracking(game->chatCostType());
    event.spend = price ? static_cast<int32_t>(price->value) : 0;
    hub->PushEvent(event);
  }
  if (game->chatCostType() == PlayerSecret::CurrencyType::gold)
    if (PlayerSecret* player = screen->PlayerData()) player->isChatGoldBefore = true;
  EventController::RaiseEvent(EventList::GamePlay::UPDATE_CURRENCY);
  EventController::RaiseEvent(EventList::SAVE_DATA);

  const auto elapsed = static_cast<float>(engine::Time::time() - timeStart);
  // Measured before the name is put in, so a "{girl_name}" placeholder counts as its own 11 units
  // whatever the name's length.
  const float delay = GetDelayResponse(ChatUI::Utf16Length(data.responseMessage), elapsed);
  const PlayerSecret* player = screen->PlayerData();
  const auto gf = player ? player->GetGirlFriend(botId) : nullptr;
  // Without a player record or a matching companion the placeholder is replaced by nothing, so it
  // does not reach the screen.
  data.responseMessage = ReplaceAll(data.responseMessage, "{girl_name}", gf ? gf->firstName : std::string());
  data.convertedMessage = ConvertContent(data.responseMessage);
  // Stored before the delay, so the reply is already in the chat's data if the player leaves
  // meanwhile. Until the hand-over its row is listed in m_WaitingReplies.
  screen->StoreArrivedReply(botId, data);
  screen->listDelayChatResponse.push_back(res);
  // Dismissed after the reply is stored and listed, so an exception in the steps above would still
  // end in FailRequest. From here on ReleaseLane is what lifts the block.
  settle.Dismiss();

  if (screen->IsShow() && botId == screen->currentBotID && screen->chatMode == ChatMode::Normal)
    screen->AddChatTyping(true);
  screen->RefreshChatAndCheckAddTyping(botId, false);

  engine::Tweens::DelayedCall(
      delay,
      [self, res]() mutable {
        // The screen may have gone during the delay. In that case the reply is not shown, and the
        // row stored on arrival is what remains.
        ScreenChat* s = self.Get();
        if (!s) return;
        auto& waiting = s->listDelayChatResponse;
        // Found again by companion and reply id rather than by a kept position, since other
        // replies may have joined or left the list during the delay.
        auto it = std::find_if(waiting.begin(), waiting.end(), [&](const ChatResponse& r) {
          return r.data && res.data && r.data->botId == res.data->botId && r.data->id == res.data->id;
        });
        if (it != waiting.end()) waiting.erase(it);
        s->AddChatResponse(std::move(res));
      },
      true);
  EventController::RaiseEvent(EventList::SAVE_DATA);
  screen->ShowChatCost();
}

// The converted text decides whether there is something to show, but the row keeps
// responseMessage, option lines included. A blank reply gets no row and no waiting entry.
void ScreenChat::StoreArrivedReply(int64_t botId, const ChatData& data) {
  GamePlayGroup* store = GamePlay();
  if (!store || IsBlank(data.convertedMessage)) return;
  auto row = std::make_shared<ChatMessageInfo>(
      ChatMessageInfo::GetNew(botId, ChatMessage(0, data.responseMessage, false, false, "", MsgStatus::None)));
  // Listed before the store is called, so a rebuild that meets the new row can already recognise
  // it. The row object is shared, and its id becomes positive once the store has succeeded.
  m_WaitingReplies.push_back({botId, data.id, row});
  // A failure is just logged here. The row's id then stays at 0 or below, which RunAddChatResponse
  // takes as the sign to store the reply again.
  store->AddChatContent(botId, data.id, row).Catch([](const std::string& reason) {
    engine::Log::Error("ScreenChat: the reply could not be stored on arrival: " + reason);
  });
}

// Matches the same object or the same positive id, as a loaded page may hold another object for
// the row. Ids of 0 are not compared, otherwise unsaved rows would all look alike.
bool ScreenChat::IsWaitingReplyRow(const ChatMessageInfo& row) const {
  for (const WaitingReply& waiting : m_WaitingReplies)
    if (waiting.row.get() == &row || (row.id > 0 && waiting.row->id == row.id)) return true;
  return false;
}

// Fails the whole lane: with message 12 out and 13 and 14 queued, all three are marked Error and
// nothing further is sent. The player can then resend them one by one.
void ScreenChat::FailRequest(int64_t botId, const std::string& err) {
  auto& outstanding = m_DictBotReplyID[botId];
  // The test keeps the count from going negative when nothing is outstanding.
  if (outstanding > 0) --outstanding;
  SendLane& lane = m_Lanes[botId];
  // The row ids are gathered before the lane is emptied, since the status update at the end needs
  // them.
  std::vector<int64_t> failed;
  if (lane.current) failed.push_back(lane.current->rowId);
  for (const QueuedChat& queued : lane.queue) failed.push_back(queued.rowId);
  lane.current.reset();
  lane.queue.clear();
  if (ZEV::Game* game = Game()) game->dictBlockSendChatServer[botId] = false;
  if (err == BALANCE_SHORT) {
    ZEV::Game* game = Game();
    if (game && game->chatCostType() == PlayerSecret::CurrencyType::energy) {
      if (auto* popups = Pool::Get<GroupPopup>()) popups->ShowPopup(popups->PopupMoreEnergy());
    } else {
      EventController::RaiseEvent(EventList::GamePlay::SHOP_SCREEN);
    }
  }
  SetCurrentStatusChat(botId, MsgStatus::Error, failed);
}

// Ends the current request and, when asked, starts the next one. With 12 out and 13 and 14 queued,
// 13 goes out and 14 keeps waiting. The block is lifted first and StartRequest takes it again, so
// the companion has one request at a time.
void ScreenChat::ReleaseLane(int64_t botId, bool sendNext) {
  auto& outstanding = m_DictBotReplyID[botId];
  if (outstanding > 0) --outstanding;
  if (ZEV::Game* game = Game()) game->dictBlockSendChatServer[botId] = false;
  SendLane& lane = m_Lanes[botId];
  lane.current.reset();
  if (!sendNext || lane.queue.empty()) return;
  // Moved out before pop_front, which destroys the element at the front.
  QueuedChat next = std::move(lane.queue.front());
  lane.queue.pop_front();
  StartRequest(botId, std::move(next));
}

// --- the reply handed over -------------------------------------------------------------------

void ScreenChat::AddChatResponse(ChatResponse res) { RunAddChatResponse(engine::Weak<ScreenChat>(this), std::move(res)); }

// Runs when a reply's delay is over, and directly for a canned spam line. It settles the lane
// first, then makes sure the reply is stored, and touches the option boxes just when the player is
// looking at this chat.
engine::Promise<void> ScreenChat::RunAddChatResponse(engine::Weak<ScreenChat> self, ChatResponse res) {
  ScreenChat* screen = self.Get();
  if (!screen || !res.data) co_return;
  const ChatData data = *res.data;
  const int64_t botId = data.botId;
  GamePlayGroup* store = screen->GamePlay();

  // Her reply is shown: the message it answers loses its badge, the reply row is no longer
  // hidden, and her next queued message goes out.
  std::shared_ptr<ChatMessageInfo> replyRow;
  auto waiting = std::find_if(screen->m_WaitingReplies.begin(), screen->m_WaitingReplies.end(),
                              [&](const WaitingReply& w) { return w.botId == botId && w.chatId == data.id; });
  if (waiting != screen->m_WaitingReplies.end()) {
    // The shared pointer is taken before the entry is erased, because the row's id decides below
    // whether the reply has to be stored again. A spam line has no entry and leaves it null.
    replyRow = waiting->row;
    screen->m_WaitingReplies.erase(waiting);
  }
  const SendLane& lane = screen->m_Lanes[botId];
  // Has to come before ReleaseLane, which clears the current message and may put the next queued
  // one in its place.
  if (lane.current) screen->SetCurrentStatusChat(botId, MsgStatus::None, std::vector<int64_t>{lane.current->rowId});
  screen->ReleaseLane(botId, true);

  ScreenMainMenu* profile = screen->UI() ? screen->UI()->ScreenMainMenu() : nullptr;
  if (!screen->IsShow() && profile) profile->HasMessage(botId, 1);
  // All of these must hold before the reply counts as read: the profile and the chat both on this
  // companion, the screen showing, and the normal mode.
  const bool onScreen = profile && profile->CurrentBotID() == botId && screen->currentBotID == botId &&
                        screen->IsShow() && screen->chatMode == ChatMode::Normal;

  std::string message;
  std::optional<std::vector<ChatStoryOption>> options;
  ProcessContent(data.responseMessage, message, options, true);
  // A reply whose store on arrival failed is stored now (the backend id keeps it to one row).
  if (store && !IsBlank(message) && (!replyRow || replyRow->id <= 0)) {
    auto row = std::make_shared<ChatMessageInfo>(ChatMessageInfo::GetNew(
        botId, ChatMessage(0, data.responseMessage, onScreen, false, "", MsgStatus::None)));
    engine::Outcome<void> stored = co_await store->AddChatContent(botId, data.id, row);
    if (!(screen = self.Get())) co_return;
    if (stored.Rejected()) engine::Log::Error("ScreenChat: the reply could not be stored: " + stored.reason);
  } else if (store && onScreen && replyRow) {
    // The row was stored as unread on arrival, before it could be seen, so it is marked as read
    // now that it is on screen.
    store->SetOldChatReaded(botId);
  }

  if (!onScreen) {
    co_await screen->RefreshChatAndCheckAddTyping(botId, false);
    co_return;
  }
  // Both boxes are hidden before SetOptions shows the ones this reply brings; otherwise a box of
  // an earlier reply could stay up.
  screen->SetActive(screen->SA_Option.Get(), false);
  screen->SetActive(screen->HS_Option.Get(), false);
  if (engine::ui::InputField* field = screen->inputSuggest.Get()) screen->SetActive(field->GetNode(), true);
  const PlayerSecret* player = screen->PlayerData();
  const auto gf = player ? player->GetGirlFriend(botId) : nullptr;
  screen->SetOptions(botId, options, gf ? gf->firstName : std::string());
  co_await screen->RefreshChatAndCheckAddTyping(botId, false);
  if (!(screen = self.Get())) co_return;
  if (ZEV::Game* game = screen->Game()) game->CheckECPM();
}

// --- the typing bubble -----------------------------------------------------------------------

engine::Promise<void> ScreenChat::AddChatTyping(bool isCheckDuplicate) {
  return RunAddChatTyping(engine::Weak<ScreenChat>(this), isCheckDuplicate);
}

engine::Promise<void> ScreenChat::RunAddChatTyping(engine::Weak<ScreenChat> self, bool isCheckDuplicate) {
  ScreenChat* screen = self.Get();
  if (!screen) co_return;
  if (engine::ui::InputField* field = screen->inputSuggest.Get()) screen->SetActive(field->GetNode(), true);
  // With the check on, a bubble already showing is removed through a rebuild first, so there are
  // never two. The wait for it is why the screen is looked up again.
  if (screen->m_IsBotTyping && isCheckDuplicate) {
    engine::Log::Error("ReLoad chat 2");
    co_await screen->RemoveTypingAndRefreshChat(false);
    if (!(screen = self.Get())) co_return;
  }
  screen->PutTyping();
}

void ScreenChat::PutTyping() {
  ChatUI* list = chatUI.Get();
  if (!list) return;
  m_IsBotTyping = true;
  MessageUI* bubble = list->AddChatMessage(TYPING_TEXT, ChatUI::enumChatMessageType::MessageLeft);
  list->SetScrollToBottom();
  // Marks the item just added, which is the last one, so the list can tell the bubble from a real
  // message.
  if (ChatItem* last = list->GetLastChatItem()) last->isTyping = true;
  engine::ui::Text* label = bubble ? bubble->txt.Get() : nullptr;
  if (!label) return;
  label->SetFontStyle(engine::media::FontStyle::Italic);
  auto* effect = label->GetNode()->GetComponent<engine::ui::TextEffect>();
  // Added when the label has none yet; a label that already carries the effect keeps it and just
  // restarts.
  if (!effect) effect = label->GetNode()->AddComponent<engine::ui::TextEffect>();
  effect->SetText(TYPING_EFFECT);
  effect->RestartEffectTime();
  effect->Refresh();
}

// --- statuses of named rows, resend and report -----------------------------------------------

void ScreenChat::SetCurrentStatusChat(int64_t botId, MsgStatus status, const std::vector<int64_t>& rowIds) {
  // Ids of 0 or below belong to rows that were not stored and are dropped, so an unsaved bubble
  // does not match by accident.
  std::vector<int64_t> ids;
  for (int64_t id : rowIds)
    if (id > 0) ids.push_back(id);
  if (ids.empty()) return;
  if (botId == currentBotID)
    if (ChatUI* list = chatUI.Get())
      for (const ChatItem& item : list->GetChatItems())
        if (MessageUI* bubble = item.messageUI.Get(); bubble && bubble->chatMessageInfo)
          if (std::find(ids.begin(), ids.end(), bubble->chatMessageInfo->id) != ids.end()) bubble->SetStatus(status);
  // The store is updated for any companion, the bubbles above just for the one on screen. This
  // step has to come last, because it moves the ids away.
  if (GamePlayGroup* store = GamePlay())
    store->SaveStatusChat(botId, std::move(ids), status).Catch([](const std::string& reason) {
      engine::Log::Error("ScreenChat: message statuses not saved: " + reason);
    });
}

void ScreenChat::OnClickResend(int64_t chatId, const std::string& content) {
  RunResend(engine::Weak<ScreenChat>(this), currentBotID, chatId, content);
}

// A resend is a new message: the failed row is deleted, its text goes back into the input field
// and is sent the usual way, which gives it a new row. Deleting comes first, and a failed delete
// stops here, so the message does not appear twice.
engine::Promise<void> ScreenChat::RunResend(engine::Weak<ScreenChat> self, int64_t botId, int64_t chatId,
                                            std::string content) {
  ScreenChat* screen = self.Get();
  GamePlayGroup* store = screen ? screen->GamePlay() : nullptr;
  if (!screen || !store) co_return;
  engine::Outcome<void> deleted = co_await store->DeleteChat(botId, chatId);
  if (!(screen = self.Get())) co_return;
  if (deleted.Rejected()) {
    engine::Log::Error("ScreenChat: the failed message could not be removed: " + deleted.reason);
    co_return;
  }
  screen->m_LaneRows.erase(chatId);
  ChatUI* list = screen->chatUI.Get();
  engine::ui::InputField* field = list ? list->inputField.Get() : nullptr;
  // If the player changed companion while the row was being deleted, the text must not be put into
  // the other chat.
  if (!list || !field || botId != screen->currentBotID) co_return;
  field->SetText(content);
  screen->m_IsShowSA = screen->m_IsShowHS = false;
  if (engine::ui::LayoutElement* spacer = screen->botChat.Get()) spacer->SetMinHeight(screen->m_BottomChatSize);
  list->ForceUpdateLayoutChat();
  // The resend names the message as its first send did, so a backend that already charged it
  // answers without charging again.
  screen->m_ResendKeyRow = chatId;
  list->SendInputChatMessage("", true);
  // OnChatMessage normally has used the key by now. Clearing it covers the case where the list
  // sent nothing, so the old key does not stick to the next message.
  screen->m_ResendKeyRow = 0;
  if (ServicesController* hub = screen->Services()) {
    TrackingEvent::ClickResendMessage event;
    hub->PushEvent(event);
  }
  co_await screen->RefreshChatAndCheckAddTyping(botId, false);
}

engine::Promise<void> ScreenChat::ResponeReport(int32_t id) {
  const GameConfig* config = Config();
  const std::optional<std::string> text =
      config && config->reactMessageConfig ? config->reactMessageConfig->GetReportRes(id) : std::nullopt;
  // A reason without a configured answer shows nothing, and the caller gets an empty promise
  // instead of a rejection.
  if (!text) {
    engine::Log::Error("ScreenChat: report reason " + std::to_string(id) + " has no answer");
    return engine::Promise<void>::Empty();
  }
  auto row = std::make_shared<ChatMessageInfo>(
      ChatMessageInfo::GetNew(currentBotID, ChatMessage(0, *text, true, true, "", MsgStatus::None)));
  // The same row object is shown and then stored, so the id the store gives it also reaches the
  // bubble's data.
  if (ChatUI* list = chatUI.Get()) list->AddChatMessage(row);
  CheckActiveReact(row);
  GamePlayGroup* store = GamePlay();
  if (!store) return engine::Promise<void>::Empty();
  engine::Promise<void> stored = store->AddChatContent(currentBotID, row);
  stored.Catch([](const std::string& reason) {
    engine::Log::Error("ScreenChat: the report answer could not be stored: " + reason);
  });
  return stored;
}

}  // namespace ZEV
