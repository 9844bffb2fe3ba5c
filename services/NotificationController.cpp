/*
 * Routes bus events to the reminder module, the profile screen and the push SDK. The companion id
 * makes a round trip as decimal text: SetIntentData puts it into the module, scheduled
 * notifications carry it, and OpenFromNotification parses it at a later launch and searches the
 * player's list for it. A missing module, player or UI ends the step early, so events may arrive
 * before these exist.
 */
#include "services/NotificationController.h"

#include <charconv>

#include "core/CheatCode.h"
#include "core/EventList.h"
#include "core/ModuleController.h"
#include "core/RandomUtils.h"
#include "core/UIGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/platform/PlatformSdks.h"
#include "home/ScreenMainMenu.h"
#include "services/NotificationBehaviour.h"

namespace ZEV {

void NotificationController::LocateController() { ::Controllers::Add<NotificationController>(this); }

bool NotificationController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

// The ZEV:: prefix is needed because inside this class the plain name means this method, not the
// type.
ZEV::NotificationBehaviour* NotificationController::NotificationBehaviour() {
  return _ZEVModules::ModuleController::notificationBehaviour.Get();
}

void NotificationController::BehaviourStart() {
  ZEV::NotificationBehaviour* module = NotificationBehaviour();
  if (!module) {
    engine::Log::Warning("No notification module; reminders are off");
    return;
  }
  // From here on pause and quit no longer reschedule; sending a chat or pressing the cheat button
  // does.
  module->isAutoRegisNoti = false;
  if (CheatCode* cheat = _ZEVModules::ModuleController::cheatCode.Get()) {
    // The button's handler may outlive the module, so it holds a weak reference and does nothing
    // once the module is gone.
    engine::Weak<ZEV::NotificationBehaviour> weak(module);
    cheat->AddCheatCodeButton("Send Test Notification", [weak](CheatCode::CheatCodeParam&) {
      if (auto* m = weak.Get()) m->RegisterNotification();
    });
  }
}

void NotificationController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::GamePlay::LOGIN_SUCCESS) {
    SetIntentData();
  } else if (gameEvent == EventList::GamePlay::GIRL_FRIEND_CREATED) {
    ZEV::NotificationBehaviour* module = NotificationBehaviour();
    if (!module) return;
    // Reached only with a module at hand, so a creation that found none leaves the set-up to the
    // next one.
    if (!m_IsInit) {
      module->Init();
      m_IsInit = true;
    }
    // Outside the once-only block, so permission is requested on each creation.
    module->Notification().RequestAuthorization();
    SetIntentData();
  } else if (gameEvent == EventList::GamePlay::SEND_CHAT) {
    // The intent data is not refreshed here: the new schedule carries the id stored at the last
    // login or creation.
    if (ZEV::NotificationBehaviour* module = NotificationBehaviour()) module->RegisterNotification();
  } else if (gameEvent == EventList::GamePlay::INIT_LOAD_DONE) {
    OpenFromNotification();
  } else if (gameEvent == EventList::Service::FIREBASE_LOADED) {
    ListenPushMessaging();
  }
}

void NotificationController::SetIntentData() {
  ZEV::NotificationBehaviour* module = NotificationBehaviour();
  PlayerSecret* player = PlayerData();
  if (!module || !player) return;
  std::shared_ptr<GirlFriend> gf = player->curGF;
  if (!gf) {
    // With no current companion a random one from the list is named; with an empty list the
    // earlier intent data stays.
    if (player->listGirlFriend.empty()) return;
    gf = RandomUtils::Sample(player->listGirlFriend);
  }
  if (gf) module->SetIntentData(std::to_string(gf->id));
}

std::optional<int64_t> NotificationController::ParseIntent(const std::string& intentData) {
  const size_t begin = intentData.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::nullopt;
  // The + 1 makes the end exclusive: for " 42\n" begin is 1 and end is 3, leaving "42".
  const size_t end = intentData.find_last_not_of(" \t\r\n") + 1;
  int64_t id = 0;
  auto [p, ec] = std::from_chars(intentData.data() + begin, intentData.data() + end, id);
  // The trimmed text must be a number to its last character: "42a" stops at the "a", and a value
  // too large for int64_t sets ec, so both give nullopt.
  if (ec != std::errc() || p != intentData.data() + end) return std::nullopt;
  return id;
}

void NotificationController::OpenFromNotification() {
  auto launch = engine::PlatformSdks::LocalNotifications().GetLastNotificationIntent();
  const std::string intent = launch ? launch->intentData : std::string();
  // Blank intent data is treated as an ordinary launch and ends without a log line; the warning
  // below is for text that does not parse.
  if (intent.find_first_not_of(" \t\r\n") == std::string::npos) return;
  auto id = ParseIntent(intent);
  if (!id) {
    engine::Log::Warning("The launching notification's intent data is not a companion id; ignored");
    return;
  }
  PlayerSecret* player = PlayerData();
  UIGroup* ui = UI();
  if (!player || !ui) return;
  for (const auto& gf : player->listGirlFriend) {
    // Null entries are skipped, and the first companion with the id ends the search.
    if (!gf || gf->id != *id) continue;
    ScreenMainMenu* profile = ui->ScreenMainMenu();
    if (!profile) {
      engine::Log::Warning("No profile screen to open from a notification");
      return;
    }
    // The screen is given its companion before it is shown.
    profile->Init(gf);
    ui->ShowScreen(profile);
    return;
  }
  engine::Log::Info("The launching notification names no companion of this player");
}

void NotificationController::ListenPushMessaging() {
  auto& push = engine::PlatformSdks::PushMessaging();
  // The handlers may outlast this controller, so they capture a weak pointer to its flag and not
  // the controller itself. When the controller is destroyed the flag goes with it, and later calls
  // do nothing.
  std::weak_ptr<bool> alive = m_Alive;
  push.SetTokenReceived([alive](const std::string&) {
    if (!alive.expired()) engine::Log::Warning("Received a push registration token");
  });
  push.SetMessageReceived([alive](const std::string& from) {
    if (!alive.expired()) engine::Log::Warning("Received a new message from: " + from);
  });
}

}  // namespace ZEV
