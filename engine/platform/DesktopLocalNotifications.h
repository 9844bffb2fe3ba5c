#pragma once
// Desktop local notifications: no pop-ups, a schedule kept in a store in the data folder
// (notifications.json: the channels, and per notification its id, channel, title, text, icons,
// fire time in UTC, repeat interval, intent data and status), rewritten atomically after every
// change so a later run sees what an earlier one scheduled. Once a second of frame time (Tick),
// every entry due by engine::Clock logs "Notification would fire: " with its id and title and
// becomes delivered; a repeating one moves on by its interval instead. The permission is always
// granted. The launching notification is none unless the run names a stored id
// (SetLaunchNotificationId); its intent data is read when the store is first loaded, before
// anything can cancel it.
//
// A store that exists but cannot be read is kept aside (a time-stamped ".corrupt-" copy) and
// reported; one that cannot be opened at all is never overwritten. Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ILocalNotifications.h"

namespace engine {

class DesktopLocalNotifications : public ILocalNotifications {
public:
  static constexpr const char* FILE_NAME = "notifications.json";
  static constexpr float CHECK_INTERVAL = 1.0f;

  struct Entry {
    int id = 0;
    std::string channel;
    LocalNotification notification;  // fire time held in UTC
    LocalNotificationStatus status = LocalNotificationStatus::Scheduled;
  };

  // file: where the store lives; empty for the data folder's notifications.json (resolved at first use).
  explicit DesktopLocalNotifications(std::filesystem::path file = {});

  // This run was opened from the stored notification with that id.
  void SetLaunchNotificationId(int id);

  void RegisterChannel(const LocalNotificationChannel& channel) override;
  std::vector<LocalNotificationChannel> GetNotificationChannels() override;
  void RequestPermission(std::function<void(bool granted)> done) override;
  void CancelAllNotifications() override;
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
  LocalNotificationStatus CheckScheduledNotificationStatus(int id) override;
  std::optional<LaunchNotification> GetLastNotificationIntent() override;
  void Tick(float unscaledDt) override;

  // Fires what is due now; how many fired.
  int FireDue();
  const std::vector<Entry>& Entries();
  std::filesystem::path Path() const;

private:
  void EnsureLoaded();
  void Load();
  void Save();
  void ResolveLaunch();

  std::filesystem::path m_File;
  bool m_Loaded = false;
  bool m_SaveBlocked = false;  // the file exists but could not be read: never overwrite it
  std::vector<LocalNotificationChannel> m_Channels;
  std::vector<Entry> m_Entries;
  int m_NextId = 1;
  std::optional<int> m_LaunchId;
  std::optional<LaunchNotification> m_Launch;
  float m_SinceCheck = 0;
};

}  // namespace engine
