/*
 * Connects the story rules to the scene in both directions. Calls from outside pass through thin
 * forwarding methods to m_Flow, which comes back into this same object through its two interfaces
 * to draw, wait, store and show adverts. Show hands the flow its story and its delayed-call id
 * before opening it. Waits become promises here: a routine started on this component settles them,
 * and a guard cancels them if that routine goes away. Scene parts are held weakly and looked up on
 * use, so a missing part is skipped, while a missing message store gives a rejected promise.
 */
#include "chat/StoryMode.h"

#include <utility>

#include "backend/NetworkGroup.h"
#include "chat/ChatUI.h"
#include "chat/ScreenChat.h"
#include "chat/StoryFlow.h"
#include "chat/StoryOption.h"
#include "core/EventController.h"
#include "core/GameConfig.h"
#include "core/EventList.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/CancellableWait.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/WaitSignal.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "home/ScreenMainMenu.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/CountNSBox.h"
#include "services/TrackingEvent/CountSABox.h"
#include "services/TrackingEvent/RewardAdHSBox.h"

namespace ZEV {

namespace {

// Settles a wait's promise as cancelled when the routine that would have settled it is gone
// (stopped with its node, or never run): a routine's parameters live as long as its frame.
class SettleOnDrop {
public:
  explicit SettleOnDrop(engine::Promise<bool> promise) : m_Promise(std::move(promise)), m_Armed(true) {}
  // The source is disarmed because the guard is moved into the coroutine frame: without this, the
  // destructor of the moved-from object would cancel a wait that is still running.
  SettleOnDrop(SettleOnDrop&& other) noexcept : m_Promise(other.m_Promise), m_Armed(std::exchange(other.m_Armed, false)) {}
  SettleOnDrop(const SettleOnDrop&) = delete;
  SettleOnDrop& operator=(const SettleOnDrop&) = delete;
  SettleOnDrop& operator=(SettleOnDrop&&) = delete;
  ~SettleOnDrop() {
    // After a normal end the promise is already resolved, so this does nothing; it acts only when
    // the frame dies before reaching Resolve.
    if (m_Armed && m_Promise.IsPending()) m_Promise.Cancel();
  }
  const engine::Promise<bool>& promise() const { return m_Promise; }

private:
  engine::Promise<bool> m_Promise;
  bool m_Armed;
};

// A signal selects the tap wait and seconds is ignored; a null signal selects the timed wait. The
// parameters are taken by value so that the frame owns them: the guard lives exactly as long as
// the routine, and the signal stays alive even after m_TapSignal is replaced.
engine::Routine RunWait(SettleOnDrop done, std::shared_ptr<engine::WaitSignal> signal, float seconds,
                        engine::CancellationToken token) {
  const bool ran = signal ? co_await engine::CancellableWait::For(signal, token)
                          : co_await engine::CancellableWait::Seconds(seconds, token);
  done.promise().Resolve(ran);
}

}  // namespace

// The flow receives this object twice, as view and as services, while later members are not yet
// constructed, so its constructor may keep the references but must not call through them. It is
// held by shared_ptr because its coroutines watch it through weak pointers.
StoryMode::StoryMode() : m_Flow(std::make_shared<StoryFlow>(*this, *this, [] { return Pool::Get<PlayerSecret>(); })) {}

StoryMode::~StoryMode() = default;

// The instance id keeps two story components from killing each other's delayed call: object 42
// gives "m_isSpamChecking42". Without an object the suffix is 0.
std::string StoryMode::TWEEN_ID_SPAMCHECK() const {
  return "m_isSpamChecking" + std::to_string(gameObject() ? gameObject()->InstanceId() : 0);
}

const std::vector<engine::Weak<StoryOption>>& StoryMode::listStoryOption() {
  // The flag is set only once the column exists, so an earlier call returns an empty list and a
  // later one tries again. After that the list is fixed: buttons added later are not found, and a
  // destroyed one stays as an entry that yields null.
  if (!m_IsListCollected && optionParentObj) {
    m_IsListCollected = true;
    std::vector<StoryOption*> found;
    optionParentObj->GetComponentsInChildren<StoryOption>(found, true);
    for (StoryOption* option : found) m_ListStoryOption.emplace_back(option);
  }
  return m_ListStoryOption;
}

// A negative lastOptionId means no option has been taken yet; 0 already counts as a started story.
bool StoryMode::IsNeedShowIntroduce() const { return !currentStoryGF || currentStoryGF->lastOptionId < 0; }

// With no current companion the id becomes 0 and currentStoryGF keeps its previous value; the flow
// is opened all the same.
void StoryMode::Show() {
  PlayerSecret* player = PlayerData();
  const auto gf = player ? player->curGF : nullptr;
  currentBotID = gf ? gf->id : 0;
  // Always her own record (the profile hands it over; a new story after an alternative scene
  // replaced it), drawn now when she has none.
  if (gf) {
    if (!gf->storyGF) {
      // The drawn story is put in the companion's record and saved at once, so the next opening
      // finds the same story instead of drawing another.
      gf->storyGF = std::make_shared<StoryGF>(GetRndStoryGF());
      SaveData();
    }
    // The pointer is shared, not the contents copied, so progress the flow writes to the story
    // lands in the companion's record.
    currentStoryGF = gf->storyGF;
  }
  m_Flow->currentStoryGF = currentStoryGF;
  // The guard's delayed call is named after this component's object.
  m_Flow->spamCheckId = TWEEN_ID_SPAMCHECK();
  m_Flow->Show();
  SetActive(inputNormal.Get(), false);
}

void StoryMode::Hide() { m_Flow->Hide(); }

engine::Promise<void> StoryMode::RemoveTypingAndRefreshChat() { return m_Flow->RemoveTypingAndRefreshChat(); }
engine::Promise<void> StoryMode::ShowChatAsync() { return m_Flow->ShowChatAsync(); }
engine::Promise<void> StoryMode::ShowIntroduce() { return m_Flow->ShowIntroduce(); }
engine::Promise<void> StoryMode::Chat(int optionId, int64_t botId, const std::string& content, int count) {
  return m_Flow->Chat(optionId, botId, content, count);
}
void StoryMode::SetOptions(int64_t botId) { m_Flow->SetOptions(botId); }
void StoryMode::AddChatMessage(const std::string& content, ChatUI::enumChatMessageType type, bool isShowUI,
                               bool isUpdateData) {
  // Only MessageRight counts as the player; any other type is treated as the companion's side.
  m_Flow->AddChatMessage(content, type == ChatUI::enumChatMessageType::MessageRight, isShowUI, isUpdateData);
}
void StoryMode::EnableNoti(int64_t botId) { m_Flow->EnableNoti(botId); }
std::string StoryMode::GetContentBot(const std::string& text) { return StoryFlow::GetContentBot(text); }

// --- IStoryView ------------------------------------------------------------------------------

void StoryMode::ShowStatus(const std::string& line) {
  // The status panel and the option column take turns in the same area, and ResizeChat measures by
  // which one is active, so the size has to be set again after a switch.
  SetActive(introduceObj.Get(), true);
  SetActive(optionParentObj.Get(), false);
  if (engine::ui::Text* text = tmpContext.Get()) text->SetText(line);
}

void StoryMode::ShowTapTarget(bool shown) {
  if (engine::ui::Button* button = btnTapAnyWhere.Get()) SetActive(button->GetNode(), shown);
}

engine::Promise<bool> StoryMode::WaitTap(engine::CancellationToken token) {
  // A fresh signal: taps before this wait began do not count.
  m_TapSignal = std::make_shared<engine::WaitSignal>();
  engine::Promise<bool> done;
  // The caller's promise and the guard's copy share one state. If the routine is dropped, even
  // before its first step, the caller sees a cancelled wait instead of hanging.
  StartRoutine(RunWait(SettleOnDrop(done), m_TapSignal, 0, std::move(token)));
  return done;
}

// The buttons were collected when the area was built (their listeners need them).
int StoryMode::OptionButtonCount() const { return static_cast<int>(m_ListStoryOption.size()); }

void StoryMode::SetOptionButton(int index, const ChatStoryOption* option, const std::string& gfName) {
  const auto& buttons = listStoryOption();
  if (index < 0 || static_cast<size_t>(index) >= buttons.size()) return;
  StoryOption* button = buttons[static_cast<size_t>(index)].Get();
  if (!button) return;
  // The button is filled before it is switched on, so it does not appear with its previous text. A
  // null option skips Init and just hides the button.
  if (option) button->Init(*option, gfName);
  button->SetActive(option != nullptr);
}

void StoryMode::ShowOptionColumn(bool shown) {
  // Hiding the column does not bring the status panel back; ShowStatus does that.
  if (shown) SetActive(introduceObj.Get(), false);
  SetActive(optionParentObj.Get(), shown);
}

void StoryMode::ClearList() {
  if (ChatUI* list = chatUI.Get()) list->ClearChatItems();
}

void StoryMode::AddBubble(const std::string& text, bool isPlayer) {
  if (ChatUI* list = chatUI.Get())
    list->AddChatMessage(text, isPlayer ? ChatUI::enumChatMessageType::MessageRight : ChatUI::enumChatMessageType::MessageLeft);
}

void StoryMode::AddStoredRow(const std::shared_ptr<ChatMessageInfo>& row) {
  if (ChatUI* list = chatUI.Get()) list->AddChatMessage(row);
}

void StoryMode::AddTypingBubble() {
  // The chat screen's own typing bubble; the rules keep it to one.
  if (ScreenChat* screen = screenChat.Get()) screen->AddChatTyping(false);
}

void StoryMode::ScrollToBottom() {
  if (ChatUI* list = chatUI.Get()) list->SetScrollToBottom();
}

void StoryMode::ResizeChat() {
  ChatUI* list = chatUI.Get();
  if (engine::ui::ScrollRect* scroll = list ? list->scrollRect.Get() : nullptr)
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  float height = 0;
  engine::Node* column = optionParentObj.Get();
  if (column && column->ActiveSelf()) {
    auto* rect = column->GetComponent<engine::ui::RectTransform>();
    // The number of visible options and their text may just have changed, so layout is forced
    // before the height is read; otherwise the size would be that of the previous options.
    if (rect) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (engine::ui::UiSystem* ui = engine::ui::UiSystem::Current()) ui->RebuildLayoutNow();
    height = rect ? rect->Size().y : 0;
  } else {
    // The panel is measured until it gives a positive height, which is then kept: a first reading
    // of 0 is tried again on the next call, while a reading of 180 is used from then on, even if
    // the panel changes.
    if (m_IntroduceSize <= 0)
      if (engine::Node* panel = introduceObj.Get())
        if (auto* rect = panel->GetComponent<engine::ui::RectTransform>()) m_IntroduceSize = rect->Size().y;
    height = m_IntroduceSize;
  }
  if (engine::ui::LayoutElement* spacer = botChat.Get()) spacer->SetMinHeight(height);
  if (ScreenChat* screen = screenChat.Get()) screen->SetBottomChatSize(height);
  // A second rebuild is needed because the spacer's height was set after the first one. With a
  // column 420 high, the spacer and the chat screen both get 420, and the list is laid out against
  // that.
  if (engine::ui::UiSystem* ui = engine::ui::UiSystem::Current()) ui->RebuildLayoutNow();
}

bool StoryMode::IsOnScreen() const {
  const ScreenChat* screen = screenChat.Get();
  // Both conditions matter: the object must be active along with its parents, and the chat screen
  // must be in Story mode.
  return gameObject() && gameObject()->ActiveInHierarchy() && screen && screen->chatMode == ScreenChat::ChatMode::Story;
}

void StoryMode::RefreshStoryBadge() {
  UIGroup* ui = UI();
  if (ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr) profile->CheckShowNotiStory();
}

void StoryMode::ShowProfile() {
  UIGroup* ui = UI();
  ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr;
  // Leaving here, before the chat is hidden, keeps the player on the chat screen when there is no
  // profile to go to.
  if (!profile) {
    engine::Log::Warning("Story Mode: no profile screen to show");
    return;
  }
  ui->ShowScreen(profile);
  if (ScreenChat* screen = screenChat.Get(); screen && screen->IsShow()) ui->HideScreen(screen, false);
}

void StoryMode::CheckShowFullAdsChat() {
  if (ScreenChat* screen = screenChat.Get()) screen->CheckShowFullAdsChat();
}

std::string StoryMode::ScreenPosition() const {
  const ScreenChat* screen = screenChat.Get();
  return screen ? screen->ScreenPosition() : std::string();
}

// --- IStoryServices --------------------------------------------------------------------------

engine::Promise<ChatResponse> StoryMode::ChatStory(int64_t botId, int32_t storyId, int32_t optionId,
                                                   const std::string& content, engine::CancellationToken token) {
  // The override is checked before the backend lookup, so a test needs no NetworkGroup.
  if (chatStoryOverride) return chatStoryOverride(botId, storyId, optionId, content, std::move(token));
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  // A rejection, unlike an empty promise, reaches the flow as a failed turn, for which it offers a
  // retry.
  if (!network) return engine::Promise<ChatResponse>::FromRejection("no backend client");
  return network->ChatStory(botId, storyId, optionId, content, std::move(token));
}

StoryGF StoryMode::GetRndStoryGF() {
  if (NetworkGroup* network = Pool::Get<NetworkGroup>()) return network->GetRndStoryGF();
  const GameConfig* config = Config();
  // The configured default is cloned because the story played is modified as it advances, and the
  // shared config must stay unchanged. With no config either, a blank story is returned.
  return config ? config->defaultStoryGF.Clone() : StoryGF{};
}

engine::Promise<GamePlayGroup::PagePtr> StoryMode::GetListChatMessage(int64_t botId) {
  GamePlayGroup* store = GamePlay();
  if (!store) return engine::Promise<GamePlayGroup::PagePtr>::FromRejection("no message store");
  return store->GetListChatMessage(botId, false);
}

engine::Promise<void> StoryMode::ClearChatContent(int64_t botId) {
  GamePlayGroup* store = GamePlay();
  if (!store) return engine::Promise<void>::FromRejection("no message store");
  return store->ClearChatContent(botId);
}

engine::Promise<void> StoryMode::AddChatContent(int64_t botId, const ChatMessage& message) {
  GamePlayGroup* store = GamePlay();
  if (!store) return engine::Promise<void>::FromRejection("no message store");
  return store->AddChatContent(botId, message);
}

void StoryMode::ShowFullAds(const std::string& position, Action close, Action cantShow) {
  if (ServicesController* hub = Services()) {
    hub->ShowFullAds(std::move(close), nullptr, std::move(cantShow), position);
  } else if (close) {
    // Without an advert hub the story carries on as if the advert had been closed; cantShow is not
    // called.
    close();
  }
}

void StoryMode::ShowRewardAds(Action reward, Action skip, Action closedEarly) {
  // Without a hub none of the three callbacks runs. IsRewardLoaded returns false in that case, so
  // ask it first.
  if (ServicesController* hub = Services()) hub->ShowRewardAds(std::move(reward), std::move(skip), true, std::move(closedEarly));
}

bool StoryMode::IsRewardLoaded() {
  ServicesController* hub = Services();
  return hub && hub->IsRewardLoaded();
}

void StoryMode::PushBoxEvent(BoxEvent event, const std::string& position) {
  ServicesController* hub = Services();
  if (!hub) return;
  // position is captured by reference because push runs only within this call. Taking the shared
  // base type lets one lambda fill in the position for each kind of box.
  auto push = [hub, &position](TrackingEvent::PositionBox&& box) {
    box.position = position;
    hub->PushEvent(box);
  };
  // There is no default case: a new BoxEvent value sends nothing until it gets its own line here.
  switch (event) {
    case BoxEvent::CountNSBox: push(TrackingEvent::CountNSBox()); break;
    case BoxEvent::CountSABox: push(TrackingEvent::CountSABox()); break;
    case BoxEvent::RewardAdHSBox: push(TrackingEvent::RewardAdHSBox()); break;
  }
}

engine::Promise<bool> StoryMode::Wait(float seconds, engine::CancellationToken token) {
  engine::Promise<bool> done;
  // The null signal makes RunWait take the timed branch. The routine belongs to this component, so
  // the wait is cancelled if the component's routines are stopped.
  StartRoutine(RunWait(SettleOnDrop(done), nullptr, seconds, std::move(token)));
  return done;
}

void StoryMode::DelayedCall(const std::string& id, float seconds, Action fn) {
  engine::Tweens::DelayedCall(seconds, std::move(fn), true).SetId(id);
}

// This must receive the same id string that DelayedCall was given, which is why Show sets
// spamCheckId before the flow opens.
void StoryMode::KillDelayedCall(const std::string& id) { engine::Tweens::Kill(id); }

// This only raises the event; the writing is left to whoever listens for SAVE_DATA.
void StoryMode::SaveData() { EventController::RaiseEvent(EventList::SAVE_DATA); }

}  // namespace ZEV
