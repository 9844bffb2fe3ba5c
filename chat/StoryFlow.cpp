/*
 * Plays a story chat turn by turn, with the view and the services behind interfaces. Show starts
 * an opening, which leads to the introduction, a repeated request or the stored options; Chat asks
 * for a reply, OnReply judges it and offers its options, and a tapped option returns through Send
 * to Chat. The coroutines hold a weak pointer, so the object has to be owned by a shared_ptr, and
 * after a wait they test m_chatId or a cancellation token before going on. Options are kept in the
 * player's record and messages in the store, so a story can be taken up again later.
 */
#include "chat/StoryFlow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "backend/ChatData.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"

namespace ZEV {

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

// Returns a view into the argument, valid only as long as the text behind it.
std::string_view Trim(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t\r\n\v\f");
  if (begin == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t\r\n\v\f");
  return text.substr(begin, end - begin + 1);
}

}  // namespace

// The player is passed as a function and asked for on each use, so a record that is replaced later
// is picked up.
StoryFlow::StoryFlow(IStoryView& view, IStoryServices& services, std::function<PlayerSecret*()> player)
    : m_View(view), m_Services(services), m_Player(std::move(player)) {}

StoryFlow::~StoryFlow() = default;

PlayerSecret& StoryFlow::Player() const {
  PlayerSecret* player = m_Player ? m_Player() : nullptr;
  if (player) return *player;
  // Without a record the story plays on a blank one rather than on nothing.
  if (!m_Blank) m_Blank = std::make_unique<PlayerSecret>();
  return *m_Blank;
}

std::shared_ptr<GirlFriend> StoryFlow::CurrentGF() const { return Player().curGF; }

std::string StoryFlow::FirstName() const {
  const auto gf = CurrentGF();
  return gf ? gf->firstName : std::string();
}

// --- opening and leaving ---------------------------------------------------------------------

void StoryFlow::Show() {
  // A new number for each opening. Work begun under an earlier one compares its own number after a
  // wait and stops.
  ++m_chatId;
  m_View.ShowTapTarget(false);
  m_isSpamChecking = false;
  // The delayed reset of an earlier tap is dropped as well; left running, it could release the tap
  // lock too early in this opening.
  m_Services.KillDelayedCall(spamCheckId);
  // A showing over a showing must not leave the first one's introduction running.
  m_CancelTokenSource.Cancel();
  m_CancelTokenSource = engine::CancellationToken::Create();
  m_IsTyping = m_IsTypingShown = false;
  const auto gf = CurrentGF();
  m_CurrentBotID = gf ? gf->id : 0;
  Player().dictNotiStory[m_CurrentBotID] = false;
  m_Services.SaveData();
  m_View.RefreshStoryBadge();
  ShowChatAsync();
}

// Stops the waits and the request, but leaves m_chatId as it is: a reply that still arrives is
// taken by OnReply, and EnableNoti then raises the badge if the view is off screen.
void StoryFlow::Hide() {
  if (!m_CancelTokenSource.IsCancellationRequested()) m_CancelTokenSource.Cancel();
  m_promisesCancelTokenSource.Cancel();
  m_IsTyping = false;
}

engine::Promise<void> StoryFlow::ShowChatAsync() { return RunShowChatAsync(weak_from_this(), m_chatId); }

engine::Promise<void> StoryFlow::RunShowChatAsync(Weak weak, int opening) {
  auto self = weak.lock();
  if (!self) co_return;
  const int64_t botId = self->m_CurrentBotID;
  engine::Outcome<GamePlayGroup::PagePtr> loaded = co_await self->m_Services.GetListChatMessage(botId);
  self = weak.lock();
  if (!self || opening != self->m_chatId) co_return;
  if (!loaded.HasValue() || !*loaded.value) {
    engine::Log::Error("Story Mode: the chat could not be loaded: " + loaded.reason);
    co_return;
  }
  const GamePlayGroup::PagePtr page = *loaded.value;
  const auto entry = self->Player().dictChatOption.find(botId);
  const bool hasOptions = entry != self->Player().dictChatOption.end() && !entry->second.empty();
  // A started story whose messages are gone can go on from its stored options; without any it
  // starts again.
  if (self->IsNeedShowIntroduce() || (page->data.empty() && !hasOptions)) {
    self->ShowIntroduce();
  } else if (entry != self->Player().dictChatOption.end()) {
    // An entry with an empty option list means that the last reply left the player nothing to tap,
    // so its row is taken out of view and the turn is asked again.
    bool reRequest = false;
    // Read before the pop below, so it is the last stored row even when that row is then taken out
    // of view.
    GamePlayGroup::RowPtr last = page->data.empty() ? nullptr : page->data.back();
    if (entry->second.empty()) {
      if (!page->data.empty()) page->data.pop_back();  // out of view only; it stays stored
      reRequest = true;
    }
    // Drawn first, so the turn's typing bubble follows the history instead of being wiped by it.
    self->RemoveTypingAndRefreshChat();
    // A last row from the player means that his choice has no stored reply yet, for example
    // because he left while waiting. The turn is then repeated with the last option's id.
    if ((last && last->isUser) || reRequest)
      self->Chat(self->currentStoryGF->lastOptionId, botId, self->currentStoryGF->introduce, 0);
    else
      self->SetOptions(botId);
  } else {
    self->RemoveTypingAndRefreshChat();
  }
  self->m_View.ResizeChat();
  self->m_View.ScrollToBottom();
}

// --- the introduction ------------------------------------------------------------------------

engine::Promise<void> StoryFlow::ShowIntroduce() { return RunShowIntroduce(weak_from_this(), m_chatId); }

engine::Promise<void> StoryFlow::RunShowIntroduce(Weak weak, int opening) {
  auto self = weak.lock();
  if (!self) co_return;
  const int64_t botId = self->m_CurrentBotID;
  engine::Log::Info("Story Mode : ShowIntroduce " +
                    std::to_string(self->currentStoryGF ? self->currentStoryGF->lastOptionId : -1));
  self->m_View.ClearList();
  self->m_IsTypingShown = false;
  self->m_View.ShowStatus("");
  engine::Outcome<void> cleared = co_await self->m_Services.ClearChatContent(botId);
  self = weak.lock();
  // Both tests are needed: Show changes the opening number, while Hide just cancels the token.
  if (!self || opening != self->m_chatId || self->m_CancelTokenSource.IsCancellationRequested()) co_return;
  if (cleared.Rejected()) engine::Log::Error("Story Mode: the chat could not be cleared: " + cleared.reason);
  // A copy for this run. Show later puts a new token into the member, and reading that one would
  // hide the cancellation of this opening.
  const engine::CancellationToken token = self->m_CancelTokenSource;
  self->m_View.ShowStatus(TEXT_PREPARING);
  self->m_View.ShowTapTarget(true);
  self->m_View.ResizeChat();
  self->AddTyping();
  self->m_View.ScrollToBottom();

  engine::Outcome<bool> waited = co_await self->m_Services.Wait(WAIT_SECONDS, token);
  self = weak.lock();
  if (!self || !waited.HasValue() || !*waited.value || token.IsCancellationRequested()) co_return;
  self->m_View.ResizeChat();
  // The rebuild is still loading when the introduction is added below, so AddChatMessage stores
  // the text and has it drawn by a further rebuild.
  self->RemoveTypingAndRefreshChat();
  const std::string text = self->currentStoryGF ? self->currentStoryGF->IntroduceWithName(self->FirstName()) : "";
  self->AddChatMessage(text, false, true, true);

  self->m_View.ShowStatus(TEXT_TAP);
  engine::Outcome<bool> tapped = co_await self->m_View.WaitTap(token);
  self = weak.lock();
  if (!self || !tapped.HasValue() || !*tapped.value || token.IsCancellationRequested()) co_return;
  self->m_View.ShowTapTarget(false);
  // The first turn has no tapped option behind it, so it goes out with -1 and sends the
  // introduction itself as the content.
  self->Chat(-1, botId, text, 0);
}

// --- a turn ----------------------------------------------------------------------------------

engine::Promise<void> StoryFlow::Chat(int optionId, int64_t botId, std::string content, int count) {
  return RunChat(weak_from_this(), optionId, botId, std::move(content), count);
}

// One turn: a pause, the request, then OnReply or a retry by tap. The count is the number of
// unusable replies this turn has already had.
engine::Promise<void> StoryFlow::RunChat(Weak weak, int optionId, int64_t botId, std::string content, int count) {
  auto self = weak.lock();
  if (!self) co_return;
  // A turn for a companion who is not on screen must not put a typing bubble into the chat that
  // is.
  if (botId == self->m_CurrentBotID) {
    self->AddTyping();
    self->m_View.ShowStatus(TEXT_WAITING);
    self->m_View.ResizeChat();
  }
  const engine::CancellationToken waits = self->m_CancelTokenSource;
  engine::Outcome<bool> waited = co_await self->m_Services.Wait(WAIT_SECONDS, waits);
  self = weak.lock();
  if (!self || !waited.HasValue() || !*waited.value || waits.IsCancellationRequested()) co_return;

  // Cancels the request before it, so at most one is current. The local copy tells this coroutine
  // later whether it was itself the one cancelled.
  self->m_promisesCancelTokenSource.Cancel();
  self->m_promisesCancelTokenSource = engine::CancellationToken::Create();
  const engine::CancellationToken request = self->m_promisesCancelTokenSource;
  const int opening = self->m_chatId;
  const int32_t storyId = self->currentStoryGF ? self->currentStoryGF->id : 0;
  engine::Outcome<ChatResponse> answer =
      co_await self->m_Services.ChatStory(botId, storyId, optionId, content, request);
  self = weak.lock();
  if (!self) co_return;
  if (answer.HasValue() && answer.value->data) {
    // The companion may have been opened afresh meanwhile, and that opening makes its own request.
    // The late reply is dropped whole: neither its text nor its options are kept.
    if (opening != self->m_chatId) {
      engine::Log::Info("not same chat, return");
      co_return;
    }
    self->OnReply(optionId, std::move(content), count, *answer.value->data);
    co_return;
  }
  // Cancelled by Hide or by a newer request: whoever cancelled goes on.
  if (request.IsCancellationRequested() || answer.Cancelled() || opening != self->m_chatId) co_return;
  engine::Log::Warning("Story Mode: the turn failed" + (answer.reason.empty() ? "" : ": " + answer.reason));
  if (botId != self->m_CurrentBotID) co_return;
  // Takes the typing bubble away, so the player sees the chat as stored with the prompt to tap.
  self->RemoveTypingAndRefreshChat();
  RunRetryAfterTap(weak, optionId, botId, std::move(content));
}

engine::Promise<void> StoryFlow::RunRetryAfterTap(Weak weak, int optionId, int64_t botId, std::string content) {
  auto self = weak.lock();
  if (!self) co_return;
  const engine::CancellationToken token = self->m_CancelTokenSource;
  self->m_View.ShowStatus(TEXT_TAP);
  self->m_View.ShowTapTarget(true);
  self->m_View.ResizeChat();
  engine::Outcome<bool> tapped = co_await self->m_View.WaitTap(token);
  self = weak.lock();
  if (!self || !tapped.HasValue() || !*tapped.value || token.IsCancellationRequested()) co_return;
  self->m_View.ShowTapTarget(false);
  // Starts again at 0, because a failed request is not an unusable reply and does not use up a
  // try.
  self->Chat(optionId, botId, std::move(content), 0);
}

void StoryFlow::OnReply(int optionId, std::string content, int count, const ChatData& data) {
  const int64_t b = data.botId;
  // Replies with a count from 0 to LAST_TRY - 1 are judged below. At LAST_TRY the story is closed
  // with a fixed ending, which keeps the repeated requests from going on without end.
  if (count >= LAST_TRY) {
    if (b == m_CurrentBotID) {
      RemoveTypingAndRefreshChat();
      AddChatMessage(ChatData::GetContentWithName(TEXT_ENDING, FirstName()), false, true, true);
    }
    ChatStoryOption alternative;
    alternative.id = 0;
    alternative.type = "ER";
    alternative.content = TEXT_ALTERNATIVE;
    // The single ER option replaces the list. Tapping it leads through a rewarded advert to
    // NewStory.
    Player().dictChatOption[b] = {alternative};
    m_Services.SaveData();
    SetOptions(b);
    EnableNoti(b);
    return;
  }
  const auto valid = std::count_if(data.responseOptions.begin(), data.responseOptions.end(),
                                   [](const ChatStoryOption& o) { return !o.IsOptionError(); });
  // A reply needs text and at least one option that is not an error; otherwise the player would be
  // stuck, so the same turn is asked again with the count raised.
  if (valid == 0 || IsBlank(data.responseMessage)) {
    Chat(optionId, b, std::move(content), count + 1);
    return;
  }
  // Saved before anything is drawn: SetOptions reads from the record, and for a companion not on
  // screen the options wait there until she is opened.
  Player().dictChatOption[b] = data.responseOptions;
  m_Services.SaveData();
  SetOptions(b);
  if (b == m_CurrentBotID) {
    RemoveTypingAndRefreshChat();
    AddChatMessage(ChatData::GetContentWithName(GetContentBot(data.responseMessage), FirstName()), false, true, true);
  }
  EnableNoti(b);
}

// --- options ---------------------------------------------------------------------------------

void StoryFlow::SetOptions(int64_t botId) {
  if (botId != m_CurrentBotID) return;
  m_View.ShowOptionColumn(true);
  // A reference into the record, so the type filled in below is saved with it. A companion without
  // an entry gets an empty list.
  std::vector<ChatStoryOption>& options = Player().dictChatOption[botId];
  const int buttons = m_View.OptionButtonCount();
  // With 4 options and 3 buttons the fourth is not shown; with 2 options the third button is set
  // to null. An error option empties its own button and the others keep their places.
  const int n = std::min(static_cast<int>(options.size()), buttons);
  bool changed = false;
  const std::string name = FirstName();
  for (int i = 0; i < buttons; ++i) {
    if (i >= n || options[static_cast<size_t>(i)].IsOptionError()) {
      m_View.SetOptionButton(i, nullptr, name);
      continue;
    }
    ChatStoryOption& option = options[static_cast<size_t>(i)];
    if (IsBlank(option.type)) {
      option.type = "NS";
      changed = true;
    }
    m_View.SetOptionButton(i, &option, name);
  }
  if (changed) m_Services.SaveData();
  m_View.ResizeChat();
}

void StoryFlow::OnOptionTapped(const ChatStoryOption& option) {
  // A second tap within SPAM_CHECK_SECONDS is ignored, so one quick double tap does not send two
  // turns or open two adverts.
  if (m_isSpamChecking) return;
  m_isSpamChecking = true;
  Weak weak = weak_from_this();
  m_Services.DelayedCall(spamCheckId, SPAM_CHECK_SECONDS, [weak] {
    if (auto self = weak.lock()) self->m_isSpamChecking = false;
  });
  m_View.ShowOptionColumn(false);
  const std::string position = m_View.ScreenPosition();
  // Passed to the adverts as the way back: the column is already hidden, and without this the
  // player would have no options left when an advert ends without its reward.
  auto columnBack = [weak] {
    if (auto self = weak.lock()) self->m_View.ShowOptionColumn(true);
  };
  const std::string& type = option.type;
  if (type == "NS" || IsBlank(type)) {
    Send(option);
    m_View.CheckShowFullAdsChat();
    m_Services.PushBoxEvent(IStoryServices::BoxEvent::CountNSBox, position);
  } else if (type == "SA") {
    m_Services.ShowFullAds(
        position,
        [weak, option] {
          if (auto self = weak.lock()) self->Send(option);
        },
        columnBack);
    m_Services.PushBoxEvent(IStoryServices::BoxEvent::CountSABox, position);
  } else if (type == "HS" || type == "ER") {
    // Asked before the advert is requested, since showing it may change the answer.
    const bool loaded = m_Services.IsRewardLoaded();
    const bool isNewStory = type == "ER";
    m_Services.ShowRewardAds(
        [weak, option, isNewStory, position] {
          auto self = weak.lock();
          if (!self) return;
          if (isNewStory) return self->NewStory();
          // Counted when the reward is earned, whereas the NS and SA events are counted on the
          // tap.
          self->m_Services.PushBoxEvent(IStoryServices::BoxEvent::RewardAdHSBox, position);
          self->Send(option);
        },
        columnBack, columnBack);
    // The hub only says it is not ready: the player still needs a way on.
    if (!loaded) columnBack();
  } else {
    // An unknown type is sent without an advert and without an event, so the story can go on.
    Send(option);
  }
}

void StoryFlow::Send(const ChatStoryOption& option) {
  m_View.ShowOptionColumn(false);
  // The bubble shows the companion's name filled in, while Chat below gets the option's content as
  // it came.
  AddChatMessage(ChatData::GetContentWithName(option.content, FirstName()), true, true, true);
  if (const auto gf = CurrentGF(); gf && gf->storyGF) gf->storyGF->lastOptionId = option.id;
  // Written to the companion's story and to the current one, because a resumed opening reads the
  // id from the latter. Saving it before the request lets an interrupted turn be asked again.
  if (currentStoryGF) currentStoryGF->lastOptionId = option.id;
  m_Services.SaveData();
  Chat(option.id, m_CurrentBotID, option.content, 0);
}

// Replaces the companion's saved story with a random new one and returns to the profile; the new
// story does not start from here.
void StoryFlow::NewStory() {
  Player().ClearSaveStoryChatContent(m_CurrentBotID);
  if (const auto gf = CurrentGF()) gf->storyGF = std::make_shared<StoryGF>(m_Services.GetRndStoryGF());
  m_Services.SaveData();
  m_View.ShowProfile();
}

// --- the list --------------------------------------------------------------------------------

void StoryFlow::AddTyping() {
  // Two flags: m_IsTyping says a bubble is wanted, m_IsTypingShown that one is drawn. A rebuild
  // clears the second and draws the bubble again if the first still holds.
  m_IsTyping = true;
  // A pending rebuild draws it at its end.
  if (m_IsTypingShown || IsRebuildPending()) return;
  m_View.AddTypingBubble();
  m_IsTypingShown = true;
  m_View.ScrollToBottom();
}

void StoryFlow::AddChatMessage(const std::string& content, bool isPlayer, bool isShowUI, bool isUpdateData) {
  const bool pending = IsRebuildPending();
  // While a rebuild is loading, a bubble added now would be wiped when the list is cleared, so
  // drawing is left to the follow-up below.
  if (isShowUI && !pending) m_View.AddBubble(content, isPlayer);
  m_View.ScrollToBottom();
  engine::Promise<void> stored = engine::Promise<void>::Empty();
  if (isUpdateData) {
    ChatMessage message(isPlayer ? 1 : 0, content, true, false, "", MsgStatus::None);
    stored = m_Services.AddChatContent(m_CurrentBotID, message);
    stored.Catch([](const std::string& reason) { engine::Log::Error("Story Mode: message not stored: " + reason); });
  }
  if (!isShowUI || !pending) return;
  // The rebuild in flight may have read the page before this message joined it: draw again once
  // it is stored (a message only shown waits for the rebuild and follows it).
  Weak weak = weak_from_this();
  engine::Promise<void> after = isUpdateData ? stored : m_Rebuild;
  after.Finally([weak, isUpdateData, content, isPlayer] {
    auto self = weak.lock();
    if (!self) return;
    if (isUpdateData)
      self->Redraw();
    else
      self->m_View.AddBubble(content, isPlayer);
  });
}

engine::Promise<void> StoryFlow::RemoveTypingAndRefreshChat() {
  m_IsTyping = false;
  return Redraw();
}

engine::Promise<void> StoryFlow::Redraw() {
  // The raised number makes rebuilds still loading give up. With 4 and 5 under way, 4 finishes
  // without drawing, whichever page arrives first.
  m_Rebuild = RunRefresh(weak_from_this(), ++m_Generation);
  return m_Rebuild;
}

engine::Promise<void> StoryFlow::RunRefresh(Weak weak, int generation) {
  auto self = weak.lock();
  if (!self) co_return;
  engine::Outcome<GamePlayGroup::PagePtr> loaded = co_await self->m_Services.GetListChatMessage(self->m_CurrentBotID);
  self = weak.lock();
  // Only the newest rebuild draws.
  if (!self || generation != self->m_Generation) co_return;
  // Cleared after the page has loaded, so the old list stays visible during the wait.
  self->m_View.ClearList();
  self->m_IsTypingShown = false;
  if (loaded.HasValue() && *loaded.value)
    for (const GamePlayGroup::RowPtr& row : (*loaded.value)->data)
      if (row) self->m_View.AddStoredRow(row);
  if (self->m_IsTyping) {
    self->m_View.AddTypingBubble();
    self->m_IsTypingShown = true;
  }
  self->m_View.ScrollToBottom();
}

// --- badge and text --------------------------------------------------------------------------

void StoryFlow::EnableNoti(int64_t botId) {
  // The badge stays off just when the player is looking at this companion's story; a reply for
  // another one, or with the view off screen, turns it on.
  Player().dictNotiStory[botId] = !(m_View.IsOnScreen() && botId == m_CurrentBotID);
  m_Services.SaveData();
  m_View.RefreshStoryBadge();
}

// Splits the text at its double quotes. In 'She waves "Hi" and sits' the parts 0 and 2 become
// italic and part 1 is put back in quotes. A quote left open is closed at the end of the text.
std::string StoryFlow::GetContentBot(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  std::string out;
  size_t start = 0;
  for (int part = 0;; ++part) {
    const size_t quote = trimmed.find('"', start);
    const size_t length = quote == std::string_view::npos ? std::string_view::npos : quote - start;
    // After a quote at the very end, start equals the size; substr accepts that and gives an empty
    // last part.
    const std::string_view segment = trimmed.substr(start, length);
    if (part % 2 == 0) {
      out += "<i>";
      out += segment;
      out += "</i>";
    } else {
      out += '"';
      out += segment;
      out += '"';
    }
    if (quote == std::string_view::npos) break;
    start = quote + 1;
  }
  return out;
}

}  // namespace ZEV
