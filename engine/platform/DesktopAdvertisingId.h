#pragma once
// A desktop has no advertising id.
#include "engine/platform/IAdvertisingId.h"

namespace engine {

class DesktopAdvertisingId : public IAdvertisingId {
public:
  AdvertisingIdResult Read() override { return {}; }
};

}  // namespace engine
