#pragma once
// The advert service before the real one exists and in the editor: results are posted to the
// main-thread dispatcher (a frame later), loads succeed only when told to.
#include "services/IAdsService.h"

namespace ZEV {

class AdsMock : public IAdsService {
public:
  explicit AdsMock(bool isTestLoaded) : m_IsTestLoaded(isTestLoaded) {}
  std::string GetInfo(AdsEnum) override { return "AdsMock"; }
  bool IsAcceptGDPR() override { return true; }
  void Load(AdsEnum adsType, ResultCallback loadCallback) override;
  void Show(AdsEnum adsType, ResultCallback showCallback) override;
  void SetOnClick(AdsEnum, std::function<void()>) override {}
  bool IsLoaded(AdsEnum) override { return m_IsTestLoaded; }
  void Hide(AdsEnum) override {}
  double GetEcpm(AdsEnum) override { return 0; }
  float GetBannerHeight() override;  // screen dpi / 160 x 50

private:
  bool m_IsTestLoaded;
};

}  // namespace ZEV
