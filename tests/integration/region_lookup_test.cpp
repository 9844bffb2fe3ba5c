// The region lookup against sorrel-server's "/json/": an answer, then the faults a test can force.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/JsonDotNetModule.h"
#include "engine/NetRawServer.h"
#include "engine/NetStep.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/net/HttpClient.h"
#include "server/Server.h"
#include "services/UserLocationIP.h"

namespace {

class Runner : public engine::Behaviour {};

class RegionLookup : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    ASSERT_GT(server.Start(0), 0);
    runner = app.GetScene().CreateRoot("Hub")->AddComponent<Runner>();
    app.GetScene().Activate();
    location = std::make_unique<ZEV::UserLocationIP>(runner, std::make_shared<ZEV::JsonDotNetModule>());
    location->SetHost(server.BaseUrl());
  }
  void TearDown() override {
    location.reset();
    engine::Log::SetEcho(true);
  }
  // The callback's answer, or nullopt when none came within the stepped time.
  std::optional<bool> Lookup(float seconds = 5, float dt = 0.05f) {
    std::optional<bool> result;
    location->RequestInfo([&](bool ok) { result = ok; });
    nettest::StepUntil(app, client, [&] { return result.has_value(); }, static_cast<int>(seconds / dt), dt);
    return result;
  }

  sorrel::server::Server server;  // first in, last out: the client closes its connections before the server stops
  engine::App app;
  engine::HttpClient client{&app};
  Runner* runner = nullptr;
  std::unique_ptr<ZEV::UserLocationIP> location;
};

TEST_F(RegionLookup, TheLocalServerAnswersNorthAmerica) {
  EXPECT_EQ(Lookup(), true);
  EXPECT_EQ(location->GetCountryCode(), "US");
  EXPECT_EQ(location->GetRegion(), "north america");
  EXPECT_FALSE(location->IsRegionGDPR());
  EXPECT_EQ(server.Control().CountRequests("/json/"), 1u);
}

TEST_F(RegionLookup, AStatusABrokenBodyAndASilentServerEndInFalseWithTheInfoKept) {
  ASSERT_EQ(Lookup(), true);
  sorrel::server::RouteFault status;
  status.status = 500;
  sorrel::server::RouteFault broken;
  broken.malformedBody = true;
  sorrel::server::RouteFault silent;
  silent.delayMs = 60'000;  // longer than the request's time-out; the server's stop cuts it short
  for (const auto& fault : {status, broken}) {
    server.Control().SetFault("/json/", fault);
    EXPECT_EQ(Lookup(), false);
    EXPECT_EQ(location->GetCountryCode(), "US");
  }
  server.Control().SetFault("/json/", silent);
  // The default time-out runs on frame time: 30 s of stepped frames, never a hang.
  EXPECT_EQ(Lookup(engine::HttpRequest::DEFAULT_TIMEOUT + 5, 0.5f), false);
  EXPECT_TRUE(location->IsHasInfo());
}

TEST_F(RegionLookup, ADeadHostEndsInFalse) {
  location->SetHost("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()));
  EXPECT_EQ(Lookup(), false);
  EXPECT_FALSE(location->IsHasInfo());
}

}  // namespace
