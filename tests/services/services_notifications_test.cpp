// The reminder notifications: the configured set and its readers, the module's rescheduling, the
// controller's events and the launch from a notification.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CheatCode.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ModuleController.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Node.h"
#include "engine/platform/FakeLocalNotifications.h"
#include "engine/platform/FakePushMessaging.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "home/ScreenMainMenu.h"
#include "services/NotificationBehaviour.h"
#include "services/NotificationController.h"
#include "services/NotificationData.h"
#include "services_fixture.h"
#include "support/LogCapture.h"

using namespace ZEV;

namespace {

NotificationInfo Info(std::string message, float time, NotificationTimeType type, bool repeat) {
  NotificationInfo info;
  info.message = std::move(message);
  info.time = time;
  info.timeType = type;
  info.isRepeat = repeat;
  return info;
}

// The key 3 is what the launch test later expects to find in tempPersona.
std::shared_ptr<GirlFriend> Companion(int64_t id, std::string name) {
  auto gf = std::make_shared<GirlFriend>();
  gf->id = id;
  gf->firstName = std::move(name);
  gf->personaKey = 3;
  return gf;
}

TEST(NotificationDataTest, DelaysCountInTheirUnits) {
  NotificationData data;
  data.listInfo = {Info("", 30, NotificationTimeType::Second, false), Info("", 2, NotificationTimeType::Hour, true),
                   Info("", 1.5f, NotificationTimeType::Day, false)};
  // Hours count 3600 s and days 86400 s, so 2 hours are 7200 s and a fractional 1.5 days are
  // 129600 s. An index past the end or below zero gives a zero delay instead of reading outside
  // the list.
  EXPECT_DOUBLE_EQ(data.GetTimeSpan(0).count(), 30.0);
  EXPECT_DOUBLE_EQ(data.GetTimeSpan(1).count(), 7200.0);
  EXPECT_DOUBLE_EQ(data.GetTimeSpan(2).count(), 1.5 * 86400.0);
  EXPECT_DOUBLE_EQ(data.GetTimeSpan(3).count(), 0.0);
  EXPECT_DOUBLE_EQ(data.GetTimeSpan(-1).count(), 0.0);
}

TEST(NotificationDataTest, AnEmptyMessageTakesARandomOneFromTheListElseTheFile) {
  engine::Application::SetName("Sorrel");
  struct Case {
    std::vector<std::string> listMgs;
    std::string file;
    std::vector<std::string> possible;
  };
  // The order of choice is the list, then the lines of the file, then the application's name when
  // both are empty. A trailing line break leaves an empty last line, which can be drawn like the
  // others.
  for (const auto& c : {Case{{"from the list"}, "from the file", {"from the list"}},
                        Case{{}, "one\r\ntwo\r\n", {"one", "two", ""}},  // CRLF; the last line is empty
                        Case{{}, "only", {"only"}}, Case{{}, "", {"Sorrel"}}}) {
    NotificationData data;
    data.listMgs = c.listMgs;
    data.fileMessages = c.file;
    data.listInfo = {Info("", 1, NotificationTimeType::Hour, false), Info("fixed", 1, NotificationTimeType::Hour, false)};
    EXPECT_EQ(data.GetMessage(1), "fixed");
    // The draw is random, so it is repeated. The check asks just that the message is a possible
    // one, not that all of them turn up.
    for (int i = 0; i < 20; ++i) {
      const std::string m = data.GetMessage(0);
      EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), m), c.possible.end()) << "[" << m << "]";
    }
  }
  NotificationData lines;
  lines.fileMessages = "a\r\nb\n\nc";
  // The text is split at the line feed and a carriage return before it is removed. The blank line
  // in the middle is kept as an empty message.
  EXPECT_EQ(lines.ListMsgFromFile(), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST(NotificationDataTest, TheShippedAssetLoadsWithItsMessageFile) {
  auto data = NotificationData::Load();
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->listInfo.empty());
  EXPECT_FALSE(data->ListRandomMsg().empty());
  for (const auto& m : data->ListRandomMsg()) EXPECT_FALSE(m.empty()) << "the shipped file has no empty line";
}

class NotificationsTest : public services_test::ServicesFixture {
protected:
  // Builds everything but activates nothing, so a test can still change the player, the launch
  // intent or a node's active flag before it calls Start. The fake platform services go in before
  // the app and its components exist.
  void SetUp() override {
    ServicesFixture::SetUp();
    ::BaseBehaviour::ResetStaticsForTests();
    engine::Application::SetName("Sorrel");
    notifications = std::make_shared<engine::FakeLocalNotifications>(clock);
    push = std::make_shared<engine::FakePushMessaging>();
    engine::PlatformSdks::SetLocalNotifications(notifications);
    engine::PlatformSdks::SetPushMessaging(push);
    app = std::make_unique<engine::App>();
    tweens = std::make_unique<engine::TweenSystem>(*app);
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    auto& scene = app->GetScene();
    engine::Node* bus = scene.CreateRoot("Bus");
    bus->AddComponent<EventController>();
    controller = bus->AddChild("NotificationController")->AddComponent<NotificationController>();
    engine::Node* modules = scene.CreateRoot("Modules");
    cheat = modules->AddChild("CheatCode")->AddComponent<CheatCode>();
    module = modules->AddChild("Notification")->AddComponent<NotificationBehaviour>();
    modules->AddComponent<_ZEVModules::ModuleController>();
    engine::Node* root = engine::ui::CreateCanvas(scene, "UI")->GetNode();
    root->AddComponent<UIGroup>();
    profile = ScreenMainMenu::Create(root);
    auto data = std::make_shared<NotificationData>();
    data->listMgs = {"come back"};
    // The tests below rely on this order: first a repeating entry after two hours whose empty
    // message is filled from listMgs, then a single one after a day with its own text.
    data->listInfo = {Info("", 2, NotificationTimeType::Hour, true), Info("see you", 1, NotificationTimeType::Day, false)};
    module->SetData(data);
    player = Pool::GetShared<PlayerSecret>();
    player->listGirlFriend = {Companion(41, "Ada"), Companion(42, "Mira")};
    player->curGF = player->listGirlFriend[1];
  }
  // Activating wakes the components and the first step starts them; both have to be over before a
  // test raises events.
  void Start() {
    app->GetScene().Activate();
    app->Step(0.016f);
  }
  // The scene is cleared while the UI and tween systems still exist, and those two go before the
  // app they were built on. The launch test calls this and SetUp by hand between its cases, so the
  // pair has to give a fresh fixture.
  void TearDown() override {
    app->GetScene().Clear();
    ui.reset();
    tweens.reset();
    app.reset();
    ::BaseBehaviour::ResetStaticsForTests();
    ServicesFixture::TearDown();
  }
  static void Raise(std::string_view name) { EventController::RaiseEvent(name); }
  // Gives the expected fire time in UTC. It is compared for exact equality, so it must be called
  // before the clock is advanced again.
  engine::DateTime LocalNowPlus(double seconds) const { return engine::DateTime::Now().AddSeconds(seconds).ToUniversalTime(); }

  std::shared_ptr<engine::FakeLocalNotifications> notifications;
  std::shared_ptr<engine::FakePushMessaging> push;
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::TweenSystem> tweens;
  std::unique_ptr<engine::ui::UiSystem> ui;
  NotificationController* controller = nullptr;
  CheatCode* cheat = nullptr;
  NotificationBehaviour* module = nullptr;
  ScreenMainMenu* profile = nullptr;
  std::shared_ptr<PlayerSecret> player;
};

TEST_F(NotificationsTest, NothingIsScheduledBeforeACompanionIsCreatedInTheRun) {
  Start();
  Raise(EventList::GamePlay::SEND_CHAT);
  // Checks that the cheat is registered, so that the empty schedule below is not merely the result
  // of pressing an unknown name.
  ASSERT_NE(cheat->GetCheatCodeParam("Send Test Notification"), nullptr);
  cheat->Press("Send Test Notification");
  EXPECT_TRUE(notifications->scheduled.empty());
  EXPECT_EQ(notifications->cancelAllCalls, 0) << "an earlier run's notifications stay";
  EXPECT_FALSE(module->isAutoRegisNoti) << "the controller's start turns the pause and quit hooks off";
}

TEST_F(NotificationsTest, ACreatedCompanionSetsUpTheChannelAndEachChatReschedulesTheSet) {
  Start();
  Raise(EventList::GamePlay::GIRL_FRIEND_CREATED);
  ASSERT_EQ(notifications->channels.size(), 1u);
  EXPECT_EQ(notifications->channels[0].id, "notification_channel");
  EXPECT_EQ(notifications->channels[0].name, "Sorrel Notification Channel");
  EXPECT_EQ(notifications->channels[0].importance, 4);
  EXPECT_EQ(notifications->permissionRequests, 1);
  EXPECT_EQ(module->IntentData(), "42") << "the current companion";

  // Moves the clock between the companion's creation and the chat, so a delay counted from the
  // creation would miss the expected fire time by five minutes.
  clock->Advance(std::chrono::minutes(5));
  Raise(EventList::GamePlay::SEND_CHAT);
  ASSERT_EQ(notifications->scheduled.size(), 2u);
  const auto& first = notifications->scheduled[0];
  EXPECT_EQ(first.channel, "notification_channel");
  EXPECT_EQ(first.notification.title, "Sorrel");
  EXPECT_EQ(first.notification.text, "come back");
  EXPECT_EQ(first.notification.smallIcon, "small_icon");
  EXPECT_EQ(first.notification.largeIcon, "large_icon");
  EXPECT_EQ(first.notification.intentData, "42");
  EXPECT_EQ(first.notification.fireTime, LocalNowPlus(7200));
  // The configured two hours serve both as the first delay and as the repeat interval. The second
  // entry does not repeat, and its interval is left empty rather than zero.
  EXPECT_EQ(first.notification.repeatIntervalSeconds, 7200.0);
  EXPECT_EQ(notifications->scheduled[1].notification.text, "see you");
  EXPECT_FALSE(notifications->scheduled[1].notification.repeatIntervalSeconds);

  // The count is compared with its value at this point, since earlier steps may have cancelled
  // already. One chat must add exactly one cancel, and the list must stay at two entries instead
  // of growing to four.
  const int cancels = notifications->cancelAllCalls;
  clock->Advance(std::chrono::hours(1));
  Raise(EventList::GamePlay::SEND_CHAT);
  EXPECT_EQ(notifications->cancelAllCalls, cancels + 1);
  ASSERT_EQ(notifications->scheduled.size(), 2u) << "cancelled and scheduled again";
  EXPECT_EQ(notifications->scheduled[0].notification.fireTime, LocalNowPlus(7200)) << "counts from the last message";
  EXPECT_TRUE(notifications->Due().empty());
  // After two hours the first entry is just due, as its fire time itself counts, while the one-day
  // entry is not. That leaves one.
  clock->Advance(std::chrono::hours(2));
  EXPECT_EQ(notifications->Due().size(), 1u);

  Raise(EventList::GamePlay::GIRL_FRIEND_CREATED);
  EXPECT_EQ(notifications->channels.size(), 1u) << "set up once per run";
}

TEST_F(NotificationsTest, TheTestDelayAddsOneNotificationFirstAndABadInputKeepsIt) {
  Start();
  Raise(EventList::GamePlay::GIRL_FRIEND_CREATED);
  auto* entry = cheat->GetCheatCodeParam("Set Test Notification");
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->inputParams.size(), 1u);
  EXPECT_EQ(entry->inputParams[0].label, "Second");
  EXPECT_EQ(entry->inputParams[0].value, "10");
  cheat->Press("Set Test Notification");
  cheat->Press("Send Test Notification");
  // One test notification and the two configured ones make three, with the test one in front. Its
  // ten seconds come from the default input "10".
  ASSERT_EQ(notifications->scheduled.size(), 3u);
  EXPECT_EQ(notifications->scheduled[0].notification.fireTime, LocalNowPlus(10));
  EXPECT_FALSE(notifications->scheduled[0].notification.repeatIntervalSeconds);

  sorrel_test::LogCapture log;
  // Text that is no number must leave the earlier delay of ten seconds in force, neither clearing
  // the test notification nor setting it to zero.
  entry->inputParams[0].value = "soon";
  cheat->Press("Set Test Notification");
  EXPECT_TRUE(log.Contains("not a whole number"));
  cheat->Press("Send Test Notification");
  ASSERT_EQ(notifications->scheduled.size(), 3u);
  EXPECT_EQ(notifications->scheduled[0].notification.fireTime, LocalNowPlus(10));
}

TEST_F(NotificationsTest, TheIntentDataFollowsTheCurrentCompanionElseARandomOne) {
  Start();
  // Without a current companion the id is drawn at random from the two in the list, so either one
  // is right.
  player->curGF = nullptr;
  Raise(EventList::GamePlay::LOGIN_SUCCESS);
  EXPECT_TRUE(module->IntentData() == "41" || module->IntentData() == "42") << module->IntentData();
  player->listGirlFriend.clear();
  module->SetIntentData("41");
  Raise(EventList::GamePlay::LOGIN_SUCCESS);
  EXPECT_EQ(module->IntentData(), "41") << "no companion: the old intent data stays";
}

TEST_F(NotificationsTest, ALaunchFromAKnownCompanionOpensHerProfile) {
  struct Case {
    std::string intent;
    bool opens;
  };
  // Spaces around the id are accepted, but the rest has to be a whole number and the id of a
  // companion in the list: "42abc" is refused although it starts with a known id, "99" is a number
  // nobody has, and "Mira" is a name and not an id.
  for (const auto& c : {Case{"42", true}, Case{" 41 ", true}, Case{"99", false}, Case{"Mira", false},
                        Case{"42abc", false}, Case{"  ", false}}) {
    SCOPED_TRACE(c.intent);
    // The launch intent has to be in place before the components start, so each case runs in a
    // newly built scene.
    TearDown();
    SetUp();
    // Clears the companion that SetUp made current, so one found later must have been set by the
    // launch.
    player->curGF = nullptr;
    notifications->SetLaunchIntent(c.intent);
    Start();
    Raise(EventList::GamePlay::INIT_LOAD_DONE);
    EXPECT_EQ(profile->IsShow(), c.opens);
    if (c.opens) {
      // std::stoll skips the leading space and stops at the trailing one, so " 41 " gives 41. It
      // would throw on "Mira", but the refused cases do not get here.
      const int64_t id = std::stoll(c.intent);
      EXPECT_EQ(profile->CurrentBotID(), id);
      ASSERT_TRUE(player->curGF);
      EXPECT_EQ(player->curGF->id, id);
      EXPECT_EQ(player->lastestHername, player->curGF->firstName);
      EXPECT_EQ(Pool::Get<ZEV::Game>()->trackingGF, player->curGF);
      EXPECT_EQ(Pool::Get<ZEV::Game>()->tempPersona, 3);
    } else {
      EXPECT_EQ(profile->CurrentBotID(), -1);
    }
  }
}

TEST_F(NotificationsTest, PushEventsAreLoggedWithoutTheToken) {
  Start();
  Raise(EventList::Service::FIREBASE_LOADED);
  ASSERT_TRUE(push->HasHandlers());
  // The capture begins before the token is fired, so the token would be found if any part of the
  // handling wrote it out.
  sorrel_test::LogCapture log;
  push->FireToken("secret-registration-value");
  push->FireMessage("sender-7");
  app->Step(0.016f);
  EXPECT_TRUE(log.Contains("registration token"));
  EXPECT_FALSE(log.Contains("secret-registration-value"));
  EXPECT_TRUE(log.Contains("Received a new message from: sender-7"));
}

TEST_F(NotificationsTest, WithoutTheControllerPauseAndQuitReschedule) {
  // An inactive controller does not start, so it cannot turn off the module's own hooks. The test
  // then calls Init on the module itself, and the pause alone has to bring the two configured
  // entries into the schedule.
  controller->gameObject()->SetActive(false);
  Start();
  module->Init();
  const int before = notifications->cancelAllCalls;
  app->SetPaused(true);
  EXPECT_EQ(notifications->cancelAllCalls, before + 1);
  EXPECT_EQ(notifications->scheduled.size(), 2u);
  app->SetPaused(false);
  EXPECT_EQ(notifications->cancelAllCalls, before + 1) << "resuming schedules nothing";
}

}  // namespace
