#pragma once
#include <functional>

namespace ZEV {

// Whether the player has consented to data use, and the place that remembers it.
class IConsentService {
public:
  virtual ~IConsentService() = default;
  // Finds out whether consent is given; answers through the callback, at once or later.
  virtual void CheckConsent(std::function<void(bool)> onConsentState) = 0;
  virtual bool IsHaveConsent() = 0;
  virtual void SetAcceptConsent() = 0;
  // Gives up a pending CheckConsent: its answer, should it still come, is dropped.
  virtual void CancelCheckConsent() {}
};

}  // namespace ZEV
