// The start-up chain and the anonymous login of NetworkGroup.
#include <string>

#include "backend/API.h"
#include "backend/LoginRequest.h"
#include "backend/MorvoServerAnswers.h"
#include "backend/NetworkGroup.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "core/UpdateGroup.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"

namespace ZEV {

namespace {

// An answer the run can log in with: a payload carrying a token.
bool IsUsableLogin(const engine::Outcome<LoginResponse>& answer) {
  return answer.HasValue() && answer.value->data && !answer.value->data->accessToken.empty();
}

std::string ReasonOf(const engine::Outcome<void>& outcome) {
  if (outcome.Rejected()) return outcome.reason;
  return outcome.Cancelled() ? "cancelled" : "no result";
}

}  // namespace

engine::Promise<void> NetworkGroup::InitDataAndLogin() {
  // Joining keeps one login and one login event per run; but a chain past a login that failed
  // (or whose token a later 401 cleared) would never log in again.
  if (m_InitChain && m_InitChain->IsPending()) {
    if (CanChainStillLogIn()) return *m_InitChain;
    engine::Log::Info("Start-up: a new chain replaces one past its login");
  }
  CancellationToken superseded = m_ChainCancel;
  ++m_ChainGeneration;
  m_ChainPastLogin = false;
  m_ChainCancel = CancellationToken::Create();
  // After the generation moved on, so that the old chain wakes up knowing it was replaced.
  superseded.Cancel();
  m_InitChain = Settled(RunInitChain(engine::Weak<NetworkGroup>(this), m_ChainGeneration));
  return *m_InitChain;
}

bool NetworkGroup::CanChainStillLogIn() const {
  if (!m_ChainPastLogin) return true;
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  return game && game->IsLoginSuccess();
}

engine::Promise<void> NetworkGroup::Settled(const engine::Promise<bool>& step) {
  engine::Promise<void> done;
  step.Done([done](const engine::Outcome<bool>& o) {
    if (o.Rejected()) return done.Reject(o.reason);
    if (o.Cancelled()) return done.Cancel();
    done.Resolve();
  });
  return done;
}

engine::Promise<bool> NetworkGroup::RunInitChain(engine::Weak<NetworkGroup> self, int generation) {
  // Each step checks, once awaited, that the object exists and this chain was not replaced; a
  // replaced chain ends quietly (resolved, nothing shown).
  auto current = [&self, generation]() -> NetworkGroup* {
    NetworkGroup* group = self.Get();
    return group && !group->IsSuperseded(generation) ? group : nullptr;
  };
  using Step = engine::Promise<void> (GamePlayGroup::*)();
  static constexpr Step STEPS[] = {&GamePlayGroup::InitSqliteDatabase, &GamePlayGroup::RefactorDataV1,
                                   &GamePlayGroup::RefactorDataV2};
  for (Step step : STEPS) {
    GamePlayGroup* store = Pool::Get<GamePlayGroup>();
    if (!store) {
      if (NetworkGroup* group = current()) group->OnDatabaseFailure("no local store");
      co_return engine::Rejection{"no local store"};
    }
    engine::Outcome<void> done = co_await (store->*step)();
    NetworkGroup* group = current();
    if (!group) co_return true;
    if (!done.Resolved()) {
      group->OnDatabaseFailure(ReasonOf(done));
      co_return engine::Rejection{ReasonOf(done)};
    }
  }

  NetworkGroup* group = current();
  if (!group) co_return true;
  engine::Outcome<void> login = co_await group->Login();
  group = current();
  if (!group) co_return true;
  // Only a lost connection rejects the login; its popup is up and its retry runs the chain.
  if (login.Rejected()) co_return engine::Rejection{login.reason};
  group->m_ChainPastLogin = true;
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  // A failed login has shown the login-failure popup already; the steps go on all the same.
  const bool isLoggedIn = game && game->IsLoginSuccess();

  // The popup of a 401 is the chain's to open, so that the player sees it once.
  engine::Outcome<bool> prompts = co_await group->LoadPromptList(group->m_ChainCancel, UnauthorizedPopup::Defer);
  group = current();
  if (!group) co_return true;
  if (prompts.Rejected() && prompts.reason == LOST_CONNECTION) co_return engine::Rejection{prompts.reason};
  // The offline mode draws its prompts from configuration: the list is not needed there.
  const bool isOffline = game && game->isMorvoServer;
  if (!isOffline && (!prompts.HasValue() || !*prompts.value)) {
    // Without its prompts and styles the run cannot go on: the popup's retry runs the chain.
    engine::Log::Error("Start-up: the prompt list did not load");
    if (isLoggedIn) group->Ui().ShowLoginFailure();
    co_return engine::Rejection{prompts.Rejected() ? prompts.reason : std::string("no prompt list")};
  }

  group->GetPrompt();
  group->GetStyle();
  group->Screens().LoadAllAvatar();
  co_return true;
}

void NetworkGroup::OnDatabaseFailure(const std::string& reason) {
  engine::Log::Error("Start-up database step failed: " + reason);
  Ui().ShowLoginFailure();
}

engine::Promise<void> NetworkGroup::Login() { return Settled(RunLogin(engine::Weak<NetworkGroup>(this))); }

engine::Promise<bool> NetworkGroup::RunLogin(engine::Weak<NetworkGroup> self) {
  bool isFallBackTried = false;
  for (;;) {
    ZEV::Game* game = Pool::Get<ZEV::Game>();
    if (game && game->IsLoginSuccess()) co_return true;
    NetworkGroup* group = self.Get();
    if (!group) co_return true;

    // The popup of a 401 waits until no address is left to try.
    engine::Outcome<LoginResponse> answer = co_await group->LoginAsync(UnauthorizedPopup::Defer);
    // A lost connection has its own popup, whose retry runs the chain again.
    if (answer.Rejected() && answer.reason == LOST_CONNECTION) co_return engine::Rejection{answer.reason};
    group = self.Get();
    if (!group) co_return true;
    if (IsUsableLogin(answer)) {
      group->ApplyLogin(*answer.value->data);
      co_return true;
    }
    // Any other end without a token (402, 429, another status, a time-out, a body that did not
    // decode, an answer without a token) counts as no answer.
    if (answer.Rejected()) engine::Log::Warning("Login refused: " + answer.reason);

    std::string& base = API::BASE();
    if (!isFallBackTried && base == API::BASE_PRODUCT()) {
      base = API::BASE_PRODUCT_FALL_BACK();
    } else if (!isFallBackTried && base == API::BASE_TEST()) {
      base = API::BASE_TEST_FALL_BACK();
    } else {
      group->Ui().ShowLoginFailure();
      co_return true;
    }
    isFallBackTried = true;
    engine::Log::Warning("Login: no answer; trying the fall-back address");
  }
}

engine::Promise<LoginResponse> NetworkGroup::LoginAsync() { return LoginAsync(UnauthorizedPopup::Show); }

engine::Promise<LoginResponse> NetworkGroup::LoginAsync(UnauthorizedPopup unauthorized) {
  ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (game && game->isMorvoServer) return engine::Promise<LoginResponse>::FromValue(MorvoServerAnswers::GetMorvoLogin());

  PlayerSecret* player = Pool::Get<PlayerSecret>();
  LoginRequest body;
  body.uuid = player->uuid();
  body.platform = engine::Application::platform();
  body.idfa = player->advertisingId;
  body.pseudoId = player->firebaseAnalyticID;
  return PostAsync<LoginResponse>(API::LINK::LOGIN(), JsonDotNetModule().ToJson(body), STARTUP_TIMEOUT, {}, unauthorized);
}

void NetworkGroup::ApplyLogin(const LoginResponse::M_Data& data) {
  engine::Log::AddSecret(data.accessToken);
  ZEV::Game* game = Pool::Get<ZEV::Game>();
  // The offline mode's placeholder never replaces the stored login of the real backend.
  if (!game->isMorvoServer) {
    auto store = [&data](PlayerSecret& player) {
      player.accessToken = data.accessToken;
      player.userId = data.userInfo.userID;
      player.wakeupECPMMin = data.minECpm;
    };
    if (GamePlayGroup* gamePlay = Pool::Get<GamePlayGroup>()) {
      gamePlay->SetPlayerData(store);
    } else {
      store(*Pool::Get<PlayerSecret>());
      EventController::RaiseEvent(EventList::SAVE_DATA);
    }
  }

  game->accessToken = data.accessToken;
  if (!data.storyMode) game->storyModeVer = 0;
  game->isFocusChat = data.isFocusChat;
  if (!game->isHaveChat && game->storyModeVer == 0) game->isHaveChat = true;

  EventController::RaiseEvent(EventList::GamePlay::LOGIN_SUCCESS);
  if (auto* gate = Pool::Get<UpdateGroup>()) gate->Show(data.versionStatus);
}

}  // namespace ZEV
