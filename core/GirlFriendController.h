#pragma once
// Carries the app from the engine's start to the first screen. At its start it applies the stored
// developer server override, re-fits the UI's safe areas and shows the loading screen; then it
// follows the bus: analytics ready -> the ids are read and "GamePlay.LOAD_ID_DONE" raised -> the
// backend's start-up chain; login -> the persona list; loading screen done -> the stories and the
// first navigation event.
//
// "GamePlay.LOAD_ID_DONE" is raised exactly once per run: when the instance id arrives (empty when
// there is no analytics module or the request failed), or, should that not have happened within
// ANALYTICS_WAIT real seconds of the start, by the fall-back, so start-up never hangs on an SDK
// that stays silent. Main thread only; the backend calls are not awaited.
#include <functional>
#include <string>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "engine/async/Promise.h"
#include "engine/kernel/Routine.h"

namespace ZEV {

class GirlFriendController : public _BaseBehaviour,
                             public IController,
                             public IEventListener,
                             public IEventAwake,
                             public IEventStart {
public:
  static constexpr float ANALYTICS_WAIT = 5;

  // The backend client's calls the start-up makes. The defaults reach the registered NetworkGroup
  // (a missing one is logged and the call resolves at once); tests replace them.
  struct StartupCalls {
    std::function<engine::Promise<void>()> initDataAndLogin;
    std::function<engine::Promise<void>()> loadListPersonalityGF;
    std::function<engine::Promise<void>()> loadStoryGF;
  };

  GirlFriendController();

  void LocateController() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  bool IsActive() override;
  void BehaviourAwake() override {}
  void BehaviourStart() override;

  // Stores the advertising id (saved), then asks analytics for the instance id.
  void RequestTrackingID();
  // The device's advertising id; "" when there is none or reading it failed.
  std::string GetAndroidAdvertiserId();
  // Loads the stories when story mode is on, then raises the first navigation event.
  void OnInitLoadDone();

  void SetStartupCalls(StartupCalls calls);
  bool IsLoadIdDone() const { return m_IsLoadIdDone; }

  // The persona list has been loaded (or is not needed); the loading screen waits for it.
  bool isLoadCharacteristicDone = false;

private:
  void OnAppInstanceId(const std::string& id);
  void RaiseLoadIdDone();
  void OnLoginSuccess();
  engine::Routine IEWaitAnalytics();

  StartupCalls m_Calls;
  bool m_IsLoadIdDone = false;
  bool m_IsStarted = false;
  bool m_IsLoadIdPending = false;
};

}  // namespace ZEV
