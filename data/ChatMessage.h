#pragma once
// A chat message as the screens hand it to storage, and the element of the legacy chat lists
// inside old player records (there its member names are the keys).
#include <cstdint>
#include <string>
#include <utility>

#include "data/MsgStatus.h"
#include "engine/io/Json.h"

namespace ZEV {

class ChatMessage {
public:
  int32_t isUser = 0;  // nonzero: the player wrote it
  std::string message;
  bool isReaded = false;
  bool isResponeReport = false;
  std::string reactId;  // the initial reaction list as JSON array text, or empty
  MsgStatus status = MsgStatus::None;

  ChatMessage() = default;
  ChatMessage(int32_t isUserValue, std::string messageText, bool isReadedValue, bool isResponeReportValue,
              std::string reactIdText, MsgStatus statusValue)
      : isUser(isUserValue),
        message(std::move(messageText)),
        isReaded(isReadedValue),
        isResponeReport(isResponeReportValue),
        reactId(std::move(reactIdText)),
        status(statusValue) {}

  static const engine::JsonTable<ChatMessage>& JsonTable() {
    static const auto table = engine::JsonTable<ChatMessage>()
                                  .Field("isUser", &ChatMessage::isUser)
                                  .Field("message", &ChatMessage::message)
                                  .Field("isReaded", &ChatMessage::isReaded)
                                  .Field("isResponeReport", &ChatMessage::isResponeReport)
                                  .Field("reactId", &ChatMessage::reactId)
                                  .Field("status", &ChatMessage::status);
    return table;
  }
};

}  // namespace ZEV
