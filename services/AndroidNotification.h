#pragma once
// The phone form of the local notifications: one channel, "notification_channel", and each
// notification sent to it with the app's icons, a fire time of local now plus the delay and,
// when it repeats, the delay as interval. The permission is requested at set-up.
#include "engine/platform/ILocalNotifications.h"
#include "services/BaseNotification.h"

namespace ZEV {

class AndroidNotification : public BaseNotification {
public:
  void Init() override;
  void CancelAllNotification() override;
  void ScheduleNotification(const std::string& title, const std::string& message, TimeSpan timeSpan, bool isRepeat,
                            const std::string& intentData) override;

  const engine::LocalNotificationChannel& Channel() const { return m_AndroidNotificationChannel; }

private:
  engine::LocalNotificationChannel m_AndroidNotificationChannel;
};

}  // namespace ZEV
