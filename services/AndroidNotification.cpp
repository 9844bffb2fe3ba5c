#include "services/AndroidNotification.h"

#include "engine/io/DateTime.h"
#include "engine/kernel/Log.h"
#include "engine/platform/PlatformSdks.h"

namespace ZEV {

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void AndroidNotification::Init() {
  BaseNotification::Init();
  auto& package = engine::PlatformSdks::LocalNotifications();
  package.RequestPermission(nullptr);
  package.CancelAllNotifications();
  engine::LocalNotificationChannel& channel = m_AndroidNotificationChannel;
  channel.id = NOTIFICATION_CHANNEL_ID;
  channel.name = GameName() + " Notification Channel";
  channel.description = "Generic Notification Channel";
  channel.group.clear();
  channel.importance = 4;
  channel.canBypassDnd = false;
  channel.canShowBadge = false;
  channel.enableLights = false;
  channel.enableVibration = false;
  channel.vibrationPattern.clear();
  channel.lockScreenVisibility = 0;
  engine::Log::Warning("count noti channel a: " + std::to_string(package.GetNotificationChannels().size()));
  package.RegisterChannel(channel);
  engine::Log::Warning("count noti channel b: " + std::to_string(package.GetNotificationChannels().size()));
}

void AndroidNotification::CancelAllNotification() {
  BaseNotification::CancelAllNotification();
  engine::PlatformSdks::LocalNotifications().CancelAllNotifications();
}

void AndroidNotification::ScheduleNotification(const std::string& title, const std::string& message, TimeSpan timeSpan,
                                               bool isRepeat, const std::string& intentData) {
  BaseNotification::ScheduleNotification(title, message, timeSpan, isRepeat, intentData);
  engine::LocalNotification notification;
  notification.title = title;
  notification.text = message;
  notification.smallIcon = "small_icon";
  notification.largeIcon = "large_icon";
  notification.fireTime = engine::DateTime::Now().AddSeconds(timeSpan.count());
  notification.intentData = intentData;
  engine::Log::Warning("AndroidScheduleNotification: " + message);
  if (!IsBlank(intentData)) engine::Log::Warning("intentData: " + intentData);
  if (isRepeat) notification.repeatIntervalSeconds = timeSpan.count();
  auto& package = engine::PlatformSdks::LocalNotifications();
  const int id = package.SendNotification(notification, NOTIFICATION_CHANNEL_ID);
  engine::Log::Warning("SendNotification: " + std::to_string(id));
  engine::Log::Warning(std::string("NotificationStatus: ") +
                       engine::LocalNotificationStatusName(package.CheckScheduledNotificationStatus(id)));
}

}  // namespace ZEV
