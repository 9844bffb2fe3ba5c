#pragma once
// What the backend's start-up chain hands to the screens: the style list to the creation wizard
// and the avatar load of the start screen. A screen that is not in the scene is skipped; without
// a start screen there are no avatars to wait for.
#include "backend/INetworkScreens.h"

namespace ZEV {

class StartupNetworkScreens : public INetworkScreens {
public:
  void InitStyleData(const StyleResponse& styles) override;
  void LoadAllAvatar() override;
};

}  // namespace ZEV
