/*
 * Converts between chat messages, row objects and database cells. Table fixes the column order,
 * ToValues follows it by position and FromRow reads by name, so a new column has to be added to
 * all three.
 */
#include "data/ChatMessageInfo.h"

#include "data/ChatMessage.h"

namespace ZEV {

ChatMessageInfo ChatMessageInfo::GetNew(int64_t botId, const ChatMessage& message) {
  ChatMessageInfo row;
  row.botId = botId;
  row.isUser = message.isUser != 0;
  row.message = message.message;
  row.isReaded = message.isReaded;
  row.isResponeReport = message.isResponeReport;
  // A message holds no reactions as empty text; the row keeps that as no list at all.
  if (!message.reactId.empty()) row.listEmojiId = message.reactId;
  return row;
}

const engine::DbTable& ChatMessageInfo::Table() {
  // The key id is named apart from the declared columns, and ToValues leaves it out as well.
  static const engine::DbTable table("ChatMessageInfo", "id",
                                     {
                                         {"botId", "bigint"},
                                         {"isUser", "integer"},
                                         {"message", "varchar"},
                                         {"isReaded", "integer"},
                                         {"listEmojiId", "varchar"},
                                         {"isResponeReport", "integer"},
                                         {"statusSave", "integer"},
                                         {"Status", "integer"},
                                     });
  return table;
}

engine::DbParams ChatMessageInfo::ToValues() const {
  const auto status = static_cast<int32_t>(m_Status);
  // Must match the column list one for one; a swapped pair would store values under the wrong
  // names. The status fills the last two places.
  return {botId, isUser, message, isReaded, listEmojiId, isResponeReport, status, status};
}

ChatMessageInfo ChatMessageInfo::FromRow(const engine::DbRow& row) {
  ChatMessageInfo info;
  info.id = row.Get("id").AsInt64();
  info.botId = row.Get("botId").AsInt64();
  info.isUser = row.Get("isUser").AsBool();
  // Null text becomes an empty string here, whereas listEmojiId below keeps null as no value, so
  // that no list stays distinct from empty text.
  info.message = row.Get("message").AsText().value_or("");
  info.isReaded = row.Get("isReaded").AsBool();
  info.listEmojiId = row.Get("listEmojiId").AsText();
  info.isResponeReport = row.Get("isResponeReport").AsBool();
  info.m_Status = static_cast<MsgStatus>(row.Get("Status").AsInt32());
  return info;
}

}  // namespace ZEV
