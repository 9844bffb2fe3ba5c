#pragma once
// The reminder module, on the Modules node (ModuleController::notificationBehaviour): it cancels
// and schedules the whole configured set at once, each notification carrying the intent data (a
// companion id). Nothing is scheduled before Init, so notifications of an earlier run stay as
// they were until the module is set up. On pause and on quit it reschedules while
// isAutoRegisNoti is set (the notification controller clears it at its start). Main thread only.
#include <memory>
#include <string>

#include "core/BaseBehaviour.h"
#include "services/BaseNotification.h"
#include "services/NotificationData.h"

namespace ZEV {

class NotificationBehaviour : public ::BaseBehaviour {
public:
  // The configured set, loaded on first use; null when the asset is missing.
  NotificationData* Data();
  // The platform form, made on first use.
  BaseNotification& Notification();
  // Never null: the empty text when none was set.
  const std::string& IntentData();
  void SetIntentData(std::string intentData) { m_IntentData = std::move(intentData); }

  void Init();
  bool IsInit() const { return m_IsInit; }
  // Cancels everything, then schedules the test notification (when its delay is set) and every
  // configured one in order. Nothing without the asset or before Init.
  void RegisterNotification();

  // Tests and tools put their own asset or platform form in place.
  void SetData(std::shared_ptr<NotificationData> data);
  void SetNotification(std::unique_ptr<BaseNotification> notification) { m_Notification = std::move(notification); }

  bool isAutoRegisNoti = true;

protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

private:
  std::string m_IntentData;
  bool m_IsInit = false;
  bool m_DataLoaded = false;
  std::shared_ptr<NotificationData> m_Data;
  std::unique_ptr<BaseNotification> m_Notification;
};

}  // namespace ZEV
