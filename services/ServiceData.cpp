/*
 * Keeps running advert revenue totals and reports the part not yet reported. OnAdRevenue adds a
 * payment to the totals, then asks each cumulative milestone whether the new total reaches it and
 * pushes an event if so. Next to the totals lie marks, the total at the last report, and a
 * reported value is total minus mark. Stored data has to be in place before Init, which positions
 * the milestones from the marks; Init in turn has to run before revenue arrives for events to go
 * out.
 */
#include "services/ServiceData.h"

#include "engine/kernel/Log.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/FloatText.h"

namespace ZEV {

ServiceData::ServiceData()
    : m_ListSetup{{"rev_all_ad_1_cent", 0.01f},
                  {"rev_all_ad_5_cent", 0.05f},
                  {"rev_all_ad_10_cent", 0.1f},
                  {"rev_all_ad_50_cent", 0.5f},
                  {"rev_all_ad_100_cent", 1.0f}} {}

void ServiceData::Init(const AdjustAnalyticEventConfig* config, PushEventAction pushEventAction) {
  InitRevMilestone(config);
  m_PushEventAction = std::move(pushEventAction);
}

void ServiceData::InitRevMilestone(const AdjustAnalyticEventConfig* config) {
  // This replaces a list restored from JSON; the progress survives in dictMilestoneCentRev, not in
  // the list. Both sources are copied, so moving a milestone on leaves m_ListSetup as it was.
  ListRevMilestones = config ? config->GetListRevAllAdCentMilestone() : m_ListSetup;
  for (auto& milestone : ListRevMilestones) {
    // try_emplace keeps a restored mark and adds 0 for a step seen for the first time. With step
    // 0.01, a mark of 0.012 puts the next milestone at 0.02, and a mark of 0 puts it at 0.01.
    auto [it, added] = dictMilestoneCentRev.try_emplace(milestone.step, 0.0f);
    milestone.InitRev(it->second);
  }
}

void ServiceData::OnAdRevenue(AdsEnum adType, float revenue) {
  revTotalAd += revenue;
  // A type that matches no case counts in the total alone.
  switch (adType) {
    case AdsEnum::BANNER_TOP:
    case AdsEnum::BANNER_BOTTOM:
      revBannerAd += revenue;
      engine::Log::Info("Rev Banner:" + FloatText(revBannerAd));
      break;
    case AdsEnum::INTERSTITIAL:
      revInterAd += revenue;
      // The combined total is kept up here and in the REWARD case, so it stays equal to the two
      // added together, apart from float rounding.
      revInterNReward += revenue;
      engine::Log::Info("Rev Inter:" + FloatText(revInterAd));
      engine::Log::Info("Rev Reward & Inter:" + FloatText(revInterNReward));
      // Overwritten, not summed: this is the revenue of the latest interstitial.
      lastRevInterAds = revenue;
      break;
    case AdsEnum::REWARD:
      revRewardAd += revenue;
      revInterNReward += revenue;
      engine::Log::Info("Rev Reward:" + FloatText(revRewardAd));
      engine::Log::Info("Rev Reward & Inter:" + FloatText(revInterNReward));
      break;
  }
  engine::Log::Info("Total Rev:" + FloatText(revTotalAd));
  for (auto& milestone : ListRevMilestones) {
    // IsEnoughRev also moves the milestone past the total, so it must be called once per payment.
    // A payment that jumps several multiples fires one event: with step 0.01, a total going from
    // 0.008 to 0.025 fires once and the next milestone is 0.03.
    if (!milestone.IsEnoughRev(revTotalAd)) continue;
    float& mark = dictMilestoneCentRev[milestone.step];
    const float v = milestone.RaiseRev(revTotalAd, mark);
    // The mark takes the actual total, not the multiple that was passed, so the values of
    // successive events add up to the revenue without gaps. It moves even when no push action is
    // set.
    mark = revTotalAd;
    if (m_PushEventAction) m_PushEventAction(milestone.eventName, v, EventParams{});
  }
}

// Returns the live map, so callers change the stored marks through it. BANNER is served by the
// default branch, here and in the two lookups below.
std::map<int, float>& ServiceData::GetDictMilestoneAd(RevAdType adType) {
  switch (adType) {
    case RevAdType::INTER: return dictMilestoneInter;
    case RevAdType::REWARD: return dictMilestoneReward;
    case RevAdType::INTER_N_REWARD: return dictMilestoneRewardNInter;
    default: return dictMilestoneBanner;
  }
}

float ServiceData::GetRevAd(RevAdType adType) const {
  switch (adType) {
    case RevAdType::INTER: return revInterAd;
    case RevAdType::REWARD: return revRewardAd;
    case RevAdType::INTER_N_REWARD: return revInterNReward;
    default: return revBannerAd;
  }
}

std::string ServiceData::GetPrefixEvent(RevAdType adType) {
  switch (adType) {
    case RevAdType::INTER: return "rev_inter_";
    case RevAdType::REWARD: return "rev_reward_";
    case RevAdType::INTER_N_REWARD: return "rev_inter_n_reward_";
    default: return "rev_banner_";
  }
}

float ServiceData::GetValueToSumRevAd(RevAdType adType, int milestone) {
  auto& marks = GetDictMilestoneAd(adType);
  return GetRevAd(adType) - marks.try_emplace(milestone, 0.0f).first->second;
}

void ServiceData::SetValueToSumRevAd(RevAdType adType, int milestone) {
  GetDictMilestoneAd(adType)[milestone] = GetRevAd(adType);
}

// Reading also resets: with a total of 5.0 and a last mark of 3.5 it returns 1.5, and a second
// call before new revenue returns 0. Call it once per report.
float ServiceData::GetRevFBPurchaseValueToSum() {
  engine::Log::Info("Last Rev For Purchase:" + FloatText(lastRevFBPurchase));
  const float v = revTotalAd - lastRevFBPurchase;
  lastRevFBPurchase = revTotalAd;
  engine::Log::Info("Value to sum purchase:" + FloatText(v));
  return v;
}

void ServiceData::SetDictEventParam(const std::string& eventName, ParamsFunc funcParams) {
  // An empty function is ignored and leaves an earlier one for the event in place; a callable one
  // replaces it.
  if (!funcParams) return;
  dictCustomParams[eventName] = std::move(funcParams);
}

// JSON object keys are text, so the float steps are written as text here and parsed back in
// SetCentRevText.
std::map<std::string, float> ServiceData::GetCentRevText() const {
  std::map<std::string, float> text;
  for (const auto& [step, mark] : dictMilestoneCentRev) text[FloatText(step)] = mark;
  return text;
}

void ServiceData::SetCentRevText(std::map<std::string, float> text) {
  dictMilestoneCentRev.clear();
  for (const auto& [key, mark] : text) {
    // InitRevMilestone looks marks up by exact float, so the parsed key must equal the milestone's
    // step. A step whose entry is dropped starts again from a mark of 0.
    if (auto step = FloatFromText(key))
      dictMilestoneCentRev[*step] = mark;
    else
      engine::Log::Warning("ServiceData: milestone key is not a number; entry dropped");
  }
}

// The push action and the custom parameter functions have no entry, so they must be set again
// after a load.
const engine::JsonTable<ServiceData>& ServiceData::JsonTable() {
  static const auto table = engine::JsonTable<ServiceData>()
                                .Field("isNoAds", &ServiceData::isNoAds)
                                .Field("isNoAdsReward", &ServiceData::isNoAdsReward)
                                .Field("isInterFallbackForReward", &ServiceData::isInterFallbackForReward)
                                .Field("timeCheckType", &ServiceData::timeCheckType)
                                .Field("revTotalAd", &ServiceData::revTotalAd)
                                .Field("revInterAd", &ServiceData::revInterAd)
                                .Field("dictMilestoneInter", &ServiceData::dictMilestoneInter)
                                .Field("revRewardAd", &ServiceData::revRewardAd)
                                .Field("dictMilestoneReward", &ServiceData::dictMilestoneReward)
                                .Field("revBannerAd", &ServiceData::revBannerAd)
                                .Field("dictMilestoneBanner", &ServiceData::dictMilestoneBanner)
                                .Field("revInterNReward", &ServiceData::revInterNReward)
                                .Field("dictMilestoneRewardNInter", &ServiceData::dictMilestoneRewardNInter)
                                .Field("lastRevFBPurchase", &ServiceData::lastRevFBPurchase)
                                .Property("dictMilestoneCentRev", &ServiceData::GetCentRevText,
                                          &ServiceData::SetCentRevText)
                                .Field("lastRevInterAds", &ServiceData::lastRevInterAds)
                                .Field("abVersion", &ServiceData::abVersion)
                                .Field("abVersionName", &ServiceData::abVersionName)
                                .Field("ListRevMilestones", &ServiceData::ListRevMilestones);
  return table;
}

}  // namespace ZEV
