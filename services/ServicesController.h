#pragma once
// The services hub: owns every service module and every connection to an outside SDK. Binding
// the core services (stores, JSON, time, counters, retention, the services record) happens once,
// on the first accessor call or at BehaviourAwake, whichever comes first. BehaviourAwake then sets
// up the analytics outputs, SDKs, adverts and A/B store in a fixed order; the "Service." events
// their set-ups produce wait in a queue until BehaviourStart and are then raised in completion
// order with the hub as sender (later ones at once). Every analytics event passes PushEvent.
// Main thread only; SDK answers arrive through the dispatcher.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventPauseApp.h"
#include "core/IEventQuitApp.h"
#include "core/IEventStart.h"
#include "core/IEventUpdate.h"
#include "engine/kernel/Behaviour.h"
#include "services/AdsEnum.h"
#include "services/EventParams.h"
#include "services/RevAdType.h"

namespace engine {
struct ReviewInfo;
}
namespace engine::ui {
class CanvasScaler;
}

namespace ZEV {

class AdjustAnalyticModule;
class AnalyticEvent;
class EventCountModule;
class FBAnalyticEvent;
class FirebaseAnalyticModule;
class IAdsService;
class IAnalyticABTestService;
class IAnalyticEvent;
class IDataService;
class IJsonService;
class ITimeService;
class ILeaderBoardService;
class IScoreService;
class ILoginService;
class ISetUpSdkService;
class ITimeServer;
class IUserLocation;
class RetentionModule;
class ServiceData;
class ServicesConfig;

class ServicesController : public engine::Behaviour,
                           public IController,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp {
public:
  static constexpr const char* SERVICE_DATA_KEY = "ServiceData";
  static constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";
  static constexpr const char* SERVER_URL_KEY = "ServerUrl";
  static constexpr const char* LAST_TOTAL_REV = "ServicesController.LAST_TOTAL_REV";
  static constexpr const char* COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
  static constexpr const char* TRACKING_STATS_PATH = "/sendAnalyticEvent.php";
  static constexpr const char* SHOW_FULL_AD = "show_full_ad";
  static constexpr const char* SHOW_REWARD_AD = "show_reward_ad";
  static constexpr float ADS_RELOAD_INTERVAL = 3;

  ServicesController();
  ~ServicesController() override;

  // Set by the scene before activation.
  std::shared_ptr<ServicesConfig> config;
  std::function<void(const std::string&)> onPushEvent;
  AdsEnum bannerPos = AdsEnum::BANNER_TOP;
  // Base address (scheme and host) of the server-time and tracking-statistics endpoints.
  std::string serviceHost = "http://127.0.0.1:3000";
  // Base address of the region lookup ("/json/" is appended); read when the core services bind.
  std::string regionLookupHost = "http://127.0.0.1:3000";
  float lastFullAdsTime = -1;

  // Lifecycle (called by the bus).
  void LocateController() override;
  bool IsActive() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  void BehaviourAwake() override;
  void BehaviourStart() override;
  void BehaviourUpdate(float deltaTime) override;
  void BehaviourPauseApp(bool isPaused) override;
  void BehaviourQuitApp() override;

  // Service accessors; each binds the core services first when needed.
  void Init();
  IDataService* DataNormal();
  IDataService* DataSecure();
  IDataService* DataRemote();  // null until the service set-up
  ITimeServer* TimeServer();
  IJsonService* Json();
  ITimeService* Time();
  IAdsService* Ads();
  IAnalyticABTestService* ABTest();
  IUserLocation* Location();
  ILoginService* Login();
  ILeaderBoardService* LeaderBoard();
  IScoreService* Score();
  ServiceData* GetServiceData();

  FirebaseAnalyticModule* FirebaseAnalytic() const { return m_FirebaseAnalytic; }
  bool IsNewInstall() const { return m_IsNewInstall; }
  const std::vector<std::unique_ptr<IAnalyticEvent>>& Outputs() const { return m_ListAnalytics; }

  // The analytics door.
  void PushEvent(AnalyticEvent& evt);
  void PushEvent(const std::string& eventName, float value, EventParams param);
  void PushEvent(const std::string& eventName, const std::string& position, float value, EventParams param);
  void SetUserProperty(const std::string& name, const std::string& property);
  int GetEventCount(const std::string& eventName);
  void SetRevAllAd(float value);
  float GetRevAllAd();
  void PushEventMilestoneAd(RevAdType adType, int count);

  void RequestTimeServer();
  void SaveData();
  void RateUs();
  void OpenPrivacyPolicyURL();
  void SendATTAnalytic(const std::string& eventName);
  bool IsConfigNoAds();
  // The advert door. Main thread; every callback may be null. Interstitials are off with the
  // configuration's or the record's no-ads switch; rewarded adverts are granted at once in the
  // editor, with the configuration's switch or with the record's rewarded switch.
  using Action = std::function<void()>;
  // An interstitial: canShow after a shown one, cantShow after a failed show, close after either
  // (with interstitials off only close, at once).
  void ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback, const std::string& position);
  void ShowFullAds(const std::string& position, Action closeCallback);
  // The same under the cool-down: true when it asked for an interstitial (ready or not); else
  // close runs at once and the answer is false.
  bool ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback, const std::string& position);
  void ShowFullAdsWithTime(float timeCondition, const std::string& position, Action closeCallback);
  bool IsCanShowFullAds();
  bool IsCanShowFullAdsWithTime(float timeCondition);
  void ResetTimeShowFullAds();
  // A rewarded advert, with exactly one outcome: close (reward earned), skip (no reward) or hide
  // (closed before the reward). Not ready: the "not ready" toast and no callback at all.
  void ShowRewardAds(Action closeCallback, Action skipCallback, bool isResetInterCD, Action hideCallBack = nullptr);
  bool IsRewardLoaded();
  bool IsInterLoaded();
  void SetActiveBanner(AdsEnum bannerPos, bool isActive);
  // The developer switch: no interstitials and no banner while set; saved at once.
  void ActiveNoAds(bool isActive);
  // The banner's height in the units of canvasScaler's canvas.
  float GetBannerHeight(const engine::ui::CanvasScaler* canvasScaler);
  void ShowWhiteBanner();
  // The view-count step of number: 10 below 100, then 100, 1000, ...
  static int GetMilestone(int number);

  // The A/B report of a drawn variant: pushes the test's event, sets "AB_Version", stores the version.
  void ReportAbTest(const std::string& keyName, const std::string& variantName);

  // The support e-mail. Extra entries (name, text), in order; blank texts are left out.
  using AdditionalData = std::vector<std::pair<std::string, std::string>>;
  // Writes log.txt in the data folder; false (logged, the old file removed) when it could not be written.
  bool SaveLogToFile(const AdditionalData& dicAdditionalData = {});
  // SaveLogToFile, then the mail composer with the support address, subject, body and the file
  // (no attachment when it could not be written). False when no composer could be opened.
  bool SendEmail(const AdditionalData& dicAdditionalData = {});

  // Call the action when it (or obj) is there.
  static void SafeInvoke(const std::function<void()>& action) {
    if (action) action();
  }
  template <typename T>
  static void DoActionIfNotNull(T* obj, const std::function<void(T*)>& action) {
    if (obj && action) action(obj);
  }
  // Phone-only hooks with nothing to do here.
  void OpenAppSetingIos() {}
  void AddListMilestoneAd(RevAdType, const std::vector<int>&) {}

  static int GetIntDeviceVerion(const std::string& version);
  static std::string MyEscapeURL(const std::string& url);
  // The number of a variant name's third "_" segment without its first character; 1 when absent.
  static int AbVersionNumber(const std::string& variantName);

private:
  void InitBindingInjection();
  void InitServices();
  void InitSDKAfterATT(bool isHaveIDFA);
  void InitAdsAfterGDPR();
  void RequestUserIdfa();
  void RaiseInitEvent(std::string_view sEvent);
  void PushCachedEvents();
  void DefaultPushHook(const std::string& eventName);
  float GetValueToSum();
  bool IsEditor() const;
  engine::Routine IECountOneSec();
  bool IsInterstitialOn();
  void OnInitAdDone();
  engine::Routine IEReloadAds();

  std::shared_ptr<ServiceData> m_ServiceData;
  bool isInit = false;
  bool isInitAllServices = false;
  bool isInitAwake = false;
  bool m_IsNewInstall = true;
  bool m_IsInitializing = true;
  std::vector<std::string> m_InitEvents;
  std::unique_ptr<EventCountModule> m_EventCount;
  std::unique_ptr<RetentionModule> m_Retention;
  FirebaseAnalyticModule* m_FirebaseAnalytic = nullptr;
  FBAnalyticEvent* m_FBAnalytic = nullptr;  // the social SDK output, when one was made
  std::map<RevAdType, std::vector<int>> m_DictListMilestoneAd;
  std::shared_ptr<engine::ReviewInfo> m_PlayReviewInfo;
  std::string m_UserIDFA;
  std::unique_ptr<ISetUpSdkService> m_SetUpFacebook;
  std::unique_ptr<ISetUpSdkService> m_SetUpFirebase;
  std::shared_ptr<IJsonService> m_Json;
  std::unique_ptr<ITimeService> m_Time;
  std::unique_ptr<IDataService> m_DataNormal;
  std::unique_ptr<IDataService> m_DataSecure;
  IDataService* m_DataRemote = nullptr;
  std::unique_ptr<ITimeServer> m_TimeServer;
  std::unique_ptr<IAdsService> m_Ads;
  std::unique_ptr<ILeaderBoardService> m_LeaderBoard;
  std::unique_ptr<IScoreService> m_Score;
  std::unique_ptr<IUserLocation> m_Location;
  std::unique_ptr<IAnalyticABTestService> m_ABTest;
  std::vector<std::unique_ptr<IAnalyticEvent>> m_ListAnalytics;
  std::unique_ptr<ILoginService> m_Login;
  AdjustAnalyticModule* m_AdjustAnalytic = nullptr;
  bool m_IsReloadingAds = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // SDK answers check it
};

}  // namespace ZEV
