// The services configuration, the SDK set-up mocks and the leaderboard stand-in at their edges.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/EditorHelper.h"
#include "core/ScoreModule.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Node.h"
#include "services/LeaderBoardMock.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/SetUpFirebaseModule.h"
#include "services/SetUpSdkMock.h"
#include "services_fixture.h"

using namespace ZEV;

namespace {

class ConfigTest : public services_test::ServicesFixture {};

TEST_F(ConfigTest, PlatformTextChoosesTheVersionIgnoringCase) {
  ServicesConfig config;
  config.versionIOS.version = "ios-version";
  config.versionAndroid.version = "android-version";
  // Only the text "ios", in any case, selects the iOS version. Everything else falls to Android,
  // including an empty text and "ios " with a trailing space, because the text is not trimmed.
  struct Case {
    const char* platform;
    const char* version;
  } cases[] = {{"IOS", "ios-version"}, {"iOS", "ios-version"}, {"ios", "ios-version"},
               {"android", "android-version"}, {"", "android-version"}, {"ios ", "android-version"}};
  for (const Case& c : cases) EXPECT_EQ(config.GetPlatformVersion(c.platform).version, c.version) << c.platform;
  config.platform = "iOS";
  // Without an argument the platform field of the config is used, by the same rule.
  EXPECT_EQ(config.GetPlatformVersion().version, "ios-version");
}

TEST_F(ConfigTest, VersionByPlatformLeavesOnlyThatVersionsTestActive) {
  ServicesConfig config;
  // The first key appears twice on purpose: the selection must go through the whole list and keep
  // each match active, not stop at the first.
  for (const char* key : {"AB_20220414", "AB_20230101", "AB_20220414"}) {
    auto test = std::make_shared<ABTestConfig>();
    test->KeyName = key;
    test->IsActive = true;
    config.abTestConfigs.push_back(test);
  }
  config.SetActiveAbByVersion();  // not by platform: nothing changes
  for (const auto& t : config.abTestConfigs) EXPECT_TRUE(t->IsActive);
  config.isVersionByPlatform = true;
  config.SetActiveAbByVersion();
  std::vector<bool> active;
  for (const auto& t : config.abTestConfigs) active.push_back(t->IsActive);
  EXPECT_EQ(active, (std::vector<bool>{true, false, true}));
}

TEST_F(ConfigTest, TheCustomEventSwitchJoinsTheRemoteListOnce) {
  ServicesConfig config;
  config.remoteCustomEventFirebase = std::make_shared<RemoteConfigData>();
  // Called for its effect: this call adds the switch to the list, and the next one must find it
  // there and not add a second copy.
  config.GetRemoteConfigs();
  EXPECT_EQ(config.GetRemoteConfigs().size(), 1u);
}

TEST_F(ConfigTest, FieldsWithoutReadersLoadAndNoTokenComesFromTheFile) {
  const auto file = dir.Path() / "services.json";
  // The JSON is joined from several raw strings, so the commas at their ends belong to the
  // document. It does contain a kochavaConfig section, which means the null pointer checked at the
  // end comes from the loader passing it over.
  std::ofstream(file) << R"({"dailyMissionConfigs":[{"KeyName":"chat_3","ConditionValue":3,"IsCanSkip":true,)"
                      << R"("RewardEarn":20,"SkipCost":5}],"DtaAppId":"dta-1","IsLoginOldNick":true,)"
                      << R"("AppodealConfig":{"android":{"appID":"ap-1"}},"IronSourceConfig":{"ios":{"appID":"is-1"}},)"
                      << R"("kochavaConfig":{"androidID":"from-the-file"}})";
  const auto config = ServicesConfig::LoadFromFile(file);
  // An assertion, not an expectation, because the next line takes the first element.
  ASSERT_EQ(config->dailyMissionConfigs.size(), 1u);
  const auto& mission = *config->dailyMissionConfigs[0];
  EXPECT_EQ(mission.KeyName, "chat_3");
  EXPECT_EQ(mission.ConditionValue, 3);
  EXPECT_TRUE(mission.IsCanSkip);
  EXPECT_EQ(mission.RewardEarn, 20);
  EXPECT_EQ(mission.SkipCost, 5);
  EXPECT_EQ(config->DtaAppId, "dta-1");
  EXPECT_TRUE(config->IsLoginOldNick);
  ASSERT_TRUE(config->AppodealConfig && config->IronSourceConfig);
  EXPECT_EQ(config->AppodealConfig->android.appID, "ap-1");
  EXPECT_EQ(config->IronSourceConfig->ios.appID, "is-1");
  EXPECT_FALSE(config->kochavaConfig) << "app tokens never come from the configuration file";
}

TEST_F(ConfigTest, TheSetUpMockFailsAtOnceAndASecondSetUpGetsTheOneAnswer) {
  SetUpSdkMock mock;
  int answers = 0;
  // A false answer adds 1 and a true one 100, so a total of 1 means exactly one call and that it
  // reported failure.
  mock.Init([&](bool ok) { answers += ok ? 100 : 1; });
  EXPECT_EQ(answers, 1) << "called back false at once";
  EXPECT_EQ(mock.GetState(), SdkState::FailInit);
  EXPECT_FALSE(mock.IsReady());
  mock.Init(nullptr);  // no callback: nothing to call

  // Holds the dependency check open, so that the second Init arrives while the first is still
  // running. Without it the first caller could already have its answer.
  analytics->holdChecks = true;
  SetUpFirebaseModule setUp;
  int first = 0, second = 0;
  setUp.Init([&](bool) { ++first; });
  setUp.Init([&](bool ok) { second += ok ? 1 : 100; });
  analytics->CompleteChecks();
  // The answer travels through the main dispatcher, so completing the check is not enough to reach
  // the callback.
  engine::Dispatcher::Main().Drain();
  EXPECT_EQ(first, 0) << "the running check answers the latest caller only";
  EXPECT_EQ(second, 1);
}

TEST_F(ConfigTest, TheLeaderboardStandInKeepsScoresAndTheOtherFormsDoNothing) {
  LeaderBoardMock board;
  int done = 0, scores = 0;
  board.SubmitPlayerScore("a", 7, [&](bool ok) { done += ok; });
  EXPECT_EQ(board.GetPlayerScore("a", 0), 7);
  EXPECT_EQ(board.GetPlayerScore("unknown", -1), -1);
  // The form with a table name returns the default of 3 although "a" has a stored score of 7: it
  // does not look into the store.
  EXPECT_EQ(board.GetPlayerScore("table", "a", 3), 3);
  // Two names and two scores are stored by one call, which answers once. Together with the first
  // submission that makes 2.
  board.SubmitPlayerScore("b", 1, "c", 2, [&](bool ok) { done += ok; });
  EXPECT_EQ(board.GetPlayerScore("c", 0), 2);
  EXPECT_EQ(done, 2);
  // From here on the callbacks are accepted but never called, so done stays at 2 and scores at 0.
  board.SubmitPlayerScore("table", "d", 9, [&](bool) { ++done; });
  board.ShowLeaderBoard("a", [&](bool) { ++done; });
  board.RequestPlayerScore("a", [&](int) { ++scores; });
  board.RequestPlayerScore("table", "a", [&](int) { ++scores; });
  board.ShowLeaderBoard();
  board.ShowLeaderBoardCache("a");
  board.SetIsCache(true);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(scores, 0);
  EXPECT_EQ(board.GetPlayerScore("d", 0), 0) << "the table form stores nothing";
  EXPECT_EQ(board.GetLastResult(), "");
}

TEST_F(ConfigTest, TheHubBuildsTheScoreServiceOverItsEncipheredStoreAndLeaderboard) {
  engine::App app;
  auto* hub = app.GetScene().CreateRoot("Services")->AddComponent<ServicesController>();
  // The scene is not activated in this test, so the awake step that builds the services is called
  // by hand.
  hub->BehaviourAwake();
  auto* score = dynamic_cast<ScoreModule*>(hub->Score());
  ASSERT_NE(score, nullptr);
  // The score service must use the very objects the hub hands out. A second store or leaderboard
  // would keep its data apart from what other users of the hub see.
  EXPECT_EQ(score->dataService, hub->DataSecure());
  EXPECT_EQ(score->leaderBoardService, hub->LeaderBoard());
  int calls = 0;
  ServicesController::SafeInvoke([&] { ++calls; });
  ServicesController::SafeInvoke(nullptr);
  ServicesController::DoActionIfNotNull<ServicesController>(hub, [&](ServicesController*) { ++calls; });
  ServicesController::DoActionIfNotNull<ServicesController>(nullptr, [&](ServicesController*) { ++calls; });
  // Two of the four calls count: the empty callback and the null target are both skipped.
  EXPECT_EQ(calls, 2);
  engine::Dispatcher::Main().Drain();  // the SDK answers the awake asked for, while their askers live
}

TEST_F(ConfigTest, TheSpreadsheetRequestCarriesItsSettingsNotConstants) {
  // The address and the token are static settings of EditorHelper, so they must be set before the
  // request is built and cleared again at the end.
  EditorHelper::SetMiddleman("https://middleman.example", "fourteen-chars");
  const engine::HttpRequest request = EditorHelper::GetWebRequestCsvFromAuthUrl("https://sheet/1");
  EXPECT_EQ(request.method, engine::HttpMethod::Post);
  // The request joins a fixed path to the address that was set, with one slash between them.
  EXPECT_EQ(request.url, "https://middleman.example/google-sheets-middleman");
  // The body is compared as text, so the order of the keys matters here as well as their values.
  EXPECT_EQ(request.body, R"({"token":"fourteen-chars","sheetUrl":"https://sheet/1","format":"jsonarray"})");
  ASSERT_NE(request.FindHeader("Content-Type"), nullptr);
  EXPECT_EQ(*request.FindHeader("Content-Type"), "application/json");
  // The token is known to the log as a secret by now, so any text that contains it is printed with
  // the mask in its place.
  EXPECT_EQ(engine::Log::Masked("token fourteen-chars"), "token " + engine::Log::SECRET_MASK);
  EditorHelper::SetMiddleman("", "");
  // The log's list of secrets is global. Left filled, it would go on masking this token in later
  // tests.
  engine::Log::ClearSecrets();
}

}  // namespace
