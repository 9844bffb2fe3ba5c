#pragma once
#include <cstdint>
#include <string>

namespace ZEV {

// Clock texts from a number of seconds.
class ITimeService {
public:
  virtual ~ITimeService() = default;
  virtual void SetTotalSeconds(int32_t seconds) = 0;
  virtual int32_t GetSeconds() = 0;
  virtual int32_t GetMinutes() = 0;
  virtual int32_t GetHours() = 0;
  virtual std::string GetTimeString(bool withSpace) = 0;
};

}  // namespace ZEV
