#pragma once
// A scripted advertising id for tests.
#include "engine/platform/IAdvertisingId.h"

namespace engine {

class FakeAdvertisingId : public IAdvertisingId {
public:
  AdvertisingIdResult answer;
  int reads = 0;
  AdvertisingIdResult Read() override {
    ++reads;
    return answer;
  }
};

}  // namespace engine
