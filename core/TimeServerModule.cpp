/*
 * Fetches the current time over HTTP and hands out either that result or the device clock.
 * RequestTimeAuto starts an endless routine that calls RequestTimeNow whenever the delay has
 * passed; RequestTimeNow starts IERequestTime, which waits for the answer, stores both times and
 * ends in Finish. m_IsHaveServerResult decides which clock the getters use, and m_LastRequestTime
 * paces the automatic refresh. The check type starts as AllOffline, so no request goes out until
 * SetCheckType selects another mode.
 */
#include "core/TimeServerModule.h"

#include <cctype>
#include <charconv>

#include "core/IJsonService.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/net/HttpClient.h"

namespace ZEV {

// The host is held weakly and looked up again before a routine starts. An empty requester is
// replaced by the engine's client.
TimeServerModule::TimeServerModule(engine::Behaviour* host, std::shared_ptr<IJsonService> json, Requester requester)
    : m_Coroutiner(host),
      m_Json(std::move(json)),
      m_Requester(requester ? std::move(requester) : Requester(engine::HttpClient::SendOnCurrent)) {}

void TimeServerModule::SetServerURL(const std::string& url) {
  serverURL = url;
  engine::Log::Info("Set server url: " + url);
}

std::optional<engine::DateTime> TimeServerModule::ParseUnixSeconds(const std::string& body) {
  size_t begin = 0, end = body.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(body[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(body[end - 1]))) --end;
  if (begin < end && body[begin] == '+') ++begin;
  int64_t seconds = 0;
  auto [p, ec] = std::from_chars(body.data() + begin, body.data() + end, seconds);
  // from_chars stops at the first character that is not a digit, so p must reach the end:
  // "1700000000x" is refused, as is a blank body.
  if (ec != std::errc() || p != body.data() + end || begin == end) return std::nullopt;
  return engine::DateTime::FromUnixSeconds(seconds);
}

void TimeServerModule::RequestTimeNow(std::function<void(bool)> callback) {
  if (m_RequestCorou.Running()) return;
  // Stamped before the mode check, so the automatic refresh also waits its full delay in
  // AllOffline instead of calling back each frame.
  m_LastRequestTime = static_cast<float>(engine::Time::realtimeSinceStartup());
  m_IsHaveServerResult = false;
  if (m_TimeCheckType == TimeCheckType::AllOffline) {
    if (callback) callback(true);
    return;
  }
  auto* host = m_Coroutiner.Get();
  if (!host) {
    engine::Log::Error("Error get time server: no host for the request");
    Finish(false, callback);
    return;
  }
  m_RequestCorou = host->StartRoutine(IERequestTime(std::move(callback)));
}

engine::Routine TimeServerModule::IERequestTime(std::function<void(bool)> callback) {
  const double started = engine::Time::time();
  // The wait has its own deadline in real time, so it ends even if the promise never settles.
  const double deadline = engine::Time::realtimeSinceStartup() + REQUEST_TIMEOUT_SECONDS;
  auto request = engine::HttpRequest::Get(serverURL);
  request.SetTimeout(REQUEST_TIMEOUT_SECONDS);
  auto answer = m_Requester(std::move(request));
  // Polled frame by frame: the wait holds nothing that must be destroyed with the frame.
  while (answer.IsPending() && engine::Time::realtimeSinceStartup() < deadline) co_await engine::NextFrame{};
  engine::Log::Info("time run:" + std::to_string(engine::Time::time() - started));
  bool success = false;
  if (answer.IsPending()) {
    // The loop ended on the deadline with the promise still pending, so the request is given up
    // here.
    answer.Cancel();
    engine::Log::Warning("Error get time server: timed out");
  } else if (!answer.GetOutcome().HasValue() || !answer.GetOutcome().value->IsSuccessStatus()) {
    std::string error = "no answer";
    if (answer.GetOutcome().HasValue()) {
      const auto& r = *answer.GetOutcome().value;
      error = r.Completed() ? "HTTP " + std::to_string(r.status) : r.error;
    }
    engine::Log::Warning("Error get time server: " + error);
  } else {
    const std::string& body = answer.GetOutcome().value->body;
    engine::Log::Info("TimeServer: " + body);
    if (auto utc = ParseUnixSeconds(body)) {
      m_NowToLocal = utc->ToLocalTime();
      m_Now = m_NowToLocal.ToUniversalTime();
      engine::Log::Info("Time Server now:" + m_Now.ToString());
      engine::Log::Info("Time Server to Local now:" + m_NowToLocal.ToString());
      m_IsHaveServerResult = true;
      success = true;
    } else {
      engine::Log::Warning("error to long");
    }
  }
  Finish(success, callback);
}

bool TimeServerModule::Finish(bool success, const std::function<void(bool)>& callback) {
  // Only AllOnline passes a failure on. In Mix the callback gets true after a failed request,
  // while IsHaveTimeNow stays false, so callers who need real server time must ask that.
  const bool reported = m_TimeCheckType == TimeCheckType::AllOnline ? success : true;
  if (callback) callback(reported);
  return reported;
}

void TimeServerModule::RequestTimeAuto(float delayTime, std::function<void(bool)> callback) {
  m_TimeDelayRequest = delayTime;
  auto* host = m_Coroutiner.Get();
  if (!host) {
    engine::Log::Error("the time refresh has no host");
    return;
  }
  host->StartRoutine(IERequestAuto(std::move(callback)));
}

engine::Routine TimeServerModule::IERequestAuto(std::function<void(bool)> callback) {
  while (true) {
    co_await engine::NextFrame{};
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // Zero means nothing has been requested yet, so the first pass asks at once. With a delay of
    // 60, a request stamped at 100 is followed by one at the first frame from 160 on. A direct
    // RequestTimeNow moves the stamp too and so postpones the next automatic one.
    if (m_LastRequestTime == 0 || now - m_LastRequestTime >= m_TimeDelayRequest) RequestTimeNow(callback);
  }
}

engine::DateTime TimeServerModule::GetTimeNowToLocal() {
  return m_IsHaveServerResult ? m_NowToLocal : engine::DateTime::Now();
}

engine::DateTime TimeServerModule::GetTimeNow() { return m_IsHaveServerResult ? m_Now : engine::DateTime::UtcNow(); }

}  // namespace ZEV
