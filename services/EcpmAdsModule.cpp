/*
 * Chooses between a default advert service and a list of others by eCPM, for the kinds with
 * routing switched on. Load starts IELoadAds on the runner, which requests adverts down the list
 * one at a time; Show then compares what is loaded. The list is walked in the order given, without
 * sorting, so its order sets who is asked first.
 */
#include "services/EcpmAdsModule.h"

#include <string>

#include "services/AdsStateData.h"
#include "services/FloatText.h"

namespace ZEV {

namespace {
std::string EcpmText(double ecpm) { return FloatText(static_cast<float>(ecpm)); }
}  // namespace

EcpmAdsModule::EcpmAdsModule(engine::Behaviour* loadRunner, std::shared_ptr<IAdsService> defaultAds,
                             std::vector<std::shared_ptr<IAdsService>> listEcpmAds)
    : m_ListEcpmAds(std::move(listEcpmAds)), m_DefaultAds(std::move(defaultAds)), m_LoadRunner(loadRunner) {}

EcpmAdsModule::~EcpmAdsModule() { StopWaterfall(); }

bool EcpmAdsModule::IsUseEcpm(AdsEnum adsType) const {
  auto it = m_IsUseEcpm.find(adsType);
  return it != m_IsUseEcpm.end() && it->second;
}

void EcpmAdsModule::StopWaterfall() {
  if (engine::Behaviour* runner = m_LoadRunner.Get(); runner && m_LoadCoroutine.Running())
    runner->StopRoutine(m_LoadCoroutine);
  m_LoadCoroutine = {};
}

void EcpmAdsModule::Load(AdsEnum adsType, ResultCallback loadCallback) {
  if (!IsUseEcpm(adsType)) {
    m_DefaultAds->Load(adsType, std::move(loadCallback));
    return;
  }
  // One handle serves all kinds, so a load for one kind also ends a walk under way for another.
  StopWaterfall();
  if (engine::Behaviour* runner = m_LoadRunner.Get()) m_LoadCoroutine = runner->StartRoutine(IELoadAds(adsType));
}

engine::Routine EcpmAdsModule::IELoadAds(AdsEnum adsType) {
  const std::string kind = AdsEnumName(adsType);
  for (size_t i = 0; i < m_ListEcpmAds.size(); ++i) {
    IAdsService& ads = *m_ListEcpmAds[i];
    if (ads.GetInfo(adsType).empty()) continue;
    // With a loaded default at 5, an entry at 6 goes on to the next check but one at 3 ends the
    // walk; an equal eCPM also goes on.
    if (m_DefaultAds->IsLoaded(adsType) && m_DefaultAds->GetEcpm(adsType) > ads.GetEcpm(adsType)) {
      AdsStateData::DebugLog(kind + " Already Loaded default ads better ecpm: " + EcpmText(m_DefaultAds->GetEcpm(adsType)));
      break;
    }
    IAdsService* loaded = nullptr;
    // Earlier entries are checked again on each step, since one asked 2.5 seconds ago may have
    // loaded meanwhile.
    for (size_t j = 0; j < i && !loaded; ++j)
      if (!m_ListEcpmAds[j]->GetInfo(adsType).empty() && m_ListEcpmAds[j]->IsLoaded(adsType)) loaded = m_ListEcpmAds[j].get();
    if (!loaded && ads.IsLoaded(adsType)) loaded = &ads;
    if (loaded) {
      AdsStateData::DebugLog(kind + " Already Loaded ads ecpm: " + EcpmText(loaded->GetEcpm(adsType)));
      break;
    }
    AdsStateData::DebugLog(kind + " Load ads ecpm:" + EcpmText(ads.GetEcpm(adsType)));
    ads.Load(adsType, nullptr);
    co_await engine::WaitForSecondsRealtime{WATERFALL_STEP};
  }
  m_LoadCoroutine = {};
}

void EcpmAdsModule::Show(AdsEnum adsType, ResultCallback showCallback) {
  if (!IsUseEcpm(adsType)) {
    m_DefaultAds->Show(adsType, std::move(showCallback));
    return;
  }
  IAdsService* best = m_DefaultAds.get();
  // An unloaded default must not set the mark to beat, so the first loaded entry replaces it; with
  // nothing loaded, the default stays and receives the Show.
  if (!best->IsLoaded(adsType))
    for (auto& ads : m_ListEcpmAds)
      if (ads->IsLoaded(adsType)) {
        best = ads.get();
        break;
      }
  // Default 5, entries 5 and 8, all loaded: the strict comparison passes over the 5 and picks the
  // 8.
  for (auto& ads : m_ListEcpmAds)
    if (ads->GetEcpm(adsType) > best->GetEcpm(adsType) && ads->IsLoaded(adsType)) best = ads.get();
  AdsStateData::DebugLog(std::string(AdsEnumName(adsType)) + " Show Best Ecpm: " + EcpmText(best->GetEcpm(adsType)));
  best->Show(adsType, std::move(showCallback));
}

void EcpmAdsModule::SetOnClick(AdsEnum adsType, std::function<void()> clickCallback) {
  // The entries get copies; the default's move comes last because it may empty the callback.
  if (IsUseEcpm(adsType))
    for (auto& ads : m_ListEcpmAds) ads->SetOnClick(adsType, clickCallback);
  m_DefaultAds->SetOnClick(adsType, std::move(clickCallback));
}

bool EcpmAdsModule::IsLoaded(AdsEnum adsType) {
  if (IsUseEcpm(adsType))
    for (auto& ads : m_ListEcpmAds)
      if (ads->IsLoaded(adsType)) return true;
  return m_DefaultAds->IsLoaded(adsType);
}

void EcpmAdsModule::Hide(AdsEnum adsType) {
  if (IsUseEcpm(adsType))
    for (auto& ads : m_ListEcpmAds) ads->Hide(adsType);
  m_DefaultAds->Hide(adsType);
}

}  // namespace ZEV
