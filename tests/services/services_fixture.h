/*
 * Puts the process-wide state of the services into a known condition before a test and undoes it
 * afterwards. SetUp clears the static registries, then installs a manual clock and one fake for
 * each platform SDK; the tests steer and inspect these through the shared pointers kept here. A
 * derived fixture calls this SetUp before its own work and this TearDown after it, so that its
 * objects never outlive the SDKs they use.
 */
#pragma once
// A fresh data folder, clean registries, the log's echo silenced and fake SDKs installed.
#include <gtest/gtest.h>

#include <memory>

#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Log.h"
#include "engine/platform/FakeAdMediationSdk.h"
#include "engine/platform/FakeAdvertisingId.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakeAttributionSdk.h"
#include "engine/platform/FakeReviewPrompt.h"
#include "engine/platform/FakeSocialSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "support/TempDataDir.h"

namespace services_test {

class ServicesFixture : public ::testing::Test {
public:
  void SetUp() override {
    ZEV::EventController::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
    engine::Log::SetEcho(false);
    // Time starts at 10:00 on 5 March 2024 and does not follow the system clock, so results that
    // depend on the date are repeatable.
    clock = std::make_shared<engine::ManualClockSource>(std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} +
                                                       std::chrono::hours{10});
    engine::Clock::SetSource(clock);
    analytics = std::make_shared<engine::FakeAnalyticsSdk>();
    social = std::make_shared<engine::FakeSocialSdk>();
    attribution = std::make_shared<engine::FakeAttributionSdk>();
    engine::PlatformSdks::SetAnalytics(analytics);
    engine::PlatformSdks::SetSocial(social);
    engine::PlatformSdks::SetAttribution(attribution);
    engine::PlatformSdks::SetReview(std::make_shared<engine::FakeReviewPrompt>());
    engine::PlatformSdks::SetAdvertisingId(std::make_shared<engine::FakeAdvertisingId>());
    ads = std::make_shared<engine::FakeAdMediationSdk>();
    engine::PlatformSdks::SetAdMediation(ads);
  }
  void TearDown() override {
    ZEV::EventController::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
    // Drops the installed fakes from the global registry. The members below still hold theirs
    // until the fixture itself is destroyed.
    engine::PlatformSdks::Reset();
    engine::Clock::SetSource(nullptr);
    engine::Log::SetEcho(true);
  }

  sorrel_test::TempDataDir dir{"services"};
  std::shared_ptr<engine::ManualClockSource> clock;
  std::shared_ptr<engine::FakeAnalyticsSdk> analytics;
  std::shared_ptr<engine::FakeSocialSdk> social;
  std::shared_ptr<engine::FakeAttributionSdk> attribution;
  std::shared_ptr<engine::FakeAdMediationSdk> ads;
};

}  // namespace services_test
