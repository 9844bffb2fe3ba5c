#pragma once
// The phone's local notifications: channels, the permission, a schedule that the system fires on
// its own (also while the app is closed), and the notification whose tap opened the app. Ids come
// from the package; a cancelled notification's id is forgotten. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/DateTime.h"

namespace engine {

enum class LocalNotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

const char* LocalNotificationStatusName(LocalNotificationStatus status);

struct LocalNotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  std::string group;
  int importance = 3;  // 0 (none) to 4 (high)
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  std::vector<int64_t> vibrationPattern;
  int lockScreenVisibility = 0;  // -1 secret, 0 private, 1 public
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;                            // local or UTC (its kind says which)
  std::optional<double> repeatIntervalSeconds;  // none: fires once
  std::string intentData;
};

// The notification that opened the app.
struct LaunchNotification {
  int id = 0;
  std::string intentData;
};

class ILocalNotifications {
public:
  virtual ~ILocalNotifications() = default;

  // Registers the channel, replacing one with the same id.
  virtual void RegisterChannel(const LocalNotificationChannel& channel) = 0;
  virtual std::vector<LocalNotificationChannel> GetNotificationChannels() = 0;
  // Asks the player; done (may be null) hears the answer on the main thread a frame later.
  virtual void RequestPermission(std::function<void(bool granted)> done) = 0;
  // Every scheduled and shown notification of the app.
  virtual void CancelAllNotifications() = 0;
  // Schedules it on the channel; the id, or -1 when it could not be scheduled.
  virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual LocalNotificationStatus CheckScheduledNotificationStatus(int id) = 0;
  // The notification whose tap opened this run, or none.
  virtual std::optional<LaunchNotification> GetLastNotificationIntent() = 0;

  // The package's own clock: a stand-in that fires notifications itself does it here. The App's
  // PlatformTicker calls it each frame with the frame's real time.
  virtual void Tick(float /*unscaledDt*/) {}
};

}  // namespace engine
