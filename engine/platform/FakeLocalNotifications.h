#pragma once
// Local notifications for tests: an in-memory schedule read against a ManualClockSource (install
// the same source as engine::Clock so the game's "now" and the schedule's agree), every call
// counted, and a launch intent a test sets. Fire times are held in UTC.
#include <chrono>
#include <memory>
#include <vector>

#include "engine/kernel/Clock.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/platform/ILocalNotifications.h"

namespace engine {

class FakeLocalNotifications : public ILocalNotifications {
public:
  struct Entry {
    int id = 0;
    std::string channel;
    LocalNotification notification;
  };

  explicit FakeLocalNotifications(std::shared_ptr<ManualClockSource> clock) : m_Clock(std::move(clock)) {}

  std::vector<LocalNotificationChannel> channels;
  std::vector<Entry> scheduled;
  std::optional<LaunchNotification> launch;
  int permissionRequests = 0;
  int cancelAllCalls = 0;

  // The run was opened from a notification carrying this intent data.
  void SetLaunchIntent(std::string intentData) { launch = LaunchNotification{0, std::move(intentData)}; }

  // The entries whose (first) fire time has come by the clock, in schedule order.
  std::vector<Entry> Due() const {
    const auto ticks = std::chrono::duration_cast<DateTime::Ticks>(m_Clock->UtcNow().time_since_epoch()).count();
    const DateTime now(DateTime::UNIX_EPOCH_TICKS + ticks, DateTime::Kind::Utc);
    std::vector<Entry> due;
    for (const Entry& e : scheduled)
      if (e.notification.fireTime <= now) due.push_back(e);
    return due;
  }

  void RegisterChannel(const LocalNotificationChannel& channel) override {
    for (auto& c : channels)
      if (c.id == channel.id) {
        c = channel;
        return;
      }
    channels.push_back(channel);
  }
  std::vector<LocalNotificationChannel> GetNotificationChannels() override { return channels; }
  void RequestPermission(std::function<void(bool granted)> done) override {
    ++permissionRequests;
    Dispatcher::Main().Post([done = std::move(done)] {
      if (done) done(true);
    });
  }
  void CancelAllNotifications() override {
    ++cancelAllCalls;
    scheduled.clear();
  }
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override {
    Entry e{m_NextId++, channelId, notification};
    e.notification.fireTime = notification.fireTime.ToUniversalTime();
    scheduled.push_back(std::move(e));
    return scheduled.back().id;
  }
  LocalNotificationStatus CheckScheduledNotificationStatus(int id) override {
    for (const Entry& e : scheduled)
      if (e.id == id) return LocalNotificationStatus::Scheduled;
    return LocalNotificationStatus::Unknown;
  }
  std::optional<LaunchNotification> GetLastNotificationIntent() override { return launch; }

private:
  std::shared_ptr<ManualClockSource> m_Clock;
  int m_NextId = 1;
};

}  // namespace engine
