#pragma once
// One row of table ChatMessageInfo: a chat message of any companion. The row's columns are the
// public members below plus the delivery status, stored twice (statusSave and Status) over one
// value: both are written, Status is the one read back.
#include <cstdint>
#include <optional>
#include <string>

#include "data/MsgStatus.h"
#include "engine/io/DbRow.h"
#include "engine/io/DbTable.h"

namespace ZEV {

class ChatMessage;

class ChatMessageInfo {
public:
  int64_t id = 0;  // 0 until the row is inserted
  int64_t botId = 0;
  bool isUser = false;
  std::string message;
  bool isReaded = false;
  std::optional<std::string> listEmojiId;  // JSON array of reaction ids, or none
  bool isResponeReport = false;

  MsgStatus StatusSave() const { return m_Status; }
  void SetStatusSave(MsgStatus status) { m_Status = status; }
  MsgStatus Status() const { return m_Status; }
  void SetStatus(MsgStatus status) { m_Status = status; }
  bool IsBot() const { return !isUser; }

  // A new, not yet inserted row for the companion; the message's status is not carried (None).
  static ChatMessageInfo GetNew(int64_t botId, const ChatMessage& message);

  // The table's layout: name, key and declared columns in order.
  static const engine::DbTable& Table();
  // Values of Table().Columns() in order (both status columns carry the status).
  engine::DbParams ToValues() const;
  // Reads a row by column name; missing or null cells give false, 0 or no text.
  static ChatMessageInfo FromRow(const engine::DbRow& row);

private:
  MsgStatus m_Status = MsgStatus::None;
};

}  // namespace ZEV
