#pragma once
// The region lookup: GET host + "/json/" of an IP-geolocation service (no headers, no body, the
// client's default time-out), decode the answer, and map its country code to one of eight world
// regions with a built-in table; "gdpr" (where the EU's data-protection rules apply) comes first,
// so a country listed there and under "europe" reads as "gdpr". The answer holds the player's
// address and location, so it is never logged: only the outcome and the country code are.
// Each lookup runs as a timed routine on the runner (the services hub) and ends in its callback
// exactly once (false on a dead host after the time-out, an HTTP error or an unreadable body,
// keeping the earlier info). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Promise.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "services/CountryInfoIP.h"
#include "services/IUserLocation.h"

namespace ZEV {

class IJsonService;

class UserLocationIP : public IUserLocation {
public:
  using Requester = std::function<engine::Promise<engine::HttpResponse>(engine::HttpRequest)>;
  static constexpr const char* PATH = "/json/";
  static constexpr const char* REGION_GDPR = "gdpr";

  // requester: how the GET is sent; the default is the engine's current HTTP client.
  UserLocationIP(engine::Behaviour* runner, std::shared_ptr<IJsonService> json, Requester requester = nullptr);

  // The lookup service's base address (scheme and host, a setting).
  void SetHost(std::string host) { m_Host = std::move(host); }
  const std::string& Host() const { return m_Host; }

  // A null callback is ignored (the lookup still runs and keeps its answer).
  void RequestInfo(std::function<void(bool)> callback) override;
  std::string GetAddressInfo() override { return m_Info.ipAddress; }
  std::string GetCountryName() override { return m_Info.countryName; }
  std::string GetCountryCode() override { return m_Info.countryCode; }
  std::string GetRegion() override { return RegionOf(m_Info.countryCode); }
  // Always true in the editor.
  bool IsRegionGDPR() override { return isEditor || GetRegion() == REGION_GDPR; }
  bool IsHasInfo() override { return m_IsHasInfo; }

  // The first region whose table lists the code (any case); "" for none.
  static std::string RegionOf(std::string_view countryCode);

  bool isEditor = false;

private:
  engine::Routine IERequestInfo(std::function<void(bool)> callback);

  engine::Weak<engine::Behaviour> m_Runner;
  std::shared_ptr<IJsonService> m_Jsoner;
  Requester m_Requester;
  std::string m_Host;
  CountryInfoIP m_Info;
  bool m_IsHasInfo = false;
};

}  // namespace ZEV
