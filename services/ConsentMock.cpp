/*
 * Reads and writes one preference key, so CheckConsent can call its callback before it returns.
 */
#include "services/ConsentMock.h"

#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"

namespace ZEV {

bool ConsentMock::HasStoredConsent() { return engine::Prefs::HasKey(IS_ACCEPT_CONSENT); }

void ConsentMock::StoreConsent() {
  engine::Prefs::SetInt(IS_ACCEPT_CONSENT, 1);
  // A failed save is only logged; acceptance still goes through for this run.
  if (!engine::Prefs::Save()) engine::Log::Error("consent could not be saved; it will be asked again");
}

void ConsentMock::CheckConsent(std::function<void(bool)> onConsentState) {
  if (onConsentState) onConsentState(IsHaveConsent());
}

bool ConsentMock::IsHaveConsent() { return HasStoredConsent(); }

void ConsentMock::SetAcceptConsent() { StoreConsent(); }

}  // namespace ZEV
