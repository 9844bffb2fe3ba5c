#pragma once
#include <functional>

#include "services/SdkState.h"

namespace ZEV {

// The set-up of one outside SDK.
class ISetUpSdkService {
public:
  virtual ~ISetUpSdkService() = default;
  // Starts (or reports) the set-up; callback gets whether the SDK is usable. May be null.
  virtual void Init(std::function<void(bool)> callback) = 0;
  virtual SdkState GetState() const = 0;
  virtual bool IsReady() const = 0;
};

}  // namespace ZEV
