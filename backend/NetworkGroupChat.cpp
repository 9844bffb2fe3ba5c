// The chat endpoints of NetworkGroup. Chat message texts never reach the log (LogMask).
#include <string>

#include "backend/API.h"
#include "backend/ChatRequest.h"
#include "backend/ChatStoryRequest.h"
#include "backend/NetworkGroup.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "core/TimeOut.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"

namespace ZEV {

namespace {

const char* UNKNOWN_COMPANION = "Unknown companion";

}  // namespace

engine::Promise<ChatResponse> NetworkGroup::Chat(const std::string& content, int64_t botId,
                                                 PlayerSecret::CurrencyType currencyCode, bool isResend,
                                                 int64_t localRowId) {
  auto gf = Pool::Get<PlayerSecret>()->GetGirlFriend(botId);
  if (!gf) {
    engine::Log::Error("Chat: botId " + std::to_string(botId) + " is not one of the player's companions");
    return engine::Promise<ChatResponse>::FromRejection(UNKNOWN_COMPANION);
  }
  // Counted before sending, so a failed message counts too.
  ++gf->countSent;
  ChatRequest body;
  body.content = content;
  body.botId = botId;
  body.personaKey = Pool::Get<ZEV::Game>()->isHaveChatPersonalities ? gf->personaKey : -1;
  body.userChatCount = gf->countSent;
  body.isDebug = IsDebugHeader() == "true";
  body.currencyCode = currencyCode;
  body.isResend = isResend;
  const IdempotencyKey key = localRowId > 0 ? IdempotencyKey::ForChatMessage(localRowId, botId, content) : IdempotencyKey();
  return PostAsync<ChatResponse>(API::LINK::CHAT(), JsonDotNetModule().ToJson(body), key, TimeOut::CHAT);
}

engine::Promise<ChatResponse> NetworkGroup::ChatStory(int64_t botId, int32_t storyId, int32_t chatTemplateId,
                                                      const std::string& content, CancellationToken cancellationToken) {
  auto gf = Pool::Get<PlayerSecret>()->GetGirlFriend(botId);
  if (!gf) {
    engine::Log::Error("ChatStory: botId " + std::to_string(botId) + " is not one of the player's companions");
    return engine::Promise<ChatResponse>::FromRejection(UNKNOWN_COMPANION);
  }
  ++gf->countSent;
  ChatStoryRequest body;
  body.content = content;
  body.botId = botId;
  body.promptId = storyId;
  body.chatTemplateId = chatTemplateId;
  body.userChatCount = gf->countSent;
  return PostAsync<ChatResponse>(API::LINK::CHAT(), JsonDotNetModule().ToJson(body), TimeOut::CHAT,
                                 std::move(cancellationToken));
}

engine::Promise<GetChatResponse> NetworkGroup::GetChat(int64_t botId) {
  return GetAsync<GetChatResponse>(API::LINK::CHAT() + "?page=1&pageSize=10&order=-id&botId=" + std::to_string(botId));
}

}  // namespace ZEV
