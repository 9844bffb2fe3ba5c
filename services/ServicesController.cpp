/*
 * Binds the core services once, sets up the SDK-facing modules on top of them, and passes each
 * analytics event to the outputs in m_ListAnalytics. Binding must come first, because the stores
 * and the ServiceData record feed the counters, the event parameters and the milestone values. The
 * SDK set-ups then answer through callbacks, and RaiseInitEvent holds their events back until
 * BehaviourStart. PushEvent counts an event, adds the shared parameters, hands it to the outputs
 * and may push further milestone events. SaveData writes the record back to the secure store, and
 * the same record goes into the support log file.
 */
#include "services/ServicesController.h"

#include <charconv>

#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/Pool.h"
#include "core/SaveLog.h"
#include "core/ScoreModule.h"
#include "data/PlayerSecret.h"
#include "engine/io/Paths.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/net/Url.h"
#include "engine/platform/PlatformSdks.h"
#include "services/AdjustAnalyticModule.h"
#include "services/AdsMock.h"
#include "services/AnalyticABTestModule.h"
#include "services/AnalyticEvent.h"
#include "services/AnalyticEventMock.h"
#include "services/ApplovinModule.h"
#include "services/DataServiceRef.h"
#include "services/EventCountModule.h"
#include "services/FBAnalyticEvent.h"
#include "services/FirebaseAnalyticModule.h"
#include "services/FloatText.h"
#include "services/LeaderBoardMock.h"
#include "services/LoginMock.h"
#include "services/RetentionModule.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/SetUpFacebookModule.h"
#include "services/SetUpFirebaseModule.h"
#include "services/SetUpSdkMock.h"
#include "services/SupportLogFile.h"
#include "services/UserLocationIP.h"

namespace ZEV {

namespace {

// A whole decimal number, or nothing.
std::optional<int> ParseInt(std::string_view text) {
  // The text must be consumed to its end: "12" gives 12, while "12a", " 12", "+12", an empty text
  // or a number too large for int give nothing. A leading minus is accepted.
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}
}  // namespace

// Starts with a default configuration, so config can be read before the scene assigns its own.
ServicesController::ServicesController() : config(std::make_shared<ServicesConfig>()) {}
// Defined here, where the module types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete its object.
ServicesController::~ServicesController() = default;

void ServicesController::LocateController() { ::Controllers::Add<ServicesController>(this); }

// Without a game object the hub counts as inactive.
bool ServicesController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

bool ServicesController::IsEditor() const { return config && config->isEditor; }

// ---- core services -----------------------------------------------------------------------------

void ServicesController::Init() {
  // Cheap to repeat: after the first call only the flag is tested, so the accessors below can call
  // it each time.
  if (!isInit) InitBindingInjection();
}

void ServicesController::InitBindingInjection() {
  // Set before the members are built, so an accessor reached during the binding returns what
  // exists so far instead of starting a second binding.
  isInit = true;
  if (!config) config = std::make_shared<ServicesConfig>();
  m_Json = std::make_shared<JsonDotNetModule>();
  m_Time = std::make_unique<TimeModule>();
  m_DataNormal = std::make_unique<PlayerPrefsModule>(m_Json);
  // The editor switch is read at binding time. A configuration assigned after the first accessor
  // call no longer changes which secure store is in use.
  if (IsEditor())
    m_DataSecure = std::make_unique<SecurePlayerPrefsUtilModule>(m_Json);
  else
    m_DataSecure = std::make_unique<SecurePlayerPrefsModule>(m_Json);
  auto location = std::make_unique<UserLocationIP>(this, m_Json);
  location->SetHost(regionLookupHost);
  location->isEditor = IsEditor();
  m_Location = std::move(location);
  m_TimeServer = std::make_unique<TimeServerModule>(this, m_Json);
  // The counters and the retention module work on raw pointers to the plain store and the time
  // server, so both must already exist here.
  m_EventCount = std::make_unique<EventCountModule>(m_DataNormal.get());
  m_Retention = std::make_unique<RetentionModule>(m_DataNormal.get(), m_TimeServer.get());

  // A stored record that cannot be read is kept as a backup before anything saves over it.
  m_ServiceData = m_DataSecure->GetObjectOrBackup<ServiceData>(SERVICE_DATA_KEY, std::make_shared<ServiceData>());
  // Null when the configuration has no event table. The record is then initialised without one,
  // and the milestone lists stay empty, so PushEventMilestoneAd returns early.
  auto* table = config->adjustEventConfig.get();
  m_ServiceData->Init(table, [this](const std::string& name, float value, EventParams param) {
    PushEvent(name, value, std::move(param));
  });
  if (table) m_DictListMilestoneAd = table->GetListMilestone();
  // Shares this same object through the pool, so a change made there is what SaveData writes.
  Pool::Set<ServiceData>(m_ServiceData);
}

IDataService* ServicesController::DataNormal() { Init(); return m_DataNormal.get(); }
IDataService* ServicesController::DataSecure() { Init(); return m_DataSecure.get(); }
IDataService* ServicesController::DataRemote() { Init(); return m_DataRemote; }
ITimeServer* ServicesController::TimeServer() { Init(); return m_TimeServer.get(); }
IJsonService* ServicesController::Json() { Init(); return m_Json.get(); }
ITimeService* ServicesController::Time() { Init(); return m_Time.get(); }
// Init binds only the core services. Adverts, A/B tests, login, leader board and score are created
// by InitServices, so their accessors return null until BehaviourAwake has run it.
IAdsService* ServicesController::Ads() { Init(); return m_Ads.get(); }
IAnalyticABTestService* ServicesController::ABTest() { Init(); return m_ABTest.get(); }
IUserLocation* ServicesController::Location() { Init(); return m_Location.get(); }
ILoginService* ServicesController::Login() { Init(); return m_Login.get(); }
ILeaderBoardService* ServicesController::LeaderBoard() { Init(); return m_LeaderBoard.get(); }
IScoreService* ServicesController::Score() { Init(); return m_Score.get(); }
ServiceData* ServicesController::GetServiceData() { Init(); return m_ServiceData.get(); }

// ---- start-up ----------------------------------------------------------------------------------

void ServicesController::BehaviourAwake() {
  if (isInitAwake) return;
  // Started ahead of the binding so that what is logged during set-up can reach the support log
  // file.
  SaveLog::StartCapture();
  Init();
  // Needs Init before it: the set-up uses the stores directly, without going through the
  // accessors.
  InitServices();
  // The default address is put together from serviceHost at this moment, so serviceHost has to be
  // set before the hub awakes.
  m_TimeServer->SetServerURL(m_DataSecure->GetStringOrBackup(SERVER_URL_KEY, serviceHost + "/helper/get_time_utc"));
  m_TimeServer->SetCheckType(m_ServiceData->timeCheckType);
  // The callback may arrive after the hub is gone. m_Alive is owned by the hub alone, so its weak
  // pointer expires with the hub and the answer is dropped before any member is touched. A failed
  // request leaves retention as it is and raises no event.
  m_TimeServer->RequestTimeAuto(60, [this, alive = std::weak_ptr<bool>(m_Alive)](bool ok) {
    if (alive.expired() || !ok) return;
    m_Retention->UpdateTimeNow();
    EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER);
  });
  StartRoutine(IECountOneSec());
  // Asked for in advance because RateUs can launch the review only with the info stored here;
  // until it arrives, or after an error, RateUs just logs.
  engine::PlatformSdks::Review().RequestReviewInfo(
      [this, alive = std::weak_ptr<bool>(m_Alive)](engine::ReviewErrorCode code, std::shared_ptr<engine::ReviewInfo> info) {
        if (alive.expired()) return;
        if (code != engine::ReviewErrorCode::NoError) {
          // A desktop has no review flow: "not available" is its normal answer, not a fault.
          engine::Log::Write(code == engine::ReviewErrorCode::NotAvailable ? engine::LogType::Log : engine::LogType::Error,
                             std::string("request review info error:") + engine::ReviewErrorCodeName(code));
          return;
        }
        m_PlayReviewInfo = std::move(info);
      });
  isInitAwake = true;
}

// Waits before it raises, so the first tick comes one second after the start. The loop has no exit
// of its own.
engine::Routine ServicesController::IECountOneSec() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime{1.0f};
    EventController::RaiseEvent(COUNT_ONE_SEC, EventParam(this));
  }
}

void ServicesController::InitServices() {
  if (isInitAllServices) return;
  isInitAllServices = true;
  // A missing key reads as true, which marks a new install. The flag is cleared straight away, so
  // the next run reads false, while m_IsNewInstall keeps the answer for this run and for the A/B
  // set-up below.
  m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
  if (m_IsNewInstall) m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);

  // Held only until InitSDKAfterATT, called further down, replaces it with SetUpFacebookModule.
  m_SetUpFacebook = std::make_unique<SetUpSdkMock>();
  m_SetUpFirebase = std::make_unique<SetUpFirebaseModule>();
  // Only a successful set-up raises the event; after a failure this callback does nothing.
  m_SetUpFirebase->Init([this, alive = std::weak_ptr<bool>(m_Alive)](bool ok) {
    if (!alive.expired() && ok) RaiseInitEvent(EventList::Service::FIREBASE_LOADED);
  });
  // Gives Ads() an object until InitAdsAfterGDPR assigns the one used from then on.
  m_Ads = std::make_unique<AdsMock>(false);
  m_Login = std::make_unique<LoginMock>();
  m_LeaderBoard = std::make_unique<LeaderBoardMock>();
  // Keeps raw pointers to the secure store and the leader board, so it is created after both.
  m_Score = std::make_unique<ScoreModule>(m_DataSecure.get(), m_LeaderBoard.get());
  m_ABTest = std::make_unique<AnalyticABTestModule>(m_DataNormal.get());

  const bool isAndroid = config->IsAndroid();
  if (IsEditor() || config->IsTestNoAnalytic) {
    m_ListAnalytics.push_back(std::make_unique<AnalyticEventMock>());
  } else {
    auto social = std::make_unique<FBAnalyticEvent>();
    // Taken before the move. Moving a unique_ptr does not move the object, so the pointer stays
    // valid for as long as the list owns the output.
    m_FBAnalytic = social.get();
    m_ListAnalytics.push_back(std::move(social));
    // Collects the events that the table's half for this platform does not want sent to Firebase.
    // With no table the list is empty.
    std::vector<std::string> ignore;
    if (config->adjustEventConfig)
      for (const auto& row : config->adjustEventConfig->listData)
        if (!AdjustAnalyticEventConfig::PlatformHalf(row, isAndroid).isPushEventFirebase) ignore.push_back(row.gameEvent);
    auto firebase = std::make_unique<FirebaseAnalyticModule>(m_SetUpFirebase.get(), std::move(ignore));
    m_FirebaseAnalytic = firebase.get();
    m_ListAnalytics.push_back(std::move(firebase));
    engine::Log::Warning("Firebase Analytic SDK Version: " + config->firebaseSDKVersion);
  }
  m_DataRemote = m_DataNormal.get();
  // Must run before the loop below: it appends the Adjust output to the list, and only outputs
  // already in the list get their Init call there.
  InitSDKAfterATT(true);
  for (auto& output : m_ListAnalytics) output->Init();
  // The tests are set up only after the outputs are initialised, because a drawn variant is
  // reported through PushEvent.
  config->SetActiveAbByVersion();
  for (const auto& test : config->abTestConfigs) {
    if (!test) continue;
    // Copied into the callback, so the report does not depend on the test object.
    const std::string key = test->KeyName;
    m_ABTest->SetUpTest(test, config->bundleVersion, m_IsNewInstall,
                        [this, key](const std::string& variant) { ReportAbTest(key, variant); });
  }
  // Written now rather than at the next save, so a crash before it cannot make a new install again.
  m_DataNormal->Save();
}

void ServicesController::InitSDKAfterATT(bool isHaveIDFA) {
  const bool isAndroid = config->IsAndroid();
  // Without attribution tokens both ids are empty strings.
  const auto tokens = config->adjustConfig.value_or(ServicesConfig::PlatformConfig{});
  auto adjust = std::make_unique<AdjustAnalyticModule>(tokens.androidID, tokens.iosID, isAndroid);
  if (auto* table = config->adjustEventConfig.get()) {
    adjust->DictEvent = table->GetDictEvent(isAndroid);
    // Names of the events whose row marks them as revenue for this platform. The event table and
    // this list are both handed over before InitServices calls Init on the output.
    std::vector<std::string> rev;
    for (const auto& row : table->listData)
      if (AdjustAnalyticEventConfig::PlatformHalf(row, isAndroid).isAdjustRev) rev.push_back(row.gameEvent);
    adjust->SetListEventRev(std::move(rev));
  }
  m_AdjustAnalytic = adjust.get();
  m_ListAnalytics.push_back(std::move(adjust));

  m_SetUpFacebook = std::make_unique<SetUpFacebookModule>();
  // FACEBOOK_LOADED is raised on failure as well as on success, unlike the Firebase event.
  // OnEventRaise answers it by flushing the cached events, so the flush also happens when this SDK
  // fails; the output has been told of the failure by then. m_FBAnalytic is null when the
  // analytics mock is in use.
  m_SetUpFacebook->Init([this, alive = std::weak_ptr<bool>(m_Alive), isHaveIDFA](bool ok) {
    if (alive.expired()) return;
    if (!ok && m_FBAnalytic) m_FBAnalytic->SetUpFailed();
    auto& social = engine::PlatformSdks::Social();
    social.SetAdvertiserTrackingEnabled(isHaveIDFA);
    social.SetAdvertiserIdCollectionEnabled(isHaveIDFA);
    RaiseInitEvent(EventList::Service::FACEBOOK_LOADED);
  });
  // Called right away, without waiting for the set-up answer above.
  InitAdsAfterGDPR();
}

void ServicesController::InitAdsAfterGDPR() {
  // The editor branch ends here: no click handler is set and no advertising id is read.
  if (IsEditor()) {
    m_Ads = std::make_unique<AdsMock>(config->IsEditorAdsLoaded);
    EventController::RaiseEvent(EventList::Service::INIT_AD_DONE);
    return;
  }
  auto ads = std::make_unique<ApplovinModule>(config->IsAndroid());
  ads->Init(config->ApplovinConfig.get(), config->AmazonConfig.get(), true, true,
            [this, alive = std::weak_ptr<bool>(m_Alive)](bool ok) {
              if (!alive.expired() && ok) RaiseInitEvent(EventList::Service::INIT_AD_DONE);
            },
            [this, alive = std::weak_ptr<bool>(m_Alive)](const std::string& name, float value, EventParams param) {
              if (!alive.expired()) PushEvent(name, value, std::move(param));
            });
  // Holds the record weakly and does not touch the hub, so revenue reported after the record is
  // gone is ignored.
  ads->onAdRevenueAction = [record = std::weak_ptr<ServiceData>(m_ServiceData)](AdsEnum kind, float revenue) {
    if (auto data = record.lock()) data->OnAdRevenue(kind, revenue);
  };
  m_Ads = std::move(ads);
  engine::Log::Info("Ads:ApplovinModule");
  // Done after m_Ads is assigned, since it goes through the new module. bannerPos is read now, so
  // a later change to it does not move the handler.
  m_Ads->SetOnClick(bannerPos, [this, alive = std::weak_ptr<bool>(m_Alive)] {
    if (!alive.expired()) PushEvent("click_banner_ads", 1, EventParams{});
  });
  RequestUserIdfa();
}

void ServicesController::RequestUserIdfa() {
  // An id once read is kept. A failed read leaves it empty, and the support file then carries an
  // empty idfa.
  if (!m_UserIDFA.empty()) {
    engine::Log::Warning("advertisingId " + m_UserIDFA);
    return;
  }
  auto result = engine::PlatformSdks::AdvertisingId().Read();
  if (!result.error.empty()) {
    engine::Log::Warning("advertising id: " + result.error);
    return;
  }
  m_UserIDFA = result.id;
}

// Keeps an early answer from reaching listeners before BehaviourStart; after that the event goes
// out immediately.
void ServicesController::RaiseInitEvent(std::string_view sEvent) {
  if (m_IsInitializing) {
    m_InitEvents.emplace_back(sEvent);
    return;
  }
  EventController::RaiseEvent(sEvent, EventParam(this));
}

void ServicesController::BehaviourStart() {
  // Cleared before the replay: an event that arrives while listeners run is then raised directly
  // instead of being added to a queue that is not read again. The names are moved to a local list,
  // so the loop does not depend on the member.
  m_IsInitializing = false;
  auto queued = std::move(m_InitEvents);
  m_InitEvents.clear();
  for (const auto& name : queued) EventController::RaiseEvent(name, EventParam(this));
}

// The hub listens to its own set-up events: either analytics SDK being done flushes the cached
// events of all outputs, and adverts being ready continues in OnInitAdDone.
void ServicesController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::Service::FACEBOOK_LOADED) {
    PushCachedEvents();
  } else if (gameEvent == EventList::Service::FIREBASE_LOADED) {
    PushCachedEvents();
    // The remote store is the plain store, whose Load never completes: no remote switch follows.
    if (m_DataRemote) m_DataRemote->Load([]() {});
  } else if (gameEvent == EventList::Service::INIT_AD_DONE) {
    Init();
    OnInitAdDone();
  }
}

void ServicesController::BehaviourUpdate(float) {
  // SDK answers are posted to the main-thread dispatcher, which the frame itself drains.
}

void ServicesController::BehaviourPauseApp(bool isPaused) {
  // Saves when the app goes into the background, not when it comes back.
  if (isPaused) SaveData();
}

void ServicesController::BehaviourQuitApp() { SaveData(); }

void ServicesController::SaveData() {
  Init();
  // The record lives in memory between saves. Without this line the two Save calls would store the
  // counters and settings but not the changes made to the record.
  m_DataSecure->SetString(SERVICE_DATA_KEY, engine::Json::ToJson(*m_ServiceData));
  m_DataNormal->Save();
  m_DataSecure->Save();
}

// ---- analytics door ----------------------------------------------------------------------------

void ServicesController::PushCachedEvents() {
  for (auto& output : m_ListAnalytics) output->PushCachedEvents();
}

void ServicesController::PushEvent(AnalyticEvent& evt) { PushEvent(evt.Name(), {}, evt.GetValue(), evt.GetParams()); }

void ServicesController::PushEvent(const std::string& eventName, float value, EventParams param) {
  PushEvent(eventName, {}, value, std::move(param));
}

// The full path of an event. The other overloads end here with an empty position, which leaves the
// "position" parameter out.
void ServicesController::PushEvent(const std::string& eventName, const std::string& position, float value,
                                   EventParams param) {
  Init();
  // Lets the outputs push what they have cached before they are handed the new event.
  PushCachedEvents();
  // Counted before anything else uses the number, so the ad totals read further down already
  // include this event.
  param.Set("count", m_EventCount->IncreaseCount(eventName));
  param.Set("Dx", m_Retention->GetCountDate());
  param.Set("Dy", m_Retention->GetCountDay());
  param.Set("cumulative_revenue", m_ServiceData->revTotalAd);
  if (!position.empty()) param.Set("position", position);
  // An event can have a function that supplies extra parameters. It is called at each push, so the
  // values are those of the moment; an empty function is skipped.
  auto custom = m_ServiceData->dictCustomParams.find(eventName);
  if (custom != m_ServiceData->dictCustomParams.end() && custom->second)
    for (auto& [key, v] : custom->second()) param.Set(key, v);
  // All outputs get a pointer to the same local object, which is valid only during the call.
  for (auto& output : m_ListAnalytics) output->PushEvent(eventName, value, &param);

  // A shown ad is checked against two lists: its own kind and both kinds together. With 7
  // interstitials and 3 rewarded ads, an interstitial push checks 7 for INTER and 10 for
  // INTER_N_REWARD.
  if (eventName == SHOW_FULL_AD || eventName == SHOW_REWARD_AD) {
    const int fullCount = m_EventCount->GetCount(SHOW_FULL_AD);
    const int rewardCount = m_EventCount->GetCount(SHOW_REWARD_AD);
    PushEventMilestoneAd(eventName == SHOW_FULL_AD ? RevAdType::INTER : RevAdType::REWARD,
                         eventName == SHOW_FULL_AD ? fullCount : rewardCount);
    PushEventMilestoneAd(RevAdType::INTER_N_REWARD, fullCount + rewardCount);
  }
  // A hook set from outside replaces the default one, and with it the purchase logging. It runs
  // last, after the outputs and any milestone events.
  if (!onPushEvent)
    onPushEvent = [this, alive = std::weak_ptr<bool>(m_Alive)](const std::string& name) {
      if (!alive.expired()) DefaultPushHook(name);
    };
  onPushEvent(eventName);
}

void ServicesController::PushEventMilestoneAd(RevAdType adType, int count) {
  // Zero has to be stopped here, because 0 is a multiple of every milestone and would fire them
  // all.
  if (count <= 0) return;
  auto it = m_DictListMilestoneAd.find(adType);
  if (it == m_DictListMilestoneAd.end()) return;
  const std::string prefix = ServiceData::GetPrefixEvent(adType);
  for (int m : it->second) {
    // Milestones repeat at each multiple: with 5, 10 and 20 in the list, a count of 10 pushes the
    // events for 5 and 10, and a count of 15 only the one for 5. The first test also prevents a
    // remainder by zero.
    if (m <= 0 || count % m != 0) continue;
    const std::string name = prefix + std::to_string(m);
    // Read before SetValueToSumRevAd updates the record for this milestone; the order of read,
    // push and update must stay.
    const float v = m_ServiceData->GetValueToSumRevAd(adType, m);
    engine::Log::Info(name + " valueToSum:" + FloatText(v));
    engine::Log::Info(name + " lastRev:" + FloatText(m_ServiceData->GetDictMilestoneAd(adType)[m]));
    // Goes through the whole door again, so the milestone event is counted and gets the shared
    // parameters. Only the two show events enter the milestone branch, so any other name ends the
    // recursion there.
    PushEvent(name, {}, v, EventParams{});
    m_ServiceData->SetValueToSumRevAd(adType, m);
  }
}

void ServicesController::DefaultPushHook(const std::string& eventName) {
  if (eventName != SHOW_FULL_AD && eventName != SHOW_REWARD_AD) return;
  // Logs a purchase at every tenth shown ad of both kinds together, for example at 6 interstitials
  // plus 4 rewarded ads. Other events are turned away above, otherwise each push made while the
  // total stands at 10 would log again.
  const int total = m_EventCount->GetCount(SHOW_FULL_AD) + m_EventCount->GetCount(SHOW_REWARD_AD);
  if (total % 10 != 0) return;
  auto& social = engine::PlatformSdks::Social();
  // GetValueToSum changes stored state, so it is called only when the purchase can really be
  // logged.
  if (social.IsInitialized()) social.LogPurchase(GetValueToSum(), "USD", nullptr);
}

float ServicesController::GetValueToSum() {
  // A value found under this key overrides the record's last purchase revenue once. Deleting the
  // key stops later calls from setting the record back to it.
  if (engine::Prefs::HasKey(LAST_TOTAL_REV)) {
    m_ServiceData->lastRevFBPurchase = engine::Prefs::GetFloat(LAST_TOTAL_REV, 0);
    engine::Prefs::DeleteKey(LAST_TOTAL_REV);
  }
  return m_ServiceData->GetRevFBPurchaseValueToSum();
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& property) {
  Init();
  // The list is filled during BehaviourAwake; a property set earlier reaches no output.
  for (auto& output : m_ListAnalytics) output->SetUserProperty(name, property);
}

int ServicesController::GetEventCount(const std::string& eventName) {
  Init();
  return m_EventCount->GetCount(eventName);
}

// Changes the record in memory only; it is stored with the next SaveData.
void ServicesController::SetRevAllAd(float value) { GetServiceData()->revTotalAd = value; }
float ServicesController::GetRevAllAd() { return GetServiceData()->revTotalAd; }

int ServicesController::AbVersionNumber(const std::string& variantName) {
  // Both steps must succeed. A name without the segment, or with one that is not a number, is
  // logged and counts as version 1.
  if (auto segment = ABTestConfig::ReportedSegment(variantName))
    if (auto n = ABTestConfig::ParseDecimal(*segment)) return *n;
  engine::Log::Error("Version Ab is not a number");
  return 1;
}

void ServicesController::ReportAbTest(const std::string& keyName, const std::string& variantName) {
  engine::Log::Info("AB Test event:" + variantName);
  // The number becomes the event's value and the record's abVersion, while the full variant name
  // goes into the "version" parameter and the user property.
  const int n = AbVersionNumber(variantName);
  engine::Log::Warning("AbTest event value:" + std::to_string(n));
  EventParams params;
  params.Set("version", variantName);
  PushEvent(keyName, static_cast<float>(n), std::move(params));
  SetUserProperty("AB_Version", variantName);
  // Safe to use without a check, because PushEvent above has bound the core services.
  m_ServiceData->abVersion = std::to_string(n);
  m_ServiceData->abVersionName = variantName;
}

// ---- other operations --------------------------------------------------------------------------

void ServicesController::RequestTimeServer() {
  // The same handling as the automatic request in BehaviourAwake, but for a single request made on
  // demand.
  TimeServer()->RequestTimeNow([this, alive = std::weak_ptr<bool>(m_Alive)](bool ok) {
    if (alive.expired() || !ok) return;
    m_Retention->UpdateTimeNow();
    EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER);
  });
}

void ServicesController::RateUs() {
  engine::Log::Warning("rate us");
  if (!m_PlayReviewInfo) return;
  engine::PlatformSdks::Review().LaunchReviewFlow(m_PlayReviewInfo, [](engine::ReviewErrorCode code) {
    if (code != engine::ReviewErrorCode::NoError)
      engine::Log::Error(std::string("launch review error:") + engine::ReviewErrorCodeName(code));
  });
}

void ServicesController::OpenPrivacyPolicyURL() {
  // An address that is empty or only whitespace counts as not set, and nothing is opened.
  if (!config || config->privacyPolicy.find_first_not_of(" \t\r\n") == std::string::npos) return;
  engine::Application::OpenURL(config->privacyPolicy);
}

void ServicesController::SendATTAnalytic(const std::string& eventName) {
  engine::PlatformSdks::FormPost().PostForm(serviceHost + TRACKING_STATS_PATH,
                                            {{"data[bundleId]", engine::Application::identifier()},
                                             {"data[eventName]", eventName},
                                             {"data[deviceModel]", "desktop"},
                                             {"data[deviceVersion]", engine::Application::platform()},
                                             {"data[appVersion]", engine::Application::version()}});
}

bool ServicesController::IsConfigNoAds() {
  // Tolerates a missing configuration: the name is logged as empty and the answer is false.
  engine::Log::Info("config:" + (config ? config->name : std::string()));
  return config && config->IsNoAds;
}

int ServicesController::GetIntDeviceVerion(const std::string& version) {
  // Packs major and minor into one comparable number: "14.5.1" gives 14 * 1000 + 5 = 14005 and
  // "10" gives 10000. Further parts are ignored, and a part that is not a whole number counts as
  // 0, so "12b.3" gives 3.
  std::string_view v = version;
  const size_t dot = v.find('.');
  const std::string_view first = v.substr(0, dot);
  std::string_view second;
  if (dot != std::string_view::npos) {
    second = v.substr(dot + 1);
    second = second.substr(0, second.find('.'));
  }
  return ParseInt(first).value_or(0) * 1000 + ParseInt(second).value_or(0);
}

std::string ServicesController::MyEscapeURL(const std::string& url) {
  return engine::Url::Escape(url);  // spaces come out as %20, never "+"
}

// ---- support e-mail ----------------------------------------------------------------------------

bool ServicesController::SaveLogToFile(const AdditionalData& dicAdditionalData) {
  Init();
  SupportLogFile::Sections sections;
  sections.idfa = m_UserIDFA;
  const auto& log = SaveLog::GetLog();
  std::vector<Logs> entries(log.begin(), log.end());
  sections.logJson = m_Json->ToJson(entries);
  // A copy without the login token: the file leaves the device by e-mail.
  PlayerSecret player;
  // With no player record in the pool, a default one is written.
  if (PlayerSecret* live = Pool::Get<PlayerSecret>()) {
    live->uuid();  // made on the live record, as writing it would, so the copy shows the id it keeps
    player = *live;
  }
  player.accessToken.clear();
  sections.playerDataJson = m_Json->ToJson(player);
  // Taken from the live record, so changes not yet saved are included.
  sections.serviceDataJson = m_Json->ToJson(*m_ServiceData);
  sections.extras = dicAdditionalData;
  const std::string text = SupportLogFile::Build(sections, config->supportLogKey);
  return SupportLogFile::Write(engine::Paths::DataFile(SupportLogFile::FILE_NAME), text);
}

bool ServicesController::SendEmail(const AdditionalData& dicAdditionalData) {
  // Runs first, since the file must exist before it can be attached. If writing fails, the mail is
  // still composed, with an empty attachment path.
  const bool written = SaveLogToFile(dicAdditionalData);
  const std::string& product = engine::Application::name();
  const std::string subject = product + (config->IsAndroid() ? " Android Support" : " IOS Support");
  const std::string body = product + " version: " + engine::Application::version() + "\n\nHello, \n";
  engine::Log::Info("message SendEmail: " + body);
  const std::string attachment = written ? engine::Paths::DataFile(SupportLogFile::FILE_NAME).string() : std::string();
  return engine::PlatformSdks::MailComposer().Compose(config->emailSupport, subject, body, attachment, "Support");
}

}  // namespace ZEV
