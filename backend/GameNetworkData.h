#pragma once
// The request headers' values as the game holds them, read at every request: the player
// record's token (the run state's placeholder while the offline mode is on), the services
// record's A/B variant, the services configuration's platform and versions, and the run state's
// last interstitial revenue. Missing registries give empty values.
#include <string>

#include "backend/INetworkData.h"

namespace ZEV {

class GameNetworkData : public INetworkData {
public:
  std::string AccessToken() const override;
  std::string AbVersionName() const override;
  std::string Platform() const override;
  std::string AndroidVersion() const override;
  std::string IosVersion() const override;
  float LastRevInter() const override;
};

}  // namespace ZEV
