/*
 * Checks the modules that carry events to the analytics, social and attribution SDKs, and the
 * analytics set-up they depend on, without a hub or a scene. Events pushed before an SDK is ready
 * are cached and go out through PushCachedEvents; after a failed set-up the cache is bounded. The
 * set-up answers through the main dispatcher, so tests drain it to move from initialising to a
 * final state. What the SDKs received is read from the fixture's fakes.
 */
#include <gtest/gtest.h>

#include "engine/kernel/Dispatcher.h"
#include "services/AdjustAnalyticModule.h"
#include "services/FBAnalyticEvent.h"
#include "services/FirebaseAnalyticModule.h"
#include "services/SetUpFirebaseModule.h"
#include "services_fixture.h"

using namespace ZEV;

namespace {

class OutputsTest : public services_test::ServicesFixture {
public:
  // Init does not answer at once; draining the dispatcher delivers the result. With a failing
  // dependency status the set-up ends in FailInit here, so callers that need another state check
  // it.
  void Ready(SetUpFirebaseModule& setUp) {
    setUp.Init(nullptr);
    engine::Dispatcher::Main().Drain();
  }
};

TEST_F(OutputsTest, NamesAndParametersReachTheSdkTyped) {
  SetUpFirebaseModule setUp;
  Ready(setUp);
  FirebaseAnalyticModule out(&setUp, {});
  EventParams p;
  p.Set("level", 7);
  p.Set("flag", true);
  p.Set("name", "x");
  p.Set("nothing", engine::AnalyticsValue{});
  p.Set("list", engine::AnalyticsValue{engine::JsonNode::array({1, 2})});
  // The space and the hyphen both become underscores. Of the five parameters the empty value and
  // the array are dropped, and value and currency are added in front: 5 - 2 + 2 = 5. The bool
  // arrives as the integer 1.
  out.PushEvent("my event-name", 1, &p);
  ASSERT_EQ(analytics->events.size(), 1u);
  const auto& e = analytics->events[0];
  EXPECT_EQ(e.name, "my_event_name");
  ASSERT_EQ(e.params.size(), 5u);  // value, currency, level, flag, name
  EXPECT_DOUBLE_EQ(std::get<double>(e.params[0].value), 7.0);
  EXPECT_EQ(std::get<std::string>(e.params[1].value), "USD");
  EXPECT_EQ(std::get<int64_t>(engine::FakeAnalyticsSdk::FindParam(e, "flag")->value), 1);
  out.PushEvent("bare", 2, nullptr);
  EXPECT_EQ(analytics->events.back().params.size(), 2u);
}

TEST_F(OutputsTest, CacheKeepsOrderAcrossReadinessAndPropertiesKeepTheLastValue) {
  analytics->holdChecks = true;
  SetUpFirebaseModule setUp;
  setUp.Init(nullptr);
  FirebaseAnalyticModule out(&setUp, {"ignored"});
  for (auto* name : {"a", "ignored", "b", "c"}) out.PushEvent(name, 1, nullptr);
  out.SetUserProperty("p", "1");
  out.SetUserProperty("p", "2");
  out.PushCachedEvents();  // not ready: nothing moves
  EXPECT_EQ(out.CachedEventCount(), 4u);
  analytics->CompleteChecks();
  engine::Dispatcher::Main().Drain();
  out.PushCachedEvents();
  // Pushed after the flush, so it must arrive behind the cached events. The two writes to "p"
  // reach the SDK as a single property with the later value.
  out.PushEvent("d", 1, nullptr);
  std::vector<std::string> names;
  for (auto& e : analytics->events) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
  ASSERT_EQ(analytics->userProperties.size(), 1u);
  EXPECT_EQ(analytics->userProperties[0].second, "2");
}

TEST_F(OutputsTest, AfterAFailedSetUpOnlyTheNewestEventsAreKept) {
  analytics->dependencyStatus = engine::DependencyStatus::UnavailableMissing;
  SetUpFirebaseModule setUp;
  Ready(setUp);
  ASSERT_EQ(setUp.GetState(), SdkState::FailInit);
  FirebaseAnalyticModule out(&setUp, {});
  // Twenty more than the limit: after a failure nothing empties the cache, so without the bound it
  // would grow for the rest of the run.
  for (size_t i = 0; i < FirebaseAnalyticModule::MAX_CACHED_AFTER_FAIL + 20; ++i) out.PushEvent("e", 1, nullptr);
  EXPECT_EQ(out.CachedEventCount(), FirebaseAnalyticModule::MAX_CACHED_AFTER_FAIL);
}

TEST_F(OutputsTest, SocialOutputWaitsForInitialisationAndSendsParamsUnchanged) {
  FBAnalyticEvent out;
  EventParams p;
  p.Set("level", 7);
  p.Set("flag", true);
  // Unlike the analytics output, this one keeps the space in the name and passes the bool on as a
  // bool.
  out.PushEvent("a b", 1, &p);
  EXPECT_TRUE(social->events.empty());
  social->initialized = true;
  out.PushCachedEvents();
  ASSERT_EQ(social->events.size(), 1u);
  EXPECT_EQ(social->events[0].name, "a b");
  EXPECT_FLOAT_EQ(*social->events[0].valueToSum, 1.0f);
  EXPECT_TRUE(std::get<bool>(*social->events[0].params->Find("flag")));
}

TEST_F(OutputsTest, AfterAFailedSocialSetUpOnlyTheNewestEventsAreKept) {
  FBAnalyticEvent out;
  for (size_t i = 0; i < AnalyticEventData::MAX_CACHED_AFTER_FAIL + 20; ++i) out.PushEvent("e", 1, nullptr);
  EXPECT_EQ(out.CachedEventCount(), AnalyticEventData::MAX_CACHED_AFTER_FAIL + 20) << "still waiting: nothing dropped";
  out.SetUpFailed();
  // With this push MAX_CACHED_AFTER_FAIL + 21 events have come in, so the 21 oldest have to go. An
  // SDK that becomes ready later still gets the ones that are left.
  out.PushEvent("last", 1, nullptr);
  EXPECT_EQ(out.CachedEventCount(), AnalyticEventData::MAX_CACHED_AFTER_FAIL);
  social->initialized = true;
  out.PushCachedEvents();
  ASSERT_EQ(social->events.size(), AnalyticEventData::MAX_CACHED_AFTER_FAIL);
  EXPECT_EQ(social->events.back().name, "last") << "the newest are the ones kept";
}

TEST_F(OutputsTest, TheAttributionAppTokenIsNeverLogged) {
  std::vector<std::string> lines;
  const int id = engine::Log::Subscribe(
      [&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  const std::string token = "app-token-0123456789";
  // An empty token is logged as null and a set one as the mask, so the log tells whether there is
  // a token without showing it.
  AdjustAnalyticModule set("", "", true);
  AdjustAnalyticModule withToken(token, "", true);
  // The listener writes to a local vector, so it is removed before the lines are read and before
  // that vector goes out of scope.
  engine::Log::Unsubscribe(id);
  bool saidNull = false, saidSet = false;
  for (const auto& line : lines) {
    EXPECT_EQ(line.find(token), std::string::npos) << line;
    saidNull |= line == "Adjust AppID: null";
    saidSet |= line == "Adjust AppID: " + engine::Log::SECRET_MASK;
  }
  EXPECT_TRUE(saidNull);
  EXPECT_TRUE(saidSet);
  ASSERT_TRUE(attribution->started);
  EXPECT_EQ(attribution->started->appToken, token) << "the SDK still gets it";
}

TEST_F(OutputsTest, SetUpAnswersComeAFrameLaterNeverInsideInit) {
  SetUpFirebaseModule setUp;
  int calls = 0;
  // A success adds 1 and a failure 100, so a final 1 means exactly one call, and a successful one;
  // two successes would give 2.
  setUp.Init([&](bool ok) { calls += ok ? 1 : 100; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(setUp.GetState(), SdkState::Initializing);
  engine::Dispatcher::Main().Drain();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(setUp.IsReady());
}

}  // namespace
