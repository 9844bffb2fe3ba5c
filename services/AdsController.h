#pragma once
// Turns two bus events into advert work: the end of a level asks for an interstitial under the
// interstitial cool-down and then opens the chat screen (at once when no advert is due or adverts
// are off); a ready banner sizes every banner area of the scene, inactive ones included, from the
// SDK's banner height in the UI canvas's reference units. Keeps no state between events.
#include <functional>
#include <string_view>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"

namespace ZEV {

class AdsController : public _BaseBehaviour,
                      public IController,
                      public IEventListener,
                      public IEventAwake,
                      public IEventStart {
public:
  static constexpr float EDITOR_BANNER_HEIGHT = 150;

  void LocateController() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  bool IsActive() override;
  void BehaviourAwake() override {}
  void BehaviourStart() override;

  // Sizes every BannerAdsUI to the banner's height scaled to the UI canvas.
  void UpdateWhiteBannerSize();

private:
  void ShowEndLevelAds();

  std::function<void()> m_OnEndLevelClose;
};

}  // namespace ZEV
