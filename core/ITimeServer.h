#pragma once
#include <functional>
#include <string>

#include "core/TimeCheckType.h"
#include "engine/io/DateTime.h"

namespace ZEV {

// A trusted current time from a time endpoint, with the device clock while no answer is held.
class ITimeServer {
public:
  virtual ~ITimeServer() = default;
  virtual void SetCheckType(TimeCheckType checkType) = 0;
  virtual void RequestTimeAuto(float delayTime, std::function<void(bool)> callback) = 0;
  virtual void RequestTimeNow(std::function<void(bool)> callback) = 0;
  virtual bool IsHaveTimeNow() = 0;
  virtual engine::DateTime GetTimeNowToLocal() = 0;
  virtual engine::DateTime GetTimeNow() = 0;
  virtual void SetServerURL(const std::string& url) = 0;
};

}  // namespace ZEV
