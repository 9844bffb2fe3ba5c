#pragma once
#include <functional>
#include <string>

namespace ZEV {

// Where the player is, from the network address.
class IUserLocation {
public:
  virtual ~IUserLocation() = default;
  virtual void RequestInfo(std::function<void(bool)> callback) = 0;
  virtual std::string GetAddressInfo() = 0;
  virtual std::string GetCountryName() = 0;
  virtual std::string GetCountryCode() = 0;
  virtual std::string GetRegion() = 0;
  virtual bool IsRegionGDPR() = 0;
  virtual bool IsHasInfo() = 0;
};

}  // namespace ZEV
