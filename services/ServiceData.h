#pragma once
// The services record: advert revenue per family and in total, the revenue marks at which each
// milestone event last fired, the advert switches, the server-time check type and the drawn A/B
// version. Owned by the services hub, registered in Pool, saved as JSON in the enciphered store.
// Revenue milestones push through the hub's push action, which Init sets. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/IData.h"
#include "engine/io/JsonTable.h"
#include "services/AdsEnum.h"
#include "services/EventParams.h"
#include "services/RevAdType.h"
#include "services/RevMilestone.h"
#include "services/TimeCheckTypeRef.h"

namespace ZEV {

class AdjustAnalyticEventConfig;

class ServiceData : public IData {
public:
  using PushEventAction = std::function<void(const std::string& eventName, float value, EventParams param)>;
  using ParamsFunc = std::function<EventParams()>;

  bool isNoAds = false;
  bool isNoAdsReward = false;
  bool isInterFallbackForReward = false;
  TimeCheckType timeCheckType = TimeCheckType::AllOffline;
  std::map<std::string, ParamsFunc> dictCustomParams;  // not stored
  float revTotalAd = 0;
  float revInterAd = 0;
  std::map<int, float> dictMilestoneInter;
  float revRewardAd = 0;
  std::map<int, float> dictMilestoneReward;
  float revBannerAd = 0;
  std::map<int, float> dictMilestoneBanner;
  float revInterNReward = 0;
  std::map<int, float> dictMilestoneRewardNInter;
  float lastRevFBPurchase = 0;
  std::map<float, float> dictMilestoneCentRev;  // keyed by milestone step
  float lastRevInterAds = 0;
  std::string abVersion;
  std::string abVersionName;
  std::vector<RevMilestone> ListRevMilestones;

  ServiceData();

  // Sets up the cumulative milestones (from the event table when given, else the five defaults)
  // and keeps the push action.
  void Init(const AdjustAnalyticEventConfig* config, PushEventAction pushEventAction);
  // One paid impression.
  void OnAdRevenue(AdsEnum adType, float revenue);

  float GetValueToSumRevAd(RevAdType adType, int milestone);
  void SetValueToSumRevAd(RevAdType adType, int milestone);
  static std::string GetPrefixEvent(RevAdType adType);
  std::map<int, float>& GetDictMilestoneAd(RevAdType adType);
  float GetRevAd(RevAdType adType) const;
  float GetRevFBPurchaseValueToSum();
  void SetDictEventParam(const std::string& eventName, ParamsFunc funcParams);
  const std::vector<RevMilestone>& DefaultMilestones() const { return m_ListSetup; }
  bool HasPushAction() const { return static_cast<bool>(m_PushEventAction); }

  static const engine::JsonTable<ServiceData>& JsonTable();

private:
  void InitRevMilestone(const AdjustAnalyticEventConfig* config);
  std::map<std::string, float> GetCentRevText() const;
  void SetCentRevText(std::map<std::string, float> text);

  PushEventAction m_PushEventAction;
  std::vector<RevMilestone> m_ListSetup;
};

}  // namespace ZEV
