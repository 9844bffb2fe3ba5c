/*
 * A plain value struct whose members the caller fills in, paired with one table that ties each
 * JSON key to its member. The table is what the JSON code works from, so a member left out of it
 * is not part of the body.
 */
#pragma once
// The body of one normal chat message.
#include <cstdint>
#include <string>

#include "data/PlayerSecret.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct ChatRequest {
  std::string content;
  int64_t botId = 0;
  // Starts at -1 rather than 0, so an unset key differs from a persona numbered 0.
  int32_t personaKey = -1;
  int32_t userChatCount = 0;  // her sent-message counter, this message included
  bool isDebug = false;
  PlayerSecret::CurrencyType currencyCode = PlayerSecret::CurrencyType::gold;
  bool isResend = false;

  static const engine::JsonTable<ChatRequest>& JsonTable() {
    // Built on the first call and shared by later ones.
    static const auto table = engine::JsonTable<ChatRequest>()
                                  .Field("content", &ChatRequest::content)
                                  .Field("botId", &ChatRequest::botId)
                                  .Field("personaKey", &ChatRequest::personaKey)
                                  .Field("userChatCount", &ChatRequest::userChatCount)
                                  .Field("isDebug", &ChatRequest::isDebug)
                                  .Field("currencyCode", &ChatRequest::currencyCode)
                                  .AsEnumName()
                                  .Field("isResend", &ChatRequest::isResend);
    return table;
  }
};

}  // namespace ZEV
