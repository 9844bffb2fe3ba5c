#pragma once
// The chat screen with its conversation running against fakes: the backend's chat request and
// probe (requests wait until the test answers them), the services hub's adverts (scripted
// answers), the real store on a temporary file and the stepped clock. The companion Mia (id 7) is
// current and shown on the profile; the player has gold, so chat is paid in gold unless a test
// switches it to energy.
#include <memory>
#include <string>
#include <vector>

#include "backend/ChatResponse.h"
#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/PopupMessageReport.h"
#include "chat/ScreenChat.h"
#include "chat_fixture.h"
#include "core/GroupPopup.h"
#include "core/IEventListener.h"
#include "core/ScreenLayout.h"
#include "engine/async/Promise.h"
#include "chat/StoryOption.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiFactory.h"
#include "home/PopupMoreEnergy.h"
#include "home/ScreenMainMenu.h"
#include "home/ScreenStart.h"

namespace chat_test {

// Every chat request the screen makes, waiting for the test's answer.
struct FakeChatBackend {
  struct Call {
    std::string text;
    int64_t botId = 0;
    ZEV::PlayerSecret::CurrencyType currency = ZEV::PlayerSecret::CurrencyType::gold;
    bool isResend = false;
    int64_t rowId = 0;
    engine::Promise<ZEV::ChatResponse> answer;
  };

  void Wire(ZEV::ScreenChat::Ports& ports) {
    ports.chat = [this](const std::string& text, int64_t botId, ZEV::PlayerSecret::CurrencyType currency,
                        bool isResend, int64_t rowId) {
      calls.push_back({text, botId, currency, isResend, rowId, {}});
      return calls.back().answer;
    };
    ports.probe = [this] {
      ++probes;
      return probeRejects ? engine::Promise<bool>::FromRejection("probe failed") : engine::Promise<bool>::FromValue(true);
    };
  }
  // Answers call i with her reply text (backend id 1000 + i unless given).
  void Reply(size_t i, const std::string& text, int64_t id = 0) {
    ZEV::ChatResponse res;
    res.data.emplace();
    res.data->id = id ? id : 1000 + static_cast<int64_t>(i);
    res.data->botId = calls.at(i).botId;
    res.data->content = calls.at(i).text;
    res.data->responseMessage = text;
    calls.at(i).answer.Resolve(res);
  }
  void Reject(size_t i, const std::string& reason) { calls.at(i).answer.Reject(reason); }
  void NoResult(size_t i) { calls.at(i).answer.ResolveEmpty(); }
  void NoData(size_t i) { calls.at(i).answer.Resolve(ZEV::ChatResponse{}); }

  std::vector<Call> calls;
  int probes = 0;
  bool probeRejects = false;
};

// Names of the bus events raised, in order.
class RaisedEvents : public engine::Behaviour, public ZEV::IEventListener {
public:
  bool IsActive() override { return true; }
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override { seen.emplace_back(gameEvent); }
  int Count(std::string_view name) const { return static_cast<int>(std::count(seen.begin(), seen.end(), name)); }
  std::vector<std::string> seen;
};

class ChatFlowFixture : public ChatFixture {
public:
  static constexpr int64_t BOT = 7;
  static constexpr int64_t OTHER = 8;

  void SetUp() override {
    ChatFixture::SetUp();
    events = hub->GetNode()->Parent()->AddChild("Events")->AddComponent<RaisedEvents>();
    start = ZEV::ScreenStart::Create(root);
    profile = ZEV::ScreenMainMenu::Create(root);
    screen = ZEV::ScreenChat::Create(root);
    engine::Node* popups = engine::ui::CreateStretchedNode(root, "Popups")->GetNode();
    popups->AddComponent<ZEV::GroupPopup>();
    energyPopup = ZEV::PopupMoreEnergy::Create(popups);
    report = ZEV::PopupMessageReport::Create(popups);
    backend.Wire(screen->ports);
    Start();
    mia = AddCompanion(BOT, "Mia");
    other = AddCompanion(OTHER, "Zoe");
    player->curGF = mia;
    profile->girlFriend = mia;
    player->SetCurrency(ZEV::PlayerSecret::CurrencyType::gold, 100);
  }

  void TearDown() override {
    // Every request of the game ends (its time-out at the latest); a test's unanswered ones end
    // here, so nothing waits on them past the test.
    for (FakeChatBackend::Call& call : backend.calls)
      if (call.answer.IsPending()) call.answer.Reject("the test ended");
    Step();
    ChatFixture::TearDown();
  }

  // Chat paid in energy: little gold, and interstitial revenue above the wake-up level.
  void PayInEnergy() {
    player->SetCurrency(ZEV::PlayerSecret::CurrencyType::gold, 0);
    player->SetCurrency(ZEV::PlayerSecret::CurrencyType::energy, 50);
    game->isRevInterCheat = true;
    game->lastRevInterCheat = 0.01f;
  }
  void Open() {
    screen->chatMode = ZEV::ScreenChat::ChatMode::Normal;
    uiGroup->ShowScreen(screen);
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 300 && screen->IsBlockScrollRectLoadChat(); ++i) Step();
    Run(0.1f);
  }
  // Types the text and taps send.
  void Send(const std::string& text) {
    screen->chatUI->inputField->SetText(text);
    screen->OnSendChatEvent();
    Run(0.1f);
  }
  std::vector<const ChatItem*> Bubbles() const {
    std::vector<const ChatItem*> out;
    for (const ChatItem& item : screen->chatUI->chatItems)
      if (item.IsBubble())
        out.push_back(&item);
    return out;
  }
  std::vector<std::string> BubbleTexts() const {
    std::vector<std::string> out;
    for (const ChatItem* item : Bubbles()) out.push_back(item->text);
    return out;
  }
  // The badges of the player's bubbles, in order.
  std::vector<ZEV::MsgStatus> Badges() const {
    std::vector<ZEV::MsgStatus> out;
    for (const ChatItem* item : Bubbles())
      if (item->itemType == ChatItem::enumChatItemType::RightChatMessage)
        if (auto* bubble = item->gameObject->GetComponent<ZEV::MessageUI>()) out.push_back(bubble->messageStatus->status);
    return out;
  }
  // The stored statuses of her player rows, in order.
  std::vector<ZEV::MsgStatus> StoredPlayerStatuses(int64_t botId = BOT) {
    std::vector<ZEV::MsgStatus> out;
    for (const ZEV::ChatMessageInfo& row : StoredRows(botId))
      if (row.isUser) out.push_back(row.Status());
    return out;
  }
  bool IsTyping() const {
    const ChatItem* last = screen->chatUI->chatItems.empty() ? nullptr : &screen->chatUI->chatItems.back();
    return last && last->isTyping;
  }
  bool IsBlocked(int64_t botId = BOT) const {
    auto it = game->dictBlockSendChatServer.find(botId);
    return it != game->dictBlockSendChatServer.end() && it->second;
  }

  FakeChatBackend backend;
  RaisedEvents* events = nullptr;
  ZEV::ScreenStart* start = nullptr;
  ZEV::ScreenMainMenu* profile = nullptr;
  ZEV::ScreenChat* screen = nullptr;
  ZEV::PopupMoreEnergy* energyPopup = nullptr;
  ZEV::PopupMessageReport* report = nullptr;
  std::shared_ptr<ZEV::GirlFriend> mia, other;
};

using Status = ZEV::MsgStatus;

}  // namespace chat_test
