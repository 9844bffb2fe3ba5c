#pragma once
// The region lookup. This form holds no answer: every request reports false a frame later.
#include "services/IUserLocation.h"

namespace ZEV {

class UserLocationIP : public IUserLocation {
public:
  void RequestInfo(std::function<void(bool)> callback) override;
  std::string GetAddressInfo() override { return ""; }
  std::string GetCountryName() override { return ""; }
  std::string GetCountryCode() override { return ""; }
  std::string GetRegion() override { return ""; }
  bool IsRegionGDPR() override { return false; }
  bool IsHasInfo() override { return false; }
};

}  // namespace ZEV
