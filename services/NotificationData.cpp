/*
 * Loads the configured reminders and tells, for an entry, how long to wait and what text to show.
 * Load fills the object from JSON first, since the name of the message file is known only after
 * that. A message lookup falls through from the entry's own text to listMgs, then to the file's
 * lines, then to the game name.
 */
#include "services/NotificationData.h"

#include "core/ConfigLoader.h"
#include "core/RandomUtils.h"
#include "engine/io/Files.h"
#include "engine/kernel/Log.h"
#include "services/BaseNotification.h"

namespace ZEV {

const engine::JsonTable<NotificationData>& NotificationData::JsonTable() {
  static const auto table = engine::JsonTable<NotificationData>()
                                .Field("listMgs", &NotificationData::listMgs)
                                .Field("listInfo", &NotificationData::listInfo)
                                .Field("fileMessages", &NotificationData::fileMessagesName);
  return table;
}

std::shared_ptr<NotificationData> NotificationData::Load() {
  auto data = std::make_shared<NotificationData>();
  if (!ConfigLoader::LoadInto(FILE_NAME, *data)) return nullptr;
  if (!data->fileMessagesName.empty()) {
    const auto path = ConfigLoader::ConfigFile(data->fileMessagesName);
    // An unreadable message file costs a warning, not the load: the entries and listMgs work
    // without it.
    if (auto text = engine::Files::ReadAll(path))
      data->fileMessages = std::move(*text);
    else
      engine::Log::Warning("Notification message file missing: " + data->fileMessagesName);
  }
  return data;
}

NotificationData::TimeSpan NotificationData::GetTimeSpan(int id) const {
  if (id < 0 || id >= static_cast<int>(listInfo.size())) return TimeSpan{0};
  const NotificationInfo& info = listInfo[static_cast<size_t>(id)];
  // time counts in the entry's own unit and becomes seconds here: 2 with Hour gives 7200, 2 with
  // Day gives 172800. A value outside the enum is taken as days.
  switch (info.timeType) {
    case NotificationTimeType::Second: return TimeSpan{info.time};
    case NotificationTimeType::Hour: return TimeSpan{info.time * 3600.0};
    default: return TimeSpan{info.time * 86400.0};
  }
}

std::string NotificationData::GetMessage(int id) {
  if (id >= 0 && id < static_cast<int>(listInfo.size()) && !listInfo[static_cast<size_t>(id)].message.empty())
    return listInfo[static_cast<size_t>(id)].message;
  return RandomMessage();
}

std::string NotificationData::RandomMessage() {
  const auto& list = ListRandomMsg();
  if (list.empty()) return BaseNotification::GameName();
  return RandomUtils::Sample(list);
}

const std::vector<std::string>& NotificationData::ListRandomMsg() {
  return listMgs.empty() ? ListMsgFromFile() : listMgs;
}

// The split runs on first use and its result is kept, so fileMessages must be filled before that.
// "a\r\nb\n" gives "a", "b" and a last empty line, because the text after the final line break
// counts as a line too.
const std::vector<std::string>& NotificationData::ListMsgFromFile() {
  return *SingleCreateIfNotExist<std::vector<std::string>>("ListMsgFromFile", [this] {
    std::vector<std::string> lines;
    if (fileMessages.empty()) return lines;
    size_t start = 0;
    while (true) {
      const size_t end = fileMessages.find('\n', start);
      std::string line = fileMessages.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return lines;
  });
}

}  // namespace ZEV
