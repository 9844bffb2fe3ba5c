// The chat screen's reply options and adverts: the option lines of a reply, the SA and HS boxes
// (an interstitial or a rewarded advert before the option goes out) and the interstitial every
// few player messages while chat is paid in energy.
#include <string>
#include <vector>

#include "chat/ChatUI.h"
#include "chat/ScreenChat.h"
#include "chat/StoryOption.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/CountSABox.h"
#include "services/TrackingEvent/RewardAdHSBox.h"
#include "services/TrackingEvent/WatchFullAds.h"

namespace ZEV {

namespace {

constexpr const char* SPACE = " \t\r\n\v\f";

// Gives an owning copy, so the result can outlive the raw reply it was cut from. Text of nothing
// but whitespace returns early, because substr with npos as its start would throw.
std::string Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(SPACE);
  if (begin == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(SPACE);
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

// For a reply that is not the last, options stays nullopt, which SetOptions takes as nothing to
// do. For the last one it is a list, possibly an empty one.
void ScreenChat::ProcessContent(std::string_view rawContent, std::string& message,
                                std::optional<std::vector<ChatStoryOption>>& options, bool isLastChat) {
  message = ConvertContent(rawContent);
  options.reset();
  if (!isLastChat) return;
  options.emplace();
  size_t start = 0;
  // The test includes the size itself: an empty tail after a final line break is still visited,
  // and start then becomes size + 1 and ends the loop.
  while (start <= rawContent.size()) {
    size_t end = rawContent.find('\n', start);
    if (end == std::string_view::npos) end = rawContent.size();
    const std::string_view line = rawContent.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line.front() != '-' || Trimmed(line).empty()) continue;
    // "-TYPE: content": the content is the rest of the line as written (its own dashes and
    // colons kept), so the option sends what it shows.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    ChatStoryOption option;
    // With "-SA: Wait: a - b" the colon is at 3, so the type is "SA" and the content "Wait: a -
    // b". The line starts with a dash, so the colon is at 1 or later and colon - 1 cannot wrap.
    option.type = Trimmed(line.substr(1, colon - 1));
    option.content = Trimmed(line.substr(colon + 1));
    options->push_back(std::move(option));
  }
}

void ScreenChat::SetOptions(int64_t botId, const std::optional<std::vector<ChatStoryOption>>& listOp,
                            const std::string& gfName) {
  if (!listOp || botId != currentBotID) return;
  for (const ChatStoryOption& option : *listOp) {
    StoryOption* box = nullptr;
    if (option.type == "SA") {
      box = SA_Option.Get();
      m_IsShowSA = true;
    } else if (option.type == "HS") {
      box = HS_Option.Get();
      m_IsShowHS = true;
    }
    // A type other than SA or HS has no box and is passed over. Two options of one type go to the
    // same box, one Init after the other.
    if (!box) continue;
    box->SetActive(true);
    box->Init(option, gfName);
  }
}

void ScreenChat::PushPositionEvent(bool isSA) {
  ServicesController* hub = Services();
  if (!hub) return;
  if (isSA) {
    TrackingEvent::CountSABox event;
    event.position = ScreenPosition();
    hub->PushEvent(event);
  } else {
    TrackingEvent::RewardAdHSBox event;
    event.position = ScreenPosition();
    hub->PushEvent(event);
  }
}

// The text is read from the box at the moment of sending, after the advert, and not when the
// player tapped.
void ScreenChat::SendOption(const engine::Weak<StoryOption>& box) {
  StoryOption* option = box.Get();
  ChatUI* list = chatUI.Get();
  if (!option || !list) return;
  list->SendInputChatMessage(option->data.content, false);
}

void ScreenChat::OnClickSAOption() {
  m_IsShowSA = m_IsShowHS = false;
  // The advert may outlast the screen, so the callback holds a weak handle and does nothing once
  // the screen is gone.
  engine::Weak<ScreenChat> self(this);
  AskFullAds([self] {
    ScreenChat* screen = self.Get();
    if (!screen) return;
    screen->PushPositionEvent(true);
    screen->SendOption(screen->SA_Option);
  });
}

void ScreenChat::OnClickHSOption() {
  m_IsShowSA = m_IsShowHS = false;
  engine::Weak<ScreenChat> self(this);
  AskRewardAds([self] {
    ScreenChat* screen = self.Get();
    if (!screen) return;
    screen->PushPositionEvent(false);
    screen->SendOption(screen->HS_Option);
  });
}

void ScreenChat::CheckShowFullAdsChat() {
  PlayerSecret* player = PlayerData();
  const ZEV::Game* game = Game();
  if (!player || !game) return;
  // Both counters move and are saved before the currency test, so messages paid in another
  // currency count too.
  player->countChat += 1;
  player->countChatMessages += 1;
  EventController::RaiseEvent(EventList::SAVE_DATA);
  if (game->chatCostType() != PlayerSecret::CurrencyType::energy) return;

  bool isShown = false;
  if (game->isDelayInterChat) {
    // The advert is asked for last, once the count is high enough. If it is refused the count
    // stays, and the next message tries again.
    if (player->countChatMessages >= game->delayChatMinMessages && AskFullAdsWithTime(game->timeDelayFullAdsChat)) {
      player->countChatMessages = 0;
      player->countChatMessagesSpam = -1;
      engine::Log::Warning("SFA CHAT");
      EventController::RaiseEvent(EventList::SAVE_DATA);
      isShown = true;
    } else if (player->countChatMessages == NUMBER_CHAT_SHOW_ADS && AskFullAdsWithTime(game->timeDelayFullAds)) {
      player->countChatMessages = 0;
      player->countChatMessagesSpam = -1;
      isShown = true;
    }
  } else if (player->countChat % NUMBER_CHAT_SHOW_ADS == 0 && AskFullAdsWithTime(game->timeDelayFullAds)) {
    player->countChatMessagesSpam = -1;
    isShown = true;
  }
  if (!isShown) return;
  if (ServicesController* hub = Services()) {
    TrackingEvent::WatchFullAds event("chat");
    hub->PushEvent(event);
  }
}

}  // namespace ZEV
