#pragma once
// The app's side of the platform's local notifications: set-up, cancel-all, scheduling one
// notification, the permission. The platform forms derive from it; the base only logs and adds
// the developer entry "Set Test Notification" (input "Second", 10), which sets the extra test
// notification's delay for the run. The platform package is reached through
// engine::PlatformSdks::LocalNotifications(). Main thread only.
#include <chrono>
#include <memory>
#include <string>

namespace ZEV {

class BaseNotification {
public:
  using TimeSpan = std::chrono::duration<double>;
  static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification_channel";

  virtual ~BaseNotification() = default;

  // The product name as the engine reports it.
  static std::string GameName();

  virtual void Init();
  virtual void CancelAllNotification();
  virtual void ScheduleNotification(const std::string& title, const std::string& message, TimeSpan timeSpan,
                                    bool isRepeat, const std::string& intentData);
  virtual void RequestAuthorization();

  // Seconds until an extra test notification at each rescheduling; 0 for none.
  int CheatCodeShowNotificationTime = 0;

  // The developer entry's action: a whole number replaces the delay; anything else keeps it.
  void SetTestDelayFromText(const std::string& text);

private:
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // the developer entry checks it
};

}  // namespace ZEV
