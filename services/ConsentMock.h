#pragma once
// The consent service of the editor: consent is what the preference store holds, answered at once.
#include "services/IConsentService.h"

namespace ZEV {

class ConsentMock : public IConsentService {
public:
  static constexpr const char* IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";

  void CheckConsent(std::function<void(bool)> onConsentState) override;
  bool IsHaveConsent() override;
  void SetAcceptConsent() override;

  // Shared with the SDK's consent module: the flag's presence (any value) is consent; accepting
  // writes 1 and saves the store at once.
  static bool HasStoredConsent();
  static void StoreConsent();
};

}  // namespace ZEV
