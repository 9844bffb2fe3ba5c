// The chat screen's spam reply: a canned line of the configured set, answered as the companion.
#include "chat/ScreenChat.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/SpamHindrance.h"
#include "engine/kernel/Log.h"

namespace ZEV {

void ScreenChat::SendSpamHindrance() {
  const GameConfig* config = Config();
  const std::shared_ptr<SpamHindrance> set = config ? config->spamHindrance() : nullptr;
  if (!set) {
    engine::Log::Warning("ScreenChat: no spam-reply set for the run state's version");
    return;
  }
  ChatResponse response;
  ChatData& data = response.data.emplace();
  data.content = data.responseMessage = set->RandomMsg();
  data.botId = currentBotID;
  m_DictBotReplyID[currentBotID] += 1;
  AddChatResponse(std::move(response));
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace ZEV
