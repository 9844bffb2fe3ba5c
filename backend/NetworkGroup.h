#pragma once
// The client of the companion backend. Every request is preceded by its own connectivity probe;
// without a connection nothing is sent, the lost-connection popup opens (once while it shows)
// and the promise is rejected with "Lost Connection". Requests carry the common headers in a
// fixed order; the access token goes only to the backend and its picture service, judged by an
// exact scheme, host and port match with API::BASE or API::BASE_IMAGE.
//
// Answers settle the caller's promise one of three ways: resolved with the decoded record,
// resolved with no result (the failure was already shown to the player, or the body did not
// decode), or rejected with a text reason ("Lost Connection", or the 402/429 messages). A
// cancelled request settles as cancelled and shows nothing.
//
// Everything runs on the main thread; completions check that the object still exists. Logs
// never hold the token or chat message texts (LogMask).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/CancellationToken.h"
#include "backend/ChatResponse.h"
#include "backend/GetChatResponse.h"
#include "backend/IdempotencyKey.h"
#include "backend/INetworkData.h"
#include "backend/INetworkScreens.h"
#include "backend/INetworkUi.h"
#include "backend/LoginResponse.h"
#include "backend/NewGFResponse.h"
#include "backend/PromptResponse.h"
#include "backend/StyleResponse.h"
#include "data/PersonalityGF.h"
#include "data/PlayerSecret.h"
#include "data/RandomPersonaType.h"
#include "data/StoryGF.h"
#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/async/Promise.h"
#include "engine/io/Json.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Object.h"
#include "engine/net/HttpClient.h"

namespace engine::media {
class Texture;
}

namespace ZEV {

class ImageInfo;

class NetworkGroup : public _BaseBehaviour, public IGroup {
public:
  using HeaderMap = std::vector<std::pair<std::string, std::string>>;

  static inline const std::string LOST_CONNECTION = "Lost Connection";
  static constexpr double PROBE_TIMEOUT = 3;
  // The start-up requests (login, prompt list) give up after this long, so a backend that never
  // answers leads to the login-failure popup while the player still waits on the loading screen.
  static constexpr int STARTUP_TIMEOUT = 10;

  // What a 401 answer does: open the login-failure popup at once, or leave that to the caller
  // (the login, which first tries its fall-back address).
  enum class UnauthorizedPopup { Show, Defer };

  NetworkGroup();
  ~NetworkGroup() override;

  // Story templates not yet handed out.
  std::vector<StoryGF> listStoryGF;
  // The current suggested prompt and all of them.
  const ZEV::PromptResponse::M_Data& PromptResponse() const { return m_PromptResponse; }
  const std::vector<ZEV::PromptResponse::M_Data>& ListPrompt() const { return m_ListPrompt; }

  // --- start-up and login -------------------------------------------------------------------
  // The start-up chain: local tables, both migrations, login, the prompt list; then, without
  // waiting, the current prompt, the styles and the avatars. A call while a chain runs joins it
  // while that chain can still log in (it has not passed its login step, or the run is logged
  // in); otherwise it starts a new chain and the old one ends quietly at its next step, its
  // waiting request cancelled. Rejected when a step was. Every failure but a lost connection
  // (whose popup is up already) leaves the login-failure popup open, once, and its retry runs
  // the chain again: a database step, a login without a token, a prompt list that did not load.
  engine::Promise<void> InitDataAndLogin();
  // Logs in unless the run already is; one fall-back address at most; the login-failure popup
  // when no address answered.
  engine::Promise<void> Login();
  // The login request (the canned answer in the offline mode).
  engine::Promise<LoginResponse> LoginAsync();

  // --- chat ---------------------------------------------------------------------------------
  // Counts the message on the companion, then posts it (20 s). Rejected without a request when
  // botId is not one of the player's companions. localRowId, the message's row in the local
  // store, names the message to the backend (its idempotency key), so a resend of a message the
  // backend already answered is not charged again; 0 sends no key.
  engine::Promise<ChatResponse> Chat(const std::string& content, int64_t botId, PlayerSecret::CurrencyType currencyCode,
                                     bool isResend, int64_t localRowId = 0);
  // As Chat, for a story option; the token cancels the wait.
  engine::Promise<ChatResponse> ChatStory(int64_t botId, int32_t storyId, int32_t chatTemplateId,
                                          const std::string& content, CancellationToken cancellationToken = {});
  // The newest 10 rows of her history on the backend.
  engine::Promise<GetChatResponse> GetChat(int64_t botId);

  // --- content ------------------------------------------------------------------------------
  // Replaces the prompt list with the answer's rows; without an answer it stays.
  engine::Promise<void> GetAllPrompt();
  // A random prompt of the list, else one fetched (rejected without an answer).
  engine::Promise<ZEV::PromptResponse::M_Data> GetPrompt();
  // The styles, handed to the creation screen.
  engine::Promise<StyleResponse> GetStyle();
  // Loads the story templates when none is left.
  engine::Promise<void> LoadStoryGF();
  // A copy of a random template, removed from the list (the default story when none is left);
  // the last one handed out starts a reload.
  StoryGF GetRndStoryGF();
  // The personas in view order into the run state, then their icons one by one (a failed icon
  // stays empty).
  engine::Promise<void> LoadListPersonalityGF();
  // A persona drawn by the backend; rejected without an answer.
  engine::Promise<PersonalityGF> GetRandomPersona(RandomPersonaType type, int32_t personaKey);
  // Stores the picture's record, then creates the companion from it on the backend.
  engine::Promise<NewGFResponse> CreateNewGirlFriend(const std::string& gfName, std::shared_ptr<ImageInfo> imageInfo);
  // The picture at the URL, decoded; no result when it cannot be downloaded or decoded.
  engine::Promise<std::shared_ptr<engine::media::Texture>> GetImageTextureAsync(const std::string& url);

  // GET with the common headers; timeOut in whole seconds, 0 for the default limits.
  template <typename T>
  engine::Promise<T> GetAsync(const std::string& url, int timeOut = 0) {
    return Send<T>(BuildRequest(engine::HttpMethod::Get, url, {}, timeOut), {}, UnauthorizedPopup::Show);
  }
  // POST of a JSON text as the raw body; the token cancels the wait (the promise settles as
  // cancelled). Bodies without data are "{}".
  template <typename T>
  engine::Promise<T> PostAsync(const std::string& url, const std::string& bodyJsonString, int timeOut = 0,
                               CancellationToken cancellationToken = {},
                               UnauthorizedPopup unauthorized = UnauthorizedPopup::Show) {
    return Send<T>(BuildRequest(engine::HttpMethod::Post, url, bodyJsonString, timeOut), std::move(cancellationToken),
                   unauthorized);
  }
  // POST of an action that costs currency: as above, with the action's key in the
  // "Idempotency-Key" header (none for an empty key), so a retry is never charged twice.
  template <typename T>
  engine::Promise<T> PostAsync(const std::string& url, const std::string& bodyJsonString, const IdempotencyKey& key,
                               int timeOut = 0, CancellationToken cancellationToken = {}) {
    engine::HttpRequest request = BuildRequest(engine::HttpMethod::Post, url, bodyJsonString, timeOut);
    if (!key.Empty()) request.SetHeader(IdempotencyKey::HEADER, key.Value());
    return Send<T>(std::move(request), std::move(cancellationToken), UnauthorizedPopup::Show);
  }

  // Sorts a finished request into the promise: decoded record, no result, or rejection.
  template <typename T>
  void HandleResponse(const engine::HttpRequest& request, const engine::HttpResponse& response,
                      const engine::Promise<T>& promise, UnauthorizedPopup unauthorized = UnauthorizedPopup::Show) {
    Verdict verdict = Judge(request, response, unauthorized);
    if (verdict.kind == Verdict::Kind::NoResult) return promise.ResolveEmpty();
    if (verdict.kind == Verdict::Kind::Reject) return promise.Reject(verdict.reason);
    std::string error;
    auto node = engine::Json::Parse(response.body, &error);
    if (!node || !node->is_object()) {
      engine::Log::Error("Invalid json response");
      engine::Log::Error(node ? std::string("the answer is not a JSON object") : error);
      return promise.ResolveEmpty();
    }
    T record{};
    engine::Json::FromNode(*node, record, "Response");
    promise.Resolve(std::move(record));
  }

  // The common headers in order; the token is included when present, whatever the target.
  HeaderMap GetDataHeaders() const;
  // Applies the headers, leaving out the token unless the request goes to the backend.
  void SetRequestHeader(engine::HttpRequest& request) const;
  // The header map as JSON in the developer's copyable dialog, the token masked.
  void ShowDebugRequestHeader();
  // The connectivity probe: true when the probe address answered (with any status).
  engine::Promise<bool> CheckInternetAsync();

  void LocateGroup() override;

  // True when the URL has exactly the scheme, host and port of API::BASE or API::BASE_IMAGE.
  static bool IsBackendUrl(const std::string& url);
  // "true" exactly while the log lets every message through.
  static std::string IsDebugHeader();

  // Wiring (the scene sets these; tests set fakes). Null restores the built-in fallbacks, which
  // show nothing and send no token.
  void SetUi(std::shared_ptr<INetworkUi> ui);
  void SetData(std::shared_ptr<INetworkData> data);
  void SetScreens(std::shared_ptr<INetworkScreens> screens);
  // The HTTP client to use; by default the current one (HttpClient::Current), else our own.
  void SetClient(engine::HttpClient* client) { m_Client = client; }
  engine::HttpClient& Client();
  INetworkUi& Ui() { return *m_Ui; }
  const INetworkData& Data() const { return *m_Data; }
  INetworkScreens& Screens() { return *m_Screens; }

private:
  struct Verdict {
    enum class Kind { Decode, NoResult, Reject } kind = Kind::NoResult;
    std::string reason;
  };

  engine::HttpRequest BuildRequest(engine::HttpMethod method, const std::string& url, const std::string& body,
                                   int timeOut) const;
  void LogRequest(const engine::HttpRequest& request) const;
  Verdict Judge(const engine::HttpRequest& request, const engine::HttpResponse& response,
                UnauthorizedPopup unauthorized);

  // The chain and the login as coroutines over a weak handle: each step checks that the object
  // still exists before it goes on.
  // (A step's promise carries a bool only because a coroutine of Promise<void> cannot reject.)
  static engine::Promise<bool> RunInitChain(engine::Weak<NetworkGroup> self, int generation);
  // True once a newer chain has replaced the one numbered generation.
  bool IsSuperseded(int generation) const { return generation != m_ChainGeneration; }
  bool CanChainStillLogIn() const;
  // The prompt list: resolved true when an answer replaced it, false without one; rejected as
  // the request was.
  engine::Promise<bool> LoadPromptList(CancellationToken token, UnauthorizedPopup unauthorized);
  static engine::Promise<bool> RunLogin(engine::Weak<NetworkGroup> self);
  static engine::Promise<bool> RunLoadPersonas(engine::Weak<NetworkGroup> self);
  static engine::Promise<void> Settled(const engine::Promise<bool>& step);
  static engine::Promise<NewGFResponse> RunCreateNewGirlFriend(engine::Weak<NetworkGroup> self, std::string gfName,
                                                               std::shared_ptr<ImageInfo> imageInfo);
  engine::Promise<LoginResponse> LoginAsync(UnauthorizedPopup unauthorized);
  // Stores the login's values in the player record and the run state, raises the login event
  // and hands the version status to the update gate.
  void ApplyLogin(const LoginResponse::M_Data& data);
  // The database step failed: the login-failure popup (its retry runs the chain again).
  void OnDatabaseFailure(const std::string& reason);

  template <typename T>
  engine::Promise<T> Send(engine::HttpRequest request, CancellationToken token, UnauthorizedPopup unauthorized) {
    engine::Promise<T> result;
    engine::Weak<NetworkGroup> self(this);
    token.OnCancel([result] { result.Cancel(); });
    engine::Promise<bool> probe = CheckInternetAsync();
    result.OnCancel([probe] { probe.Cancel(); });
    probe.Done([self, result, token, unauthorized, request = std::move(request)](const engine::Outcome<bool>& probe) {
      if (!result.IsPending()) return;  // cancelled while probing
      if (probe.Cancelled()) return result.Cancel();
      NetworkGroup* group = self.Get();
      if (!group) return result.ResolveEmpty();
      if (!probe.HasValue() || !*probe.value) return result.Reject(LOST_CONNECTION);
      group->LogRequest(request);
      engine::Promise<engine::HttpResponse> http = group->Client().Send(request);
      result.OnCancel([http] { http.Cancel(); });
      http.Done([self, result, request, unauthorized](const engine::Outcome<engine::HttpResponse>& o) {
        if (o.Cancelled() || !o.HasValue()) return result.Cancel();
        NetworkGroup* g = self.Get();
        if (!g) return result.ResolveEmpty();
        g->HandleResponse<T>(request, *o.value, result, unauthorized);
      });
    });
    return result;
  }

  std::shared_ptr<INetworkUi> m_Ui;
  std::shared_ptr<INetworkData> m_Data;
  std::shared_ptr<INetworkScreens> m_Screens;
  ZEV::PromptResponse::M_Data m_PromptResponse;
  std::vector<ZEV::PromptResponse::M_Data> m_ListPrompt;
  std::optional<engine::Promise<void>> m_InitChain;
  int m_ChainGeneration = 0;
  bool m_ChainPastLogin = false;
  CancellationToken m_ChainCancel;
  engine::HttpClient* m_Client = nullptr;
  std::unique_ptr<engine::HttpClient> m_OwnClient;
};

}  // namespace ZEV
