#pragma once
// An advert service in front of a default service and a list of further ones. Per kind, routing
// by eCPM can be switched on: loads then run as a waterfall down the list (one service every 2.5
// real seconds, stopping as soon as a loaded service is at least as good as the next one), and a
// show picks the loaded service with the highest eCPM (ties keep the earlier choice). With routing
// off a kind goes to the default service unchanged. The services are shared with their owner; the
// waterfall runs on the runner behaviour and stops when this module dies. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"
#include "services/IAdsService.h"

namespace ZEV {

class EcpmAdsModule : public IAdsService {
public:
  static constexpr float WATERFALL_STEP = 2.5f;

  EcpmAdsModule(engine::Behaviour* loadRunner, std::shared_ptr<IAdsService> defaultAds,
                std::vector<std::shared_ptr<IAdsService>> listEcpmAds);
  ~EcpmAdsModule() override;
  EcpmAdsModule(const EcpmAdsModule&) = delete;
  EcpmAdsModule& operator=(const EcpmAdsModule&) = delete;

  void SetUseEcpm(AdsEnum adsType, bool isUseEcpm) { m_IsUseEcpm[adsType] = isUseEcpm; }

  std::string GetInfo(AdsEnum adsType) override { return m_DefaultAds->GetInfo(adsType); }
  bool IsAcceptGDPR() override { return m_DefaultAds->IsAcceptGDPR(); }
  // With routing on the waterfall restarts from the top and loadCallback is not called.
  void Load(AdsEnum adsType, ResultCallback loadCallback) override;
  void Show(AdsEnum adsType, ResultCallback showCallback) override;
  void SetOnClick(AdsEnum adsType, std::function<void()> clickCallback) override;
  bool IsLoaded(AdsEnum adsType) override;
  void Hide(AdsEnum adsType) override;
  double GetEcpm(AdsEnum adsType) override { return m_DefaultAds->GetEcpm(adsType); }
  float GetBannerHeight() override { return m_DefaultAds->GetBannerHeight(); }

  bool IsWaterfallRunning() const { return m_LoadCoroutine.Running(); }

private:
  bool IsUseEcpm(AdsEnum adsType) const;
  void StopWaterfall();
  engine::Routine IELoadAds(AdsEnum adsType);

  std::vector<std::shared_ptr<IAdsService>> m_ListEcpmAds;
  std::shared_ptr<IAdsService> m_DefaultAds;
  engine::Weak<engine::Behaviour> m_LoadRunner;
  engine::RoutineHandle m_LoadCoroutine;
  std::map<AdsEnum, bool> m_IsUseEcpm;
};

}  // namespace ZEV
