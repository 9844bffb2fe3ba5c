#pragma once
// The server time. Each refresh GETs the time endpoint (body: Unix seconds as decimal text) and,
// while the request is in flight or after a failure, answers with the device clock. The held
// times do not advance by themselves. Requests run as timed routines on the host behaviour (the
// services hub); each gets 10 seconds of real time, so a stalled request cannot end server time
// for the run. Main thread only.
//
// The HTTP call goes through a Requester, so the module can be driven by the engine's client
// (the default: engine::HttpClient::Current()) or by a test's fake.
#include <functional>
#include <memory>
#include <string>

#include "core/ITimeServer.h"
#include "core/TimeCheckType.h"
#include "engine/async/Promise.h"
#include "engine/io/DateTime.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace ZEV {

class IJsonService;

class TimeServerModule : public ITimeServer {
public:
  using Requester = std::function<engine::Promise<engine::HttpResponse>(engine::HttpRequest)>;

  // The default address: the helper host of the local set-up. The services hub replaces it with
  // the "ServerUrl" preference or the configured helper host.
  static constexpr const char* REQUEST_URL = "http://127.0.0.1:3000/helper/get_time_utc";
  static constexpr float REQUEST_TIMEOUT_SECONDS = 10.0f;

  TimeServerModule(engine::Behaviour* host, std::shared_ptr<IJsonService> json, Requester requester = nullptr);

  void SetCheckType(TimeCheckType checkType) override { m_TimeCheckType = checkType; }
  void RequestTimeAuto(float delayTime, std::function<void(bool)> callback) override;
  // Does nothing (and never calls back) while a request is in flight.
  void RequestTimeNow(std::function<void(bool)> callback) override;
  bool IsHaveTimeNow() override { return m_IsHaveServerResult; }
  engine::DateTime GetTimeNowToLocal() override;
  engine::DateTime GetTimeNow() override;
  void SetServerURL(const std::string& url) override;

  const std::string& ServerURL() const { return serverURL; }
  bool IsRequesting() const { return m_RequestCorou.Running(); }

  // The instant a body names, or nullopt: decimal Unix seconds, white space and a sign allowed.
  static std::optional<engine::DateTime> ParseUnixSeconds(const std::string& body);

private:
  engine::Routine IERequestTime(std::function<void(bool)> callback);
  engine::Routine IERequestAuto(std::function<void(bool)> callback);
  bool Finish(bool success, const std::function<void(bool)>& callback);

  std::string serverURL = REQUEST_URL;
  engine::Weak<engine::Behaviour> m_Coroutiner;
  bool m_IsHaveServerResult = false;
  engine::DateTime m_NowToLocal;
  engine::DateTime m_Now;
  std::shared_ptr<IJsonService> m_Json;  // kept for the hub's wiring; the module does not use it
  engine::RoutineHandle m_RequestCorou;
  float m_LastRequestTime = 0;
  float m_TimeDelayRequest = 0;
  TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
  Requester m_Requester;
};

}  // namespace ZEV
