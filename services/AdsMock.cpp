/*
 * Answers load and show requests through SafeInvoke, with show reporting success even when loads
 * are set to fail.
 */
#include "services/AdsMock.h"

#include "engine/platform/DeviceInfo.h"
#include "services/AdsStateData.h"

namespace ZEV {

void AdsMock::Load(AdsEnum, ResultCallback loadCallback) {
  AdsStateData::SafeInvoke(std::move(loadCallback), m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

void AdsMock::Show(AdsEnum, ResultCallback showCallback) {
  AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::DONE_NO_SKIP);
}

// At 320 dpi this is 320 / 160 x 50 = 100 pixels.
float AdsMock::GetBannerHeight() { return engine::DeviceInfo::ScreenDpi() / 160.0f * 50.0f; }

}  // namespace ZEV
