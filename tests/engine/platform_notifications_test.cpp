// The desktop local notifications: a store in the data folder that logs what would fire.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/platform/PlatformTicker.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using engine::DateTime;
using engine::DesktopLocalNotifications;
using engine::LocalNotificationStatus;

class DesktopNotificationsTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    clock = std::make_shared<engine::ManualClockSource>(
        std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours{10}, 7 * 3600);
    engine::Clock::SetSource(clock);
  }
  void TearDown() override {
    engine::PlatformSdks::Reset();
    engine::Clock::SetSource(nullptr);
    engine::Log::SetEcho(true);
  }
  // A notification due in `seconds` of local time, as the game schedules one.
  static engine::LocalNotification In(double seconds, std::string title, std::optional<double> repeat = std::nullopt) {
    engine::LocalNotification n;
    n.title = std::move(title);
    n.text = "text";
    n.fireTime = DateTime::Now().AddSeconds(seconds);
    n.repeatIntervalSeconds = repeat;
    n.intentData = "42";
    return n;
  }

  sorrel_test::TempDataDir dir{"notifications"};
  std::shared_ptr<engine::ManualClockSource> clock;
};

TEST_F(DesktopNotificationsTest, ADueEntryLogsOnceAndIsDeliveredARepeatingOneMovesOn) {
  sorrel_test::LogCapture log;
  DesktopLocalNotifications store;
  const int once = store.SendNotification(In(10, "Once"), "notification_channel");
  const int hourly = store.SendNotification(In(7200, "Hourly", 7200), "notification_channel");
  EXPECT_EQ(store.CheckScheduledNotificationStatus(once), LocalNotificationStatus::Scheduled);
  EXPECT_EQ(store.Entries()[1].notification.fireTime.GetKind(), DateTime::Kind::Utc);

  EXPECT_EQ(store.FireDue(), 0);
  clock->Advance(std::chrono::seconds(10));
  EXPECT_EQ(store.FireDue(), 1);
  EXPECT_EQ(log.Count("Notification would fire: " + std::to_string(once) + " Once"), 1);
  EXPECT_EQ(store.CheckScheduledNotificationStatus(once), LocalNotificationStatus::Delivered);
  EXPECT_EQ(store.FireDue(), 0) << "a delivered entry fires once";

  // Closed for five hours: the hourly one fires once and moves on to the next time ahead.
  const DateTime first = store.Entries()[1].notification.fireTime;
  clock->Advance(std::chrono::hours(5));
  EXPECT_EQ(store.FireDue(), 1);
  EXPECT_EQ(store.CheckScheduledNotificationStatus(hourly), LocalNotificationStatus::Scheduled);
  EXPECT_DOUBLE_EQ(store.Entries()[1].notification.fireTime.SecondsSince(first), 2 * 7200.0);
  EXPECT_EQ(store.CheckScheduledNotificationStatus(999), LocalNotificationStatus::Unknown);
}

TEST_F(DesktopNotificationsTest, TheScheduleSurvivesARestartAndNamesTheLaunchingNotification) {
  int id = 0;
  {
    DesktopLocalNotifications store;
    engine::LocalNotificationChannel channel;
    channel.id = "notification_channel";
    channel.name = "Sorrel Notification Channel";
    channel.importance = 4;
    store.RegisterChannel(channel);
    store.RegisterChannel(channel);
    id = store.SendNotification(In(3600, "Later", 3600), "notification_channel");
  }
  auto text = engine::Files::ReadAll(dir.Path() / "notifications.json");
  ASSERT_TRUE(text);
  auto root = engine::Json::Parse(*text);
  ASSERT_TRUE(root);
  const auto& entry = (*root)["notifications"][0];
  EXPECT_EQ(entry["channel"], "notification_channel");
  EXPECT_EQ(entry["intentData"], "42");
  EXPECT_EQ(entry["repeatInterval"], 3600.0);
  EXPECT_EQ(entry["status"], "Scheduled");
  EXPECT_EQ(entry["fireTime"].get<std::string>().back(), 'Z') << "kept in UTC";

  DesktopLocalNotifications again;
  again.SetLaunchNotificationId(id);
  ASSERT_EQ(again.GetNotificationChannels().size(), 1u);
  EXPECT_EQ(again.GetNotificationChannels()[0].importance, 4);
  auto launch = again.GetLastNotificationIntent();
  ASSERT_TRUE(launch);
  EXPECT_EQ(launch->intentData, "42");
  again.CancelAllNotifications();
  EXPECT_TRUE(again.GetLastNotificationIntent()) << "the launch was read before the cancel";
  EXPECT_EQ(again.SendNotification(In(1, "New"), "notification_channel"), id + 1) << "ids are never reused";

  DesktopLocalNotifications unknown;
  unknown.SetLaunchNotificationId(id);
  EXPECT_FALSE(unknown.GetLastNotificationIntent()) << "a cancelled notification opens nothing";
  DesktopLocalNotifications plain;
  EXPECT_FALSE(plain.GetLastNotificationIntent());
}

TEST_F(DesktopNotificationsTest, ADamagedStoreIsKeptAsideAndReported) {
  engine::Files::WriteAtomic(dir.Path() / "notifications.json", "{not json");
  sorrel_test::LogCapture log;
  DesktopLocalNotifications store;
  EXPECT_TRUE(store.Entries().empty());
  bool kept = false;
  for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
    if (f.path().filename().string().rfind("notifications.json.corrupt-", 0) == 0)
      kept = engine::Files::ReadAll(f.path()) == std::string("{not json");
  EXPECT_TRUE(kept);
  EXPECT_TRUE(log.Contains("damaged"));
}

TEST_F(DesktopNotificationsTest, TheTickerChecksOnceASecondOfFrameTimeAndPermissionIsGranted) {
  auto store = std::make_shared<DesktopLocalNotifications>();
  engine::PlatformSdks::SetLocalNotifications(store);
  engine::App app;
  engine::PlatformTicker ticker(&app);
  store->SendNotification(In(0, "Now"), "notification_channel");
  sorrel_test::LogCapture log;
  bool granted = false;
  store->RequestPermission([&](bool g) { granted = g; });
  app.Step(0.5f);
  EXPECT_TRUE(granted);
  EXPECT_FALSE(log.Contains("Notification would fire")) << "half a second: not checked yet";
  app.Step(0.5f);
  EXPECT_EQ(log.Count("Notification would fire"), 1);
}

}  // namespace
