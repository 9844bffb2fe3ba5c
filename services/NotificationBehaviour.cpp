/*
 * Loads the reminder set once, makes the platform form on demand and rebuilds the whole schedule
 * in one pass. Init opens the gate; after that a direct call, a pause or a quit can lead to
 * RegisterNotification.
 */
#include "services/NotificationBehaviour.h"

#include "services/AndroidNotification.h"

namespace ZEV {

NotificationData* NotificationBehaviour::Data() {
  if (!m_DataLoaded) {
    // Set before the load, so a missing asset is remembered and not looked up again on every call.
    m_DataLoaded = true;
    m_Data = NotificationData::Load();
  }
  return m_Data.get();
}

void NotificationBehaviour::SetData(std::shared_ptr<NotificationData> data) {
  m_Data = std::move(data);
  // Keeps Data() from loading the asset over the given set; a null set therefore counts as
  // missing.
  m_DataLoaded = true;
}

BaseNotification& NotificationBehaviour::Notification() {
  if (!m_Notification) m_Notification = std::make_unique<AndroidNotification>();
  return *m_Notification;
}

const std::string& NotificationBehaviour::IntentData() { return m_IntentData; }

void NotificationBehaviour::Init() {
  Notification().Init();
  m_IsInit = true;
}

void NotificationBehaviour::RegisterNotification() {
  NotificationData* data = Data();
  if (!data || !m_IsInit) return;
  BaseNotification& notification = Notification();
  // Cancelling first keeps repeated calls from piling up duplicates.
  notification.CancelAllNotification();
  const std::string title = BaseNotification::GameName();
  if (notification.CheatCodeShowNotificationTime != 0)
    notification.ScheduleNotification(title, data->RandomMessage(),
                                      BaseNotification::TimeSpan{notification.CheatCodeShowNotificationTime}, false,
                                      IntentData());
  for (size_t i = 0; i < data->listInfo.size(); ++i) {
    // The position in listInfo is the id by which the message and the delay are fetched.
    const int id = static_cast<int>(i);
    notification.ScheduleNotification(title, data->GetMessage(id), data->GetTimeSpan(id), data->listInfo[i].isRepeat,
                                      IntentData());
  }
}

void NotificationBehaviour::OnApplicationPause(bool paused) {
  if (paused && isAutoRegisNoti) RegisterNotification();
}

void NotificationBehaviour::OnApplicationQuit() {
  if (isAutoRegisNoti) RegisterNotification();
}

}  // namespace ZEV
