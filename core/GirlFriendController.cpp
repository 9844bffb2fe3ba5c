/*
 * Drives start-up as a chain of bus events, each step beginning when the previous one reports
 * back. Analytics readiness leads to reading the ids, the ids to login, login to the persona list,
 * and the end of loading to the first navigation event. Two paths race to announce the ids, the
 * analytics reply and a timed fall-back, and both go through RaiseLoadIdDone, whose flags let one
 * announcement out and hold it back until BehaviourStart has run. Backend work goes through
 * replaceable function objects.
 */
#include "core/GirlFriendController.h"

#include <vector>

#include "backend/API.h"
#include "backend/NetworkGroup.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/ui/SafeArea.h"
#include "home/LoadingGroup.h"
#include "services/FirebaseAnalyticModule.h"
#include "services/ServicesController.h"

namespace ZEV {

namespace {

using Call = engine::Promise<void> (NetworkGroup::*)();

// The client is looked up when the returned function runs, not when it is made, so the controller
// can be constructed before a NetworkGroup is registered. The name is kept as a bare pointer and
// must outlive the function, as the string literals passed below do.
std::function<engine::Promise<void>()> ToNetwork(Call call, const char* name) {
  return [call, name]() {
    NetworkGroup* network = Pool::Get<NetworkGroup>();
    if (!network) {
      engine::Log::Warning(std::string("No backend client for ") + name);
      return engine::Promise<void>::Empty();
    }
    return (network->*call)();
  };
}

}  // namespace

// The initializers are matched to the StartupCalls fields by position. All three have the same
// type, so swapping two would still compile and run the wrong call at a step.
GirlFriendController::GirlFriendController()
    : m_Calls{ToNetwork(&NetworkGroup::InitDataAndLogin, "InitDataAndLogin"),
              ToNetwork(&NetworkGroup::LoadListPersonalityGF, "LoadListPersonalityGF"),
              ToNetwork(&NetworkGroup::LoadStoryGF, "LoadStoryGF")} {}

// An empty function leaves the present call in place, so a caller can replace just one, and
// m_Calls never holds an empty function that would throw when called.
void GirlFriendController::SetStartupCalls(StartupCalls calls) {
  if (calls.initDataAndLogin) m_Calls.initDataAndLogin = std::move(calls.initDataAndLogin);
  if (calls.loadListPersonalityGF) m_Calls.loadListPersonalityGF = std::move(calls.loadListPersonalityGF);
  if (calls.loadStoryGF) m_Calls.loadStoryGF = std::move(calls.loadStoryGF);
}

void GirlFriendController::LocateController() { ::Controllers::Add<GirlFriendController>(this); }

bool GirlFriendController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void GirlFriendController::BehaviourStart() {
  // Before anything can reach the backend: the login chain reads the bases when it starts.
  API::ApplyStoredOverride();
  if (UIGroup* ui = UI(); ui && ui->gameObject()) {
    std::vector<engine::ui::SafeArea*> areas;
    ui->gameObject()->GetComponentsInChildren<engine::ui::SafeArea>(areas, true);
    for (engine::ui::SafeArea* area : areas) area->Refresh();
  }
  if (LoadingGroup* loading = Pool::Get<LoadingGroup>()) {
    loading->Show();
  } else {
    engine::Log::Warning("No loading screen to show");
  }
  StartRoutine(IEWaitAnalytics());
  // Set before the pending check: from here on RaiseLoadIdDone raises the event itself instead of
  // leaving it for this method.
  m_IsStarted = true;
  // The ids came before this start (the hub raises its queued events at its own start): the
  // login chain may only begin now that the server choice is in place.
  if (m_IsLoadIdPending) {
    m_IsLoadIdPending = false;
    EventController::RaiseEvent(EventList::GamePlay::LOAD_ID_DONE);
  }
}

void GirlFriendController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::Service::FIREBASE_LOADED) {
    RequestTrackingID();
  } else if (gameEvent == EventList::GamePlay::LOAD_ID_DONE) {
    m_Calls.initDataAndLogin();
  } else if (gameEvent == EventList::GamePlay::LOGIN_SUCCESS) {
    OnLoginSuccess();
  } else if (gameEvent == EventList::GamePlay::INIT_LOAD_DONE) {
    OnInitLoadDone();
  }
}

// The advertising id is stored before the instance id is requested, because the answer to that
// request can set off the login chain.
void GirlFriendController::RequestTrackingID() {
  std::string advertisingId = GetAndroidAdvertiserId();
  auto store = [advertisingId](PlayerSecret& player) { player.advertisingId = advertisingId; };
  if (GamePlayGroup* gamePlay = GamePlay()) {
    gamePlay->SetPlayerData(store);
  } else {
    // Without a GamePlayGroup the record is written directly, and the save has to be requested
    // here.
    if (PlayerSecret* player = PlayerData()) store(*player);
    EventController::RaiseEvent(EventList::SAVE_DATA);
  }
  ServicesController* hub = Services();
  FirebaseAnalyticModule* analytics = hub ? hub->FirebaseAnalytic() : nullptr;
  if (!analytics) {
    // Analytics switched off: there is no instance id to wait for.
    OnAppInstanceId("");
    return;
  }
  // The reply may come after the controller is gone; the weak reference then yields null and the
  // reply is dropped.
  engine::Weak<GirlFriendController> self(this);
  analytics->RequestAppInstanceID([self](const std::string& id) {
    if (GirlFriendController* controller = self.Get()) controller->OnAppInstanceId(id);
  });
}

std::string GirlFriendController::GetAndroidAdvertiserId() {
  engine::AdvertisingIdResult result = engine::PlatformSdks::AdvertisingId().Read();
  if (!result.error.empty()) {
    engine::Log::Warning("Advertising id unavailable: " + result.error);
    return {};
  }
  return result.id;
}

// A reply that comes after the fall-back still puts its id in the player record, but
// RaiseLoadIdDone then returns at once and login is not started again.
void GirlFriendController::OnAppInstanceId(const std::string& id) {
  engine::Log::Info("Firebase AppInstancedID: " + id);
  if (PlayerSecret* player = PlayerData()) player->firebaseAnalyticID = id;
  RaiseLoadIdDone();
}

void GirlFriendController::RaiseLoadIdDone() {
  if (m_IsLoadIdDone) return;
  // Set before raising, so a call made while the event is being delivered cannot raise it twice.
  // It is also set when the event is only held back, so IsLoadIdDone can be true before listeners
  // have heard anything.
  m_IsLoadIdDone = true;
  if (!m_IsStarted) {
    m_IsLoadIdPending = true;
    return;
  }
  EventController::RaiseEvent(EventList::GamePlay::LOAD_ID_DONE);
}

engine::Routine GirlFriendController::IEWaitAnalytics() {
  // Real time, so a slowed or paused game clock does not stretch the wait.
  co_await engine::WaitForSecondsRealtime{ANALYTICS_WAIT};
  if (m_IsLoadIdDone) co_return;
  engine::Log::Warning("Analytics did not report ready in time; starting without its instance id");
  // The id is already there if analytics reported ready but its instance id is still outstanding;
  // it is read here only when empty.
  if (PlayerSecret* player = PlayerData(); player && player->advertisingId.empty())
    player->advertisingId = GetAndroidAdvertiserId();
  RaiseLoadIdDone();
}

void GirlFriendController::OnLoginSuccess() {
  const ZEV::Game* game = Game();
  // With no personas to load the flag is set right away, since the loading screen would otherwise
  // keep waiting for it.
  if (!game || !game->isHaveChatPersonalities) {
    isLoadCharacteristicDone = true;
    return;
  }
  engine::Weak<GirlFriendController> self(this);
  m_Calls.loadListPersonalityGF().Finally([self] {
    if (GirlFriendController* controller = self.Get()) controller->isLoadCharacteristicDone = true;
  });
}

void GirlFriendController::OnInitLoadDone() {
  const ZEV::Game* game = Game();
  // The stories are requested but not waited for, so the first screen can open before they arrive.
  if (game && game->storyModeVer > 0) m_Calls.loadStoryGF();
  ServicesController* hub = Services();
  // Without a hub the install counts as an existing one and the start screen opens.
  bool isNewInstall = hub ? hub->IsNewInstall() : false;
  EventController::RaiseEvent(isNewInstall ? EventList::GamePlay::NEW_GIRL_FRIEND : EventList::GamePlay::START_SCREEN);
}

}  // namespace ZEV
