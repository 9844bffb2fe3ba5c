#pragma once
// Decides when the reminders are set up and rescheduled and which companion they name. It sits
// on the bus after the start-up controller, so when the app was opened from a notification the
// profile it shows ends on top of the first screen. Events:
//   "GamePlay.LOGIN_SUCCESS"        the intent data follows the current companion
//   "GamePlay.GIRL_FRIEND_CREATED"  the module is set up (once per run), the permission asked,
//                                   the intent data set
//   "GamePlay.SEND_CHAT"            everything is cancelled and scheduled again
//   "GamePlay.INIT_LOAD_DONE"       the launching notification's companion opens in the profile
//   "Service.FIREBASE_LOADED"       the push SDK's token and message events are heard (logged;
//                                   the token itself never is)
// A returning player who only chats reschedules nothing until a companion is created in the run.
// Main thread only.
#include <optional>
#include <string>

#include "core/IController.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"

namespace ZEV {

class GirlFriend;
class NotificationBehaviour;

class NotificationController : public _BaseBehaviour, public IController, public IEventListener, public IEventStart {
public:
  void LocateController() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  bool IsActive() override;
  void BehaviourStart() override;

  // The module held by the module holder; null when there is none.
  ZEV::NotificationBehaviour* NotificationBehaviour();

  // The companion id of a launch intent: nullopt for blank text or text that is not a number.
  static std::optional<int64_t> ParseIntent(const std::string& intentData);

private:
  void SetIntentData();
  void OpenFromNotification();
  void ListenPushMessaging();

  bool m_IsInit = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // the push handlers check it
};

}  // namespace ZEV
