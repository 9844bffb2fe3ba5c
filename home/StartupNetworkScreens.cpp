/*
 * Forwards two start-up calls to the screen Pool returns at that moment, so no screen pointer is
 * kept between calls.
 */
#include "home/StartupNetworkScreens.h"

#include "companion/ScreenNewGF2.h"
#include "core/Pool.h"
#include "home/ScreenStart.h"

namespace ZEV {

void StartupNetworkScreens::InitStyleData(const StyleResponse& styles) {
  if (ScreenNewGF2* wizard = Pool::Get<ScreenNewGF2>()) wizard->InitData(styles);
}

void StartupNetworkScreens::LoadAllAvatar() {
  if (ScreenStart* start = Pool::Get<ScreenStart>()) start->LoadAllAvatar();
}

}  // namespace ZEV
