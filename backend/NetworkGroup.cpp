/*
 * Does the untemplated work of a request: it builds the headers, probes the connection, logs with
 * masking and turns the finished answer into a verdict. The Send template runs these steps in
 * order: CheckInternetAsync, LogRequest, the client's Send, then HandleResponse, which asks Judge
 * before it decodes anything. The interfaces behind Ui(), Data() and Screens() can be swapped at
 * run time but are never null, because the constructor and the setters fall back to the quiet
 * versions below. Update separately resolves the real-time waits that WaitRealSeconds has queued.
 */
#include "backend/NetworkGroup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "backend/API.h"
#include "backend/ClientHeader.h"
#include "backend/LogMask.h"
#include "backend/RestError.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "engine/kernel/Time.h"
#include "engine/net/Url.h"

namespace ZEV {

namespace {

const char* TOKEN_HEADER = "x-access-token";

// A request to a loopback address that got no answer: most likely the local backend is not
// running. Said once per address, so a retry loop does not repeat it.
void HintLocalBackend(const std::string& url) {
  auto parsed = engine::Url::Parse(url);
  if (!parsed || !engine::Url::IsLoopbackHost(parsed->host)) return;
  // Lives as long as the process and is shared by every caller. It holds origins, not full URLs,
  // so two paths on the same host and port give one hint. There is no lock, which relies on
  // main-thread use.
  static std::vector<std::string> s_Told;
  const std::string origin = parsed->Origin();
  if (std::find(s_Told.begin(), s_Told.end(), origin) != s_Told.end()) return;
  s_Told.push_back(origin);
  engine::Log::Error("Nothing answers at " + origin + "; the local backend starts with scripts/run (or build/sorrel-server --port " +
                     std::to_string(parsed->port) + ")");
}

// Until the scene wires the real popups and toast: nothing is shown, the toast text is logged.
class QuietUi : public INetworkUi {
public:
  void ShowLoginFailure() override {}
  void ShowLostConnection() override {}
  bool IsLostConnectionShowing() const override { return false; }
  void Toast(const std::string& text) override { engine::Log::Info("Toast: " + text); }
  void ShowTextWithCopy(const std::string&) override {}
};

// The empty token makes GetDataHeaders leave the token header out altogether.
class EmptyData : public INetworkData {
public:
  std::string AccessToken() const override { return {}; }
  std::string AbVersionName() const override { return {}; }
  std::string Platform() const override { return {}; }
  std::string AndroidVersion() const override { return {}; }
  std::string IosVersion() const override { return {}; }
  float LastRevInter() const override { return 0; }
};

class NoScreens : public INetworkScreens {
public:
  void InitStyleData(const StyleResponse&) override {}
  void LoadAllAvatar() override {}
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can become in a plain char.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An unlisted status gives "", never null, so ErrorText can test the first character: 418 becomes
// "HTTP/1.1 418" with no trailing space.
const char* ReasonPhrase(long status) {
  switch (status) {
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "";
  }
}

const char* MethodName(engine::HttpMethod method) { return method == engine::HttpMethod::Post ? "POST" : "GET"; }

}  // namespace

NetworkGroup::NetworkGroup()
    : m_Ui(std::make_shared<QuietUi>()), m_Data(std::make_shared<EmptyData>()), m_Screens(std::make_shared<NoScreens>()) {}

NetworkGroup::~NetworkGroup() {
  // Routines waiting on a timer stop here: they find this object gone (the handle is cleared
  // before they resume) and end without touching it.
  Token()->object = nullptr;
  // The waits move to a local list first, so nothing that runs during a Cancel can change the list
  // being walked.
  auto waits = std::move(m_RealTimeWaits);
  m_RealTimeWaits.clear();
  for (auto& [deadline, wait] : waits) wait.Cancel();
  // Likewise for picture reads, writes and decodes still on their way back.
  m_PictureFiles.CancelPending();
}

void NetworkGroup::Update() {
  // Counts scaled frame time, unlike the waits below, which compare against the real-time clock.
  if (m_TimeCounter) m_TimeCounter->AddTime(engine::Time::deltaTime());
  if (m_RealTimeWaits.empty()) return;
  const double now = engine::Time::realtimeSinceStartup();
  std::vector<engine::Promise<void>> due;
  std::vector<std::pair<double, engine::Promise<void>>> waiting;
  for (auto& entry : m_RealTimeWaits) {
    // With now at 5.0, a deadline of 4.9 is due and one of 5.2 stays queued. Sorting finishes
    // before any wait is resolved, because a resumed routine may append to m_RealTimeWaits and
    // would invalidate a loop over it.
    if (entry.first <= now)
      due.push_back(std::move(entry.second));
    else
      waiting.push_back(std::move(entry));
  }
  // Must come before the resolving loop: assigned afterwards, it would overwrite waits added by
  // resumed routines. Such a new wait is looked at in the next Update at the earliest.
  m_RealTimeWaits = std::move(waiting);
  // Resumed routines may start new waits; they join the list kept above.
  for (auto& wait : due) wait.Resolve();
}

engine::Promise<void> NetworkGroup::WaitRealSeconds(double seconds) {
  // Written as a negated test so that NaN, like zero and negative values, returns at once instead
  // of queuing a deadline that no comparison would ever reach.
  if (!(seconds > 0)) return engine::Promise<void>::Empty();
  engine::Promise<void> wait;
  // The deadline is absolute: 3 seconds asked for at 10.0 is stored as 13.0 and resolves in the
  // first Update at or after that time. The queued promise and the returned one share their state.
  m_RealTimeWaits.emplace_back(engine::Time::realtimeSinceStartup() + seconds, wait);
  return wait;
}

void NetworkGroup::SetUi(std::shared_ptr<INetworkUi> ui) { m_Ui = ui ? std::move(ui) : std::make_shared<QuietUi>(); }

void NetworkGroup::SetData(std::shared_ptr<INetworkData> data) {
  m_Data = data ? std::move(data) : std::make_shared<EmptyData>();
}

void NetworkGroup::SetScreens(std::shared_ptr<INetworkScreens> screens) {
  m_Screens = screens ? std::move(screens) : std::make_shared<NoScreens>();
}

// The choice is made anew at each call, so a current client that appears later takes over from our
// own. Our own is created only when neither of the others exists, and is then kept for the life of
// this object.
engine::HttpClient& NetworkGroup::Client() {
  if (m_Client) return *m_Client;
  if (auto* current = engine::HttpClient::Current()) return *current;
  if (!m_OwnClient) m_OwnClient = std::make_unique<engine::HttpClient>(engine::App::Current());
  return *m_OwnClient;
}

void NetworkGroup::LocateGroup() { Pool::Set<NetworkGroup>(this); }

bool NetworkGroup::IsBackendUrl(const std::string& url) {
  return engine::Url::SameOrigin(url, API::BASE()) || engine::Url::SameOrigin(url, API::BASE_IMAGE());
}

std::string NetworkGroup::IsDebugHeader() {
  bool all = engine::Log::Enabled() && static_cast<int>(engine::Log::Filter()) >= static_cast<int>(engine::LogType::Log);
  return all ? "true" : "false";
}

// The transport's error text: its own words for a failed transfer, the status line for an
// answer outside 2xx, nothing for a success.
std::string NetworkGroup::ErrorText(const engine::HttpResponse& response) {
  if (!response.Completed()) return response.error;
  // Covers the whole 2xx range, wider than the 200 and 201 that Judge decodes.
  if (response.status >= 200 && response.status < 300) return {};
  std::string line = "HTTP/1.1 " + std::to_string(response.status);
  const char* phrase = ReasonPhrase(response.status);
  return *phrase ? line + " " + phrase : line;
}

NetworkGroup::HeaderMap NetworkGroup::GetDataHeaders() const {
  const INetworkData& data = Data();
  std::string platform = data.Platform();
  // A vector rather than a map keeps the order. The platform is compared in lower case, so "iOS"
  // selects the iOS version; anything else, an empty platform included, selects the Android one.
  HeaderMap headers = {
      {"Content-Type", "application/json"},
      {"ab_code", data.AbVersionName()},
      {"platform", platform},
      {"version_code", Lower(platform) == "ios" ? data.IosVersion() : data.AndroidVersion()},
      {"last_inter_rev", ClientHeader::FormatFloat(data.LastRevInter())},
      {"is_debug", IsDebugHeader()},
  };
  std::string token = data.AccessToken();
  if (!token.empty()) headers.emplace_back(TOKEN_HEADER, std::move(token));
  return headers;
}

// The request's URL must be set before this call, since it decides whether the token goes along.
void NetworkGroup::SetRequestHeader(engine::HttpRequest& request, Audience audience) const {
  bool backend = audience == Audience::ByUrl && IsBackendUrl(request.url);
  // The loop runs over a temporary copy of the headers, so each value can be moved into the
  // request.
  for (auto& [name, value] : GetDataHeaders()) {
    if (name == TOKEN_HEADER && !backend) continue;
    request.SetHeader(name, std::move(value));
  }
}

void NetworkGroup::ShowDebugRequestHeader() {
  engine::JsonNode dump = engine::JsonNode::object();
  // Uses the unfiltered headers, so a masked entry tells the developer that a token is held.
  for (const auto& [name, value] : GetDataHeaders()) dump[name] = name == TOKEN_HEADER ? LogMask::MASK : value;
  Ui().ShowTextWithCopy(dump.dump(2));
}

engine::Promise<bool> NetworkGroup::CheckInternetAsync() {
  engine::Promise<bool> result;
  engine::HttpRequest probe = engine::HttpRequest::Get(API::PROBE_URL());
  // These limits cover the probe alone. The real request starts its own clock afterwards, so one
  // with a 10 second limit can take about 13 seconds in all.
  probe.timeoutSeconds = PROBE_TIMEOUT;
  probe.connectTimeoutSeconds = PROBE_TIMEOUT;
  // The object may be destroyed before the answer arrives. The promise is still resolved then,
  // only without the popup.
  engine::Weak<NetworkGroup> self(this);
  engine::Promise<engine::HttpResponse> http = Client().Send(std::move(probe));
  result.OnCancel([http] { http.Cancel(); });
  http.Done([self, result](const engine::Outcome<engine::HttpResponse>& o) {
    if (o.Cancelled()) return result.Cancel();
    // Completing is enough, whatever the status: a 404 or 500 still proves that there is a
    // connection.
    bool connected = o.HasValue() && o.value->Completed();
    engine::Log::Info(std::string("isHaveInternet: ") + (connected ? "True" : "False"));
    if (!connected && o.HasValue()) HintLocalBackend(API::PROBE_URL());
    NetworkGroup* group = self.Get();
    if (!connected && group && !group->Ui().IsLostConnectionShowing()) group->Ui().ShowLostConnection();
    // Resolved last, so the popup is already open when Send rejects the waiting request with
    // LOST_CONNECTION.
    result.Resolve(connected);
  });
  return result;
}

engine::HttpRequest NetworkGroup::BuildRequest(engine::HttpMethod method, const std::string& url,
                                               const std::string& body, int timeOut, Audience audience) const {
  engine::HttpRequest request;
  request.method = method;
  request.url = url;
  request.body = body;
  // With 0 the request keeps the client's default limits. Otherwise connecting gets the smaller of
  // timeOut and the default connect limit, so it never outlasts the request as a whole.
  if (timeOut > 0) {
    request.timeoutSeconds = timeOut;
    request.connectTimeoutSeconds = std::min<double>(timeOut, engine::HttpRequest::DEFAULT_CONNECT_TIMEOUT);
  }
  SetRequestHeader(request, audience);
  return request;
}

// Send calls this only after a successful probe, so a request stopped by a lost connection leaves
// no line here.
void NetworkGroup::LogRequest(const engine::HttpRequest& request) const {
  if (request.method == engine::HttpMethod::Get) {
    engine::Log::Info("RequestGet: " + request.url);
    engine::Log::Info("page: " + engine::Url::LastSegment(request.url));
  } else {
    engine::Log::Info("RequestPost: " + request.url);
    engine::Log::Info("BodyJson: " + LogMask::Body(request.body, Data().AccessToken()));
  }
}

NetworkGroup::Verdict NetworkGroup::Judge(const engine::HttpRequest& request, const engine::HttpResponse& response,
                                          UnauthorizedPopup unauthorized, Audience audience) {
  const std::string token = Data().AccessToken();
  engine::Log::Info(std::string("Response ") + MethodName(request.method) + ": " + request.url);
  const bool answered = response.Completed();
  // Decode only says that the body is worth parsing; HandleResponse still ends without a result
  // when it is not a JSON object.
  if (answered && (response.status == 200 || response.status == 201)) {
    engine::Log::Info("Success: " + LogMask::Body(response.body, token));
    return {Verdict::Kind::Decode, {}};
  }

  const std::string errorText = ErrorText(response);
  if (!answered) HintLocalBackend(request.url);
  engine::Log::Error("Status Code: " + std::to_string(response.status));
  engine::Log::Error(errorText);
  engine::Log::Error(LogMask::Body(response.body, token));

  // Login failure and the balance rules are the backend's words; elsewhere they are plain failures.
  if (answered && audience == Audience::ByUrl && IsBackendUrl(request.url)) {
    if (response.status == 401) {
      engine::Log::Error("Login FAIL");
      auto* game = Pool::Get<ZEV::Game>();
      const std::string* sent = request.FindHeader(TOKEN_HEADER);
      // Example: a request leaves with token A, a new login stores B, then the 401 for A arrives.
      // A differs from B, so B is kept. A request sent without any token counts as older too. If
      // no token is stored now, the normal failure path below runs.
      if (game && !game->isMorvoServer && !game->accessToken.empty() && (!sent || *sent != game->accessToken)) {
        // Sent before the login now in force: it says nothing about that login.
        engine::Log::Warning("The 401 answers a request sent before the current login; the login stands");
        return {Verdict::Kind::NoResult, {}};
      }
      // The token no longer counts: the popup's retry must log in again, not skip the login.
      // The offline mode's placeholder stays: logging in again would give the same one.
      if (game && !game->isMorvoServer) game->accessToken.clear();
      // Deferring holds back only the popup; the stored token has been cleared by now in either
      // case.
      if (unauthorized == UnauthorizedPopup::Show) Ui().ShowLoginFailure();
      return {Verdict::Kind::NoResult, {}};
    }
    std::string message;
    // The same message is shown here and becomes the rejection reason. Returning at once keeps the
    // status line from following as a second toast.
    if (RestError::CheckError(response.status, message)) {
      engine::Log::Error(message);
      Ui().Toast(message);
      return {Verdict::Kind::Reject, message};
    }
  }
  // The text is empty for a 2xx status other than 200 and 201: a 204 shows no toast and still
  // settles without a result.
  if (!errorText.empty()) Ui().Toast(errorText);
  return {Verdict::Kind::NoResult, {}};
}

}  // namespace ZEV
