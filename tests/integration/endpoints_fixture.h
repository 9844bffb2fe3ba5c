#pragma once
// The backend object against an in-process sorrel-server: a bus with the backend object, the
// local store and an event probe under it, a player record, run state and configuration in
// Pool, a temporary data folder, and fakes for the popups, toasts and screens. Frames are
// stepped with a fixed dt; between frames the loop waits on socket activity and on the queues of
// the database and picture workers, never on the wall clock.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "backend/API.h"
#include "backend/GameNetworkData.h"
#include "backend/StyleResponse.h"
#include "backend/ZarvoGirlFriendController.h"
#include "core/BaseBehaviour.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/GameConfig.h"
#include "core/IEventListener.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/net/HttpClient.h"
#include "server/Server.h"
#include "support/TempDataDir.h"

namespace endpoints_test {

struct FakeUi : ZEV::INetworkUi {
  int loginFailures = 0;
  int lostShown = 0;
  bool lostShowing = false;
  std::vector<std::string> toasts;
  void ShowLoginFailure() override { ++loginFailures; }
  void ShowLostConnection() override {
    ++lostShown;
    lostShowing = true;
  }
  bool IsLostConnectionShowing() const override { return lostShowing; }
  void Toast(const std::string& text) override { toasts.push_back(text); }
  void ShowTextWithCopy(const std::string&) override {}
};

struct FakeScreens : ZEV::INetworkScreens {
  int styleCalls = 0;
  std::vector<std::string> styleKeys;
  int avatarLoads = 0;
  void InitStyleData(const ZEV::StyleResponse& styles) override {
    ++styleCalls;
    styleKeys.clear();
    if (styles.data)
      for (const auto& row : styles.data->rows) styleKeys.push_back(row.key);
  }
  void LoadAllAvatar() override { ++avatarLoads; }
};

// Counts the bus's events by name.
class EventProbe : public engine::Behaviour, public ZEV::IEventListener {
public:
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override { ++m_Counts[std::string(gameEvent)]; }
  bool IsActive() override { return gameObject() && gameObject()->ActiveInHierarchy(); }
  int Count(std::string_view gameEvent) const {
    auto it = m_Counts.find(std::string(gameEvent));
    return it == m_Counts.end() ? 0 : it->second;
  }

private:
  std::map<std::string, int> m_Counts;
};

inline sorrel::server::RouteFault Fault(int status, int times = -1) {
  sorrel::server::RouteFault f;
  f.status = status;
  f.times = times;
  return f;
}

inline sorrel::server::RouteFault Delayed(int delayMs, int times = -1) {
  sorrel::server::RouteFault f;
  f.delayMs = delayMs;
  f.times = times;
  return f;
}

inline const char* LOGIN_PATH = "/api/auth/login-anonymous";

class EndpointsTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    ResetStatics();
    ASSERT_GT(server.Start(0), 0);
    ZEV::API::Reset();
    ASSERT_TRUE(ZEV::API::UseServer(server.BaseUrl()));
    ZEV::Pool::Set(player);
    ZEV::Pool::Set(game);
    ZEV::Pool::Set(config.get());
  }
  void TearDown() override {
    ZEV::SqliteHelper::Close();
    ResetStatics();
    ZEV::API::Reset();
    engine::Log::SetEcho(true);
  }
  static void ResetStatics() {
    ZEV::EventController::ResetStaticsForTests();
    ::BaseBehaviour::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
  }

  // The bus with the backend object, the store and the probe; the bus registers the groups.
  void Build() {
    engine::Node* busNode = app.GetScene().CreateRoot("Bus");
    busNode->AddComponent<ZEV::EventController>();
    net = busNode->AddChild("Network")->AddComponent<ZEV::ZarvoGirlFriendController>();
    store = busNode->AddChild("GamePlay")->AddComponent<ZEV::GamePlayGroup>();
    probe = busNode->AddChild("Probe")->AddComponent<EventProbe>();
    net->SetUi(ui);
    net->SetData(std::make_shared<ZEV::GameNetworkData>());
    net->SetScreens(screens);
    net->SetClient(&client);
    store->SetStoreBackend(net->StoreBackend());
    app.GetScene().Activate();
    app.Step(0.01f);
  }

  bool StepUntil(const std::function<bool()>& done, int maxSteps = 3000, float dt = 0.01f) {
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      ZEV::SqliteHelper::DB().Drain();
      if (net) net->Files().WaitIdle();
      client.WaitForActivity(2);
      app.Step(dt);
    }
    return done();
  }
  template <typename T>
  engine::Outcome<T> Wait(const engine::Promise<T>& p, int maxSteps = 3000, float dt = 0.01f) {
    EXPECT_TRUE(StepUntil([&] { return !p.IsPending(); }, maxSteps, dt)) << "promise never settled";
    return p.GetOutcome();
  }
  // Steps a few more frames so that requests started without waiting can finish.
  void Settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      ZEV::SqliteHelper::DB().Drain();
      if (net) net->Files().WaitIdle();
      client.WaitForActivity(5);
      app.Step(0.01f);
    }
  }
  // Runs the start-up chain to its end and expects it to succeed.
  void StartUp() {
    auto o = Wait(net->InitDataAndLogin());
    ASSERT_TRUE(o.Resolved()) << o.reason;
    ASSERT_TRUE(StepUntil([&] { return net->userBalance.has_value(); }));
  }
  std::shared_ptr<ZEV::GirlFriend> AddCompanion(int64_t id, int32_t personaKey = -1) {
    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = id;
    gf->firstName = "Gf" + std::to_string(id);
    gf->personaKey = personaKey;
    player->listGirlFriend.push_back(gf);
    return gf;
  }
  nlohmann::json LastBody(const std::string& path) {
    auto requests = server.Control().RequestsTo(path);
    if (requests.empty()) return nullptr;
    return nlohmann::json::parse(requests.back().body, nullptr, false);
  }

  sorrel_test::TempDataDir dir{"endpoints"};
  sorrel::server::Server server;
  // A second backend when a test needs one; made before the client, so it outlives the client's
  // open connections and stops at once.
  std::unique_ptr<sorrel::server::Server> fallBack;
  std::shared_ptr<ZEV::PlayerSecret> player = std::make_shared<ZEV::PlayerSecret>();
  std::shared_ptr<ZEV::Game> game = std::make_shared<ZEV::Game>();
  std::unique_ptr<ZEV::GameConfig> config = std::make_unique<ZEV::GameConfig>();
  std::shared_ptr<FakeUi> ui = std::make_shared<FakeUi>();
  std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
  engine::App app;
  engine::HttpClient client{&app};
  ZEV::ZarvoGirlFriendController* net = nullptr;
  ZEV::GamePlayGroup* store = nullptr;
  EventProbe* probe = nullptr;
};

}  // namespace endpoints_test
