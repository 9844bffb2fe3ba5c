#pragma once
// The reminders a designer configured (assets/config/notifications.json): messages for random
// picks (listMgs), the notifications to schedule in order (listInfo) and a message file beside it,
// one message per line (fileMessages; the JSON names the file, the asset holds its text).
// Random messages come from listMgs, else from the file's lines (a trailing "\r" dropped, empty
// lines kept); with neither, the product name stands in. Main thread only.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "engine/io/JsonTable.h"
#include "services/NotificationInfo.h"

namespace ZEV {

class NotificationData : public BaseConfig {
public:
  using TimeSpan = std::chrono::duration<double>;
  static constexpr const char* FILE_NAME = "notifications.json";

  std::vector<std::string> listMgs;
  std::vector<NotificationInfo> listInfo;
  std::string fileMessages;      // the message file's text
  std::string fileMessagesName;  // its file name, beside the JSON

  // The asset from the assets folder's config (the message file read beside it); null, logged,
  // when the JSON is missing or unreadable. A missing message file leaves the text empty.
  static std::shared_ptr<NotificationData> Load();

  // Entry id's delay; zero for an id outside listInfo.
  TimeSpan GetTimeSpan(int id) const;
  // Entry id's message, or a random one when it is empty (or the id is outside listInfo).
  std::string GetMessage(int id);
  std::string RandomMessage();
  const std::vector<std::string>& ListRandomMsg();
  // The file's lines, split once and kept in the asset's memo.
  const std::vector<std::string>& ListMsgFromFile();

  static const engine::JsonTable<NotificationData>& JsonTable();
};

}  // namespace ZEV
