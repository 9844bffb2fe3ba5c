/*
 * Abstract calls to load, show, hide and query adverts, most of them for one AdsEnum kind; the
 * results of loading and showing come back through a callback.
 */
#pragma once
#include <functional>
#include <string>

#include "services/AdsEnum.h"
#include "services/AdsEventArgs.h"

namespace ZEV {

// The advert service. Any callback may be null.
class IAdsService {
public:
  using ResultCallback = std::function<void(const AdsEventArgs&)>;
  // Lets an implementation be deleted through a pointer to this interface.
  virtual ~IAdsService() = default;
  virtual std::string GetInfo(AdsEnum adsType) = 0;
  virtual bool IsAcceptGDPR() = 0;
  virtual void Load(AdsEnum adsType, ResultCallback loadCallback) = 0;
  virtual void Show(AdsEnum adsType, ResultCallback showCallback) = 0;
  virtual void SetOnClick(AdsEnum adsType, std::function<void()> clickCallback) = 0;
  virtual bool IsLoaded(AdsEnum adsType) = 0;
  virtual void Hide(AdsEnum adsType) = 0;
  virtual double GetEcpm(AdsEnum adsType) = 0;
  virtual float GetBannerHeight() = 0;
};

}  // namespace ZEV
