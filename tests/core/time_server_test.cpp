// Server time: body parsing, check modes, the in-flight rule, the time-out and the refresh.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/TimeCounter.h"
#include "core/TimeModule.h"
#include "core/TimeServerModule.h"
#include "core_fixture.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Node.h"
#include "support/CaseName.h"
#include "support/FakeRequester.h"

namespace core_test {
namespace {

using ZEV::TimeCheckType;
using ZEV::TimeServerModule;

// Drives the server-time module with a fake requester, which holds each request until the test
// answers it, and a device clock that moves only by hand. A test picks a check type, asks for the
// time, answers by request index and steps the app so that the result can be reported. Time-outs
// and refreshes follow the app's steps, not the hand-moved clock. The empty behaviour gives the
// module a host in the scene.
class Host : public engine::Behaviour {};

class TimeServerTest : public CoreFixture {
protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The device clock starts fifty 365-day years after the epoch, with a local offset of 3600 s,
    // so UTC and local time can be told apart.
    clock = std::make_shared<engine::ManualClockSource>(engine::TimePoint{} + std::chrono::hours(24 * 365 * 50), 3600);
    engine::Clock::SetSource(clock);
    host = Scene().CreateRoot("Hub")->AddComponent<Host>();
    module = std::make_unique<TimeServerModule>(host, nullptr, http.Get());
    app->Step(0.016f);
  }
  void TearDown() override {
    // The module goes first, since it was built on a host that lives in the scene of the base
    // fixture. The clock source is static and has to be put back as well.
    module.reset();
    engine::Clock::SetSource(nullptr);
    CoreFixture::TearDown();
  }
  void Answer(size_t i, long status, std::string body) { http.Answer(i, status, std::move(body)); }

  std::shared_ptr<engine::ManualClockSource> clock;
  Host* host = nullptr;
  std::unique_ptr<TimeServerModule> module;
  sorrel_test::FakeRequester http;
  // Both names refer to the lists inside the fake, so the request and the promise at one index
  // belong to the same call.
  std::vector<engine::HttpRequest>& requests = http.requests;
  std::vector<engine::Promise<engine::HttpResponse>>& pending = http.pending;
};

TEST_F(TimeServerTest, ParsesUnixSeconds) {
  struct Case {
    const char* body;
    bool ok;
    int64_t seconds;
  };
  // Blanks around the number and a sign are accepted; a trailing letter is not. The twenty-digit
  // number does not fit 64 bits. The last one does fit, but a date counts in ticks, many to a
  // second, and cannot hold that many seconds.
  for (auto c : {Case{"1700000000", true, 1700000000}, Case{" \n+1700000000 \r\n", true, 1700000000},
                 Case{"-5", true, -5}, Case{"abc", false, 0}, Case{"", false, 0}, Case{"12x", false, 0},
                 Case{"99999999999999999999", false, 0}, Case{"9223372036854775807", false, 0}}) {
    auto t = TimeServerModule::ParseUnixSeconds(c.body);
    EXPECT_EQ(t.has_value(), c.ok) << c.body;
    if (t) {
      EXPECT_EQ(t->ToUnixSeconds(), c.seconds);
    }
  }
}

TEST_F(TimeServerTest, AnswerGivesServerTimeInUtcAndLocal) {
  // A module left at its default check type sends no request, so online checking has to be chosen
  // first.
  module->SetCheckType(TimeCheckType::AllOnline);
  std::vector<bool> results;
  module->RequestTimeNow([&](bool ok) { results.push_back(ok); });
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].url, TimeServerModule::REQUEST_URL);
  EXPECT_DOUBLE_EQ(requests[0].timeoutSeconds, 10.0);
  EXPECT_FALSE(module->IsHaveTimeNow());
  Answer(0, 200, "1700000000");
  app->Step(0.016f);
  ASSERT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(module->IsHaveTimeNow());
  EXPECT_EQ(module->GetTimeNow().ToUnixSeconds(), 1700000000);
  EXPECT_EQ(module->GetTimeNow().GetKind(), engine::DateTime::Kind::Utc);
  // Both readings come from the same answer and differ by exactly the 3600 s offset of the clock
  // source.
  EXPECT_EQ(module->GetTimeNowToLocal().GetTicks() - module->GetTimeNow().GetTicks(),
            3600 * engine::DateTime::TICKS_PER_SECOND);
  // The held time does not advance.
  clock->Advance(std::chrono::seconds(100));
  EXPECT_EQ(module->GetTimeNow().ToUnixSeconds(), 1700000000);
  // A new refresh falls back to the device clock while in flight.
  module->RequestTimeNow(nullptr);
  // Starting a request gives up the time held so far, even before an answer is there.
  EXPECT_FALSE(module->IsHaveTimeNow());
  EXPECT_EQ(module->GetTimeNowToLocal(), engine::DateTime::Now());
}

struct OutcomeCase {
  TimeCheckType mode;
  const char* body;
  long status;
  bool reported;
};

class TimeServerOutcomes : public TimeServerTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(TimeServerOutcomes, ReportedResult) {
  const auto c = GetParam();
  module->SetCheckType(c.mode);
  std::vector<bool> results;
  module->RequestTimeNow([&](bool ok) { results.push_back(ok); });
  Answer(0, c.status, c.body);
  app->Step(0.016f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], c.reported);
  // Comparing through std::string compares the characters; two plain char pointers would compare
  // addresses.
  if (std::string(c.body) == "abc") {
    EXPECT_TRUE(Logged("error to long"));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, TimeServerOutcomes,
                         ::testing::Values(OutcomeCase{TimeCheckType::AllOnline, "abc", 200, false},
                                           OutcomeCase{TimeCheckType::Mix, "abc", 200, true},
                                           OutcomeCase{TimeCheckType::AllOnline, "1700000000", 500, false},
                                           OutcomeCase{TimeCheckType::Mix, "1700000000", 500, true},
                                           OutcomeCase{TimeCheckType::AllOnline, "99999999999999999", 200, false}),
                         [](const auto& info) {
                           const OutcomeCase& c = info.param;
                           // The mode, body and status together keep the names apart, which the
                           // test library requires within a suite.
                           return sorrel_test::CaseName(std::string(c.mode == TimeCheckType::Mix ? "Mix" : "AllOnline") + "_" +
                                                        c.body + "_" + std::to_string(c.status));
                         });

TEST_F(TimeServerTest, OfflineNeverAsks) {
  bool called = false;
  // Offline, the callback runs inside the call itself and gets true, with no step needed, although
  // no server time is held.
  module->RequestTimeNow([&](bool ok) { called = ok; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(requests.empty());
  EXPECT_FALSE(module->IsHaveTimeNow());
}

TEST_F(TimeServerTest, SecondRequestWhileInFlightDoesNothing) {
  module->SetCheckType(TimeCheckType::AllOnline);
  int first = 0, second = 0;
  module->RequestTimeNow([&](bool) { ++first; });
  // The second callback is dropped, not queued: it stays uncalled even after the first request is
  // answered.
  module->RequestTimeNow([&](bool) { ++second; });
  EXPECT_EQ(requests.size(), 1u);
  Answer(0, 200, "5");
  app->Step(0.016f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(TimeServerTest, StalledRequestTimesOutAfterTenSeconds) {
  module->SetCheckType(TimeCheckType::AllOnline);
  std::vector<bool> results;
  module->RequestTimeNow([&](bool ok) { results.push_back(ok); });
  // 95 steps of 0.1 s make 9.5 s, still inside the ten-second limit; the ten steps further down
  // bring it to 10.5 s.
  for (int i = 0; i < 95; ++i) app->Step(0.1f);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(module->IsRequesting());
  for (int i = 0; i < 10; ++i) app->Step(0.1f);
  ASSERT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(module->IsRequesting());
  EXPECT_EQ(pending[0].State(), engine::PromiseState::Cancelled);
  // The time-out also ended the in-flight state, so a new request goes out at once.
  module->RequestTimeNow(nullptr);
  EXPECT_EQ(requests.size(), 2u);
}

TEST_F(TimeServerTest, AutoRefreshEveryPeriod) {
  module->SetCheckType(TimeCheckType::Mix);
  module->SetServerURL("http://127.0.0.1:9/helper/get_time_utc");
  EXPECT_TRUE(Logged("Set server url: http://127.0.0.1:9/helper/get_time_utc"));
  int reports = 0;
  module->RequestTimeAuto(60, [&](bool) { ++reports; });
  // The first request does not wait for a period to pass; it is out after this step.
  app->Step(0.5f);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].url, "http://127.0.0.1:9/helper/get_time_utc");
  Answer(0, 200, "100");
  for (int i = 0; i < 100; ++i) app->Step(0.5f);  // 50 s
  EXPECT_EQ(requests.size(), 1u);
  // 15 s more bring the total past 65 s, so exactly one further request is due. It is left
  // unanswered, which is why only one report is counted.
  for (int i = 0; i < 30; ++i) app->Step(0.5f);  // past 60 s
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(reports, 1);
}

TEST(TimeText, ClockTexts) {
  ZEV::TimeModule t;
  // 90061 is 86400 + 3600 + 60 + 1, so each unit comes out as one.
  t.SetTotalSeconds(90061);
  EXPECT_EQ(t.days, 1);
  EXPECT_EQ(t.GetHours(), 1);
  EXPECT_EQ(t.GetMinutes(), 1);
  EXPECT_EQ(t.GetSeconds(), 1);
  EXPECT_EQ(t.GetTimeString(false), "01:01:01:01");
  struct Case {
    int seconds;
    bool space;
    const char* text;
    const char* min3;
  };
  // The short text leaves out leading units that are zero but keeps at least the seconds: 125
  // gives 02:05. The other form has at least hours, minutes and seconds. Zeros after a non-zero
  // unit stay in both, as in 03:00:00:05.
  for (auto c : {Case{59, true, "59", "00 : 00 : 59"}, Case{3600, true, "01 : 00 : 00", "01 : 00 : 00"},
                 Case{125, false, "02:05", "00:02:05"}, Case{0, false, "00", "00:00:00"},
                 Case{86400 * 3 + 5, false, "03:00:00:05", "03:00:00:05"}}) {
    t.SetTotalSeconds(c.seconds);
    EXPECT_EQ(t.GetTimeString(c.space), c.text);
    EXPECT_EQ(t.GetTimeStringMin3(c.space), c.min3);
  }
  // The "00" format keeps two digits after the sign.
  t.SetTotalSeconds(-5);
  EXPECT_EQ(t.GetTimeString(false), "-05");
  EXPECT_EQ(t.GetTimeStringMin3(false), "00:00:-05");
  ZEV::TimeCounter counter;
  counter.AddTime(0.5f);
  counter.AddTime(0.25f);
  EXPECT_FLOAT_EQ(counter.TimePassed(), 0.75f);
}

}  // namespace
}  // namespace core_test
