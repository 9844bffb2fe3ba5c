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
//
// Pictures: every picture URL becomes a texture through three layers, a bounded memory cache
// (TextureCache, least recently used out first), the files of kept pictures in the data folder
// (PictureFiles, read and decoded on a worker thread) and a download. Generation, the search
// sources and the screening deliver records one picture after another, never in parallel, so
// each duplicate test sees the pictures before it. Holes (null records) keep their places.
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "backend/CancellationToken.h"
#include "backend/ChatResponse.h"
#include "backend/FilterPromptResponse.h"
#include "backend/GenerateImageResponse.h"
#include "backend/GetChatResponse.h"
#include "backend/IdempotencyKey.h"
#include "backend/INetworkData.h"
#include "backend/INetworkScreens.h"
#include "backend/INetworkUi.h"
#include "backend/LoginResponse.h"
#include "backend/NewGFResponse.h"
#include "backend/PictureFiles.h"
#include "backend/PromptResponse.h"
#include "backend/Response.h"
#include "backend/StyleResponse.h"
#include "backend/TextureCache.h"
#include "data/IStoreBackend.h"
#include "data/ListImageInfo.h"
#include "data/PersonalityGF.h"
#include "data/PlayerSecret.h"
#include "data/RandomPersonaType.h"
#include "data/StoryGF.h"
#include "core/IGroup.h"
#include "core/TimeCounter.h"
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

class NetworkGroup : public _BaseBehaviour, public IGroup, public IStoreBackend {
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
  // Who a request goes to: judged by its URL (the token and the backend's status rules only for
  // the backend's own origins), or an outside service whatever its host (never the token, and
  // 401/402/429 are plain failures), for the outside art search that may share the backend's
  // origin on a local server.
  enum class Audience { ByUrl, Outside };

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
  // Stores the picture's record, then creates the companion from it on the backend, then starts
  // writing the picture's cache file (not awaited) unless the post was rejected.
  engine::Promise<NewGFResponse> CreateNewGirlFriend(const std::string& gfName, std::shared_ptr<ImageInfo> imageInfo);

  // --- pictures: generation and saving ------------------------------------------------------
  // size (1 or 2) screened pictures with their textures for the prompt and style: generated for
  // a new companion (botId -1) or for the companion botId, else from the search sources (by run
  // state, low interstitial revenue, or as the fallback of a failed generation). A one-picture
  // generation lasts at least its minimum wait. Rejected when the generation post or the search
  // route is rejected (balance, flood, lost connection), or for a botId that is not one of the
  // player's companions or whose avatar has no record. Callers first set PlayerSecret's
  // lastestPrompt/lastestStyle and Game::positionGenImage, and skip holes in the list. The key
  // names the tap: a caller that retries the same tap passes the key it kept, so the backend
  // charges the tap once.
  engine::Promise<ListImageInfo> GetListNewImage(int size, const std::string& prompt, const std::string& style,
                                                 int64_t botId, bool isRegenerate,
                                                 const IdempotencyKey& key = IdempotencyKey::ForTap("picture"));
  // Keeps a picture for the current companion: stores its record, tells the backend, then starts
  // writing its cache file (not awaited). Resolves with the answer (no result when the post gave
  // none; the file is still written); rejected when the row cannot be stored, there is no
  // current companion, or the post is rejected (no file then). Offline: the row only.
  engine::Promise<Response> SaveImage(std::shared_ptr<ImageInfo> imageInfo);

  // --- pictures: textures -------------------------------------------------------------------
  static inline const std::string SAVE_PHOTO_EXT = PictureFiles::SAVE_PHOTO_EXT;
  // The record with its texture from memory, its cache file or a download (backend pictures are
  // retried Game::maxReloadImage times, 3 s of real time apart; a body of 9999 bytes or fewer
  // comes back flagged isNudeTrigger without texture). No result when the download failed;
  // rejected without a record.
  engine::Promise<std::shared_ptr<ImageInfo>> GetImageTextureAsync(std::shared_ptr<ImageInfo> imageInfo);
  // The texture of a URL from the same three layers (one download, no size test); no result
  // when it cannot be had.
  engine::Promise<std::shared_ptr<engine::media::Texture>> GetImageTextureAsync(const std::string& imageUrl);
  // Writes the picture as the URL's cache file (atomic; never awaited by the keep operations).
  // Settles when written or when the write failed (logged); a null picture writes nothing.
  engine::Promise<void> SaveImage(std::shared_ptr<engine::media::Texture> image, const std::string& url);
  // The texture of a cache key from memory or its file; no result when neither has it.
  engine::Promise<std::shared_ptr<engine::media::Texture>> GetImage(const std::string& fileName);
  // Puts the texture into the memory cache under the URL's key.
  void SaveCacheImage(std::shared_ptr<engine::media::Texture> image, const std::string& url);
  // True when the URL's cache file exists.
  bool IsImageDownloaded(const std::string& url) const;
  // True when the picture was shown or downloaded in this run, or has a cache file.
  bool IsImageSeen(const std::string& url) const;
  // The download steps of the two forms above.
  engine::Promise<std::shared_ptr<ImageInfo>> DownloadImageAsync(std::shared_ptr<ImageInfo> imageInfo, int reload);
  engine::Promise<std::shared_ptr<engine::media::Texture>> DownloadTextureAsync(const std::string& url);
  // The memory cache (its budget from the game configuration unless set here).
  TextureCache& MemoryCache() { return PictureMemory(); }
  void SetPictureMemoryBudget(size_t bytes);
  PictureFiles& Files() { return m_PictureFiles; }
  const std::unordered_set<std::string>& ListImageHaveSeen() const { return m_ListImageHaveSeen; }

  // --- pictures: the steps of a generation ---------------------------------------------------
  void StartTimerNewImage(int size);
  // The search route instead of generation: Game::isSeaArtOnly, else Game::IsUseSeaartByECPM.
  bool IsFakeNewImage() const;
  engine::Promise<ListImageInfo> GetListNewImage(bool isFakeNewImage, int size, const std::string& prompt,
                                                 const std::string& style, int64_t botId, bool isRegenerate,
                                                 const IdempotencyKey& key = {});
  // Waits out the rest of a one-picture generation's minimum (real time), then stamps its end,
  // grows the player's extra wait and raises "SAVE_DATA". Nothing for two pictures.
  engine::Promise<void> TimeDelayNewImage();
  bool IsTimeDelayGenImage() const { return m_IsTimeDelayGenImage; }
  float TotalTimeGenImage() const { return m_TotalTimeGenImage; }
  const std::optional<TimeCounter>& GenImageTimeCounter() const { return m_TimeCounter; }

  // --- pictures: search sources --------------------------------------------------------------
  // The search route: the backend search when Game::isHaveSearchImage, else the outside search.
  engine::Promise<ListImageInfo> GetListFakeNewImage(int size, const std::string& prompt, const std::string& style);
  // The backend search, falling back to size outside pictures when it gives no list.
  engine::Promise<ListImageInfo> GetListSearchImage(int size, const std::string& prompt, const std::string& style);
  // One backend search request (10 s); no result when it gives no screened list.
  engine::Promise<ListImageInfo> GetListSearchImage(int size, const std::string& prompt, const std::string& style,
                                                    const std::string& urlAPI);
  // size outside pictures, one after the other; a failed one leaves a hole.
  engine::Promise<ListImageInfo> GetListSeaArtImage(int size, const std::string& prompt, const std::string& style);
  // One outside picture filling imageInfo (a fresh record when null), from page 1 (or the page
  // given) on; at most MAX_ART_PAGES pages, then no result.
  engine::Promise<std::shared_ptr<ImageInfo>> GetSeaArtImage(int index, const std::string& prompt,
                                                            const std::string& style,
                                                            std::shared_ptr<ImageInfo> imageInfo);
  engine::Promise<std::shared_ptr<ImageInfo>> GetSeaArtImage(int index, const std::string& prompt,
                                                            const std::string& style, int page,
                                                            std::shared_ptr<ImageInfo> imageInfo);
  static constexpr int MAX_ART_PAGES = 5;
  static constexpr int ART_TIMEOUT = 10;

  // --- pictures: screening ---------------------------------------------------------------------
  // One record per picture, in order (holes for pictures that could not be delivered).
  engine::Promise<ListImageInfo> GetListImageInfoFromData(const std::string& prompt, const std::string& style,
                                                          const std::vector<ImageDataResponse>& images,
                                                          const std::string& source);
  // The picture as a record with its texture, or its replacement: seen before, nude or not
  // downloadable -> an outside picture; flagged by moderation -> a backend search picture.
  engine::Promise<std::shared_ptr<ImageInfo>> GetImageInfoFromData(int index, const std::string& prompt,
                                                                   const std::string& style,
                                                                   const ImageDataResponse& imageData,
                                                                   const std::string& source);
  // The record when moderation passes it, else its replacement. Rejected without a verdict.
  engine::Promise<std::shared_ptr<ImageInfo>> VerifyImageInfo(std::shared_ptr<ImageInfo> imageInfo);
  // The prompt as the backend's filter returns it (the canned answer offline); no result when
  // the filter gave none.
  engine::Promise<FilterPromptResponse> FilterPrompt(const std::string& prompt);
  // Moderation rounds per picture: a replacement flagged again gets an outside picture.
  static constexpr int MAX_MODERATION_DEPTH = 2;

  // --- pictures: records ----------------------------------------------------------------------
  // A new record for a backend picture: its id, URL, seed, render id and flags; the player's
  // latest style and prompt; eCPM and similarity as "0.##" text; no source yet.
  ImageInfo GetNewImageInfo(const ImageDataResponse& data) override;
  // A new record for an outside picture: imageId -1, eCPM as above.
  static ImageInfo GetNewImageInfo(const std::string& prompt, const std::string& style, const std::string& seed);
  // The store's form of the record lookup: rejects when the texture cannot be had.
  engine::Promise<ImageInfo> GetImageTextureAsync(ImageInfo info) override;
  // What the local store calls: this object while it exists (then picture records are still
  // built, and textures rejected).
  std::shared_ptr<IStoreBackend> StoreBackend();

  // The fixed picture every download fetches while Game::isCheatFakeImage is set.
  static std::string TestPictureUrl();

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
  // POST to an outside service: the common headers without the token, and no backend status rules.
  template <typename T>
  engine::Promise<T> PostOutsideAsync(const std::string& url, const std::string& bodyJsonString, int timeOut = 0) {
    return Send<T>(BuildRequest(engine::HttpMethod::Post, url, bodyJsonString, timeOut, Audience::Outside), {},
                   UnauthorizedPopup::Show, Audience::Outside);
  }

  // Sorts a finished request into the promise: decoded record, no result, or rejection.
  template <typename T>
  void HandleResponse(const engine::HttpRequest& request, const engine::HttpResponse& response,
                      const engine::Promise<T>& promise, UnauthorizedPopup unauthorized = UnauthorizedPopup::Show,
                      Audience audience = Audience::ByUrl) {
    Verdict verdict = Judge(request, response, unauthorized, audience);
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
  void SetRequestHeader(engine::HttpRequest& request, Audience audience = Audience::ByUrl) const;
  // The header map as JSON in the developer's copyable dialog, the token masked.
  void ShowDebugRequestHeader();
  // The connectivity probe: true when the probe address answered (with any status).
  engine::Promise<bool> CheckInternetAsync();

  void LocateGroup() override;
  // The engine's per-frame call: the generation's time counter and the real-time waits.
  void Update() override;
  // Resolves once `seconds` of real (unscaled) time have passed; cancelled if this object goes
  // first, so a routine awaiting it stops.
  engine::Promise<void> WaitRealSeconds(double seconds);

  // True when the URL has exactly the scheme, host and port of API::BASE or API::BASE_IMAGE.
  static bool IsBackendUrl(const std::string& url);
  // "true" exactly while the log lets every message through.
  static std::string IsDebugHeader();
  // The transport's error text: its own words for a failed transfer, the status line for an
  // answer outside 2xx, nothing for a success.
  static std::string ErrorText(const engine::HttpResponse& response);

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
                                   int timeOut, Audience audience = Audience::ByUrl) const;
  void LogRequest(const engine::HttpRequest& request) const;
  Verdict Judge(const engine::HttpRequest& request, const engine::HttpResponse& response,
                UnauthorizedPopup unauthorized, Audience audience = Audience::ByUrl);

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

  // The picture steps as coroutines over a weak handle, like the chain above.
  using InfoPtr = std::shared_ptr<ImageInfo>;
  using TexturePtr = std::shared_ptr<engine::media::Texture>;
  static engine::Promise<ListImageInfo> RunGetListNewImage(engine::Weak<NetworkGroup> self, bool isFakeNewImage,
                                                           int size, std::string prompt, std::string style,
                                                           int64_t botId, bool isRegenerate, IdempotencyKey key);
  static engine::Promise<ListImageInfo> RunGenerate(engine::Weak<NetworkGroup> self, int size, std::string prompt,
                                                    std::string style, int64_t botId, bool isRegenerate,
                                                    IdempotencyKey key);
  static engine::Promise<Response> RunSaveImage(engine::Weak<NetworkGroup> self, InfoPtr imageInfo);
  static engine::Promise<void> RunTimeDelayNewImage(engine::Weak<NetworkGroup> self);
  static engine::Promise<ListImageInfo> RunListSearchImage(engine::Weak<NetworkGroup> self, int size,
                                                           std::string prompt, std::string style, int depth);
  static engine::Promise<ListImageInfo> RunSearchRequest(engine::Weak<NetworkGroup> self, int size,
                                                         std::string prompt, std::string style, std::string urlAPI,
                                                         int depth);
  static engine::Promise<ListImageInfo> RunListSeaArtImage(engine::Weak<NetworkGroup> self, int size,
                                                           std::string prompt, std::string style);
  static engine::Promise<InfoPtr> RunSeaArtPage(engine::Weak<NetworkGroup> self, int index, std::string prompt,
                                                std::string style, int page, InfoPtr imageInfo,
                                                std::shared_ptr<int> pagesLeft);
  static engine::Promise<ListImageInfo> RunListFromData(engine::Weak<NetworkGroup> self, std::string prompt,
                                                        std::string style, std::vector<ImageDataResponse> images,
                                                        std::string source, int depth);
  static engine::Promise<InfoPtr> RunInfoFromData(engine::Weak<NetworkGroup> self, int index, std::string prompt,
                                                  std::string style, ImageDataResponse imageData, std::string source,
                                                  int depth);
  static engine::Promise<InfoPtr> RunVerify(engine::Weak<NetworkGroup> self, InfoPtr imageInfo, int depth);
  static engine::Promise<InfoPtr> RunImageTexture(engine::Weak<NetworkGroup> self, InfoPtr imageInfo);
  static engine::Promise<TexturePtr> RunUrlTexture(engine::Weak<NetworkGroup> self, std::string imageUrl);
  static engine::Promise<TexturePtr> RunGetImage(engine::Weak<NetworkGroup> self, std::string fileName);
  static engine::Promise<InfoPtr> RunDownloadImage(engine::Weak<NetworkGroup> self, InfoPtr imageInfo, int reload);
  static engine::Promise<TexturePtr> RunDownloadTexture(engine::Weak<NetworkGroup> self, std::string url);
  // The depth-aware forms behind the public screening and search operations: depth counts the
  // moderation rounds the picture being replaced has been through.
  engine::Promise<ListImageInfo> SearchWithFallback(int size, const std::string& prompt, const std::string& style,
                                                    int depth);
  engine::Promise<ListImageInfo> SearchRequest(int size, const std::string& prompt, const std::string& style,
                                               const std::string& urlAPI, int depth);
  engine::Promise<ListImageInfo> ListFromData(const std::string& prompt, const std::string& style,
                                              const std::vector<ImageDataResponse>& images, const std::string& source,
                                              int depth);
  engine::Promise<InfoPtr> InfoFromData(int index, const std::string& prompt, const std::string& style,
                                        const ImageDataResponse& imageData, const std::string& source, int depth);
  engine::Promise<InfoPtr> Verify(InfoPtr imageInfo, int depth);
  // The URL a download asks for: the test picture in its place while the cheat is on.
  static std::string DownloadUrl(const std::string& url);
  TextureCache& PictureMemory();

  template <typename T>
  engine::Promise<T> Send(engine::HttpRequest request, CancellationToken token, UnauthorizedPopup unauthorized,
                          Audience audience = Audience::ByUrl) {
    engine::Promise<T> result;
    engine::Weak<NetworkGroup> self(this);
    token.OnCancel([result] { result.Cancel(); });
    engine::Promise<bool> probe = CheckInternetAsync();
    result.OnCancel([probe] { probe.Cancel(); });
    probe.Done([self, result, token, unauthorized, audience,
                request = std::move(request)](const engine::Outcome<bool>& probe) {
      if (!result.IsPending()) return;  // cancelled while probing
      if (probe.Cancelled()) return result.Cancel();
      NetworkGroup* group = self.Get();
      if (!group) return result.ResolveEmpty();
      if (!probe.HasValue() || !*probe.value) return result.Reject(LOST_CONNECTION);
      group->LogRequest(request);
      engine::Promise<engine::HttpResponse> http = group->Client().Send(request);
      result.OnCancel([http] { http.Cancel(); });
      http.Done([self, result, request, unauthorized, audience](const engine::Outcome<engine::HttpResponse>& o) {
        if (o.Cancelled() || !o.HasValue()) return result.Cancel();
        NetworkGroup* g = self.Get();
        if (!g) return result.ResolveEmpty();
        g->HandleResponse<T>(request, *o.value, result, unauthorized, audience);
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

  // The generation under way: its minimum wait and the time it has taken.
  bool m_IsTimeDelayGenImage = false;
  float m_TotalTimeGenImage = 0;
  std::optional<TimeCounter> m_TimeCounter;
  // The picture caches: textures by cache key (bounded; the budget is read from the game
  // configuration on first use unless set), and the URLs shown or downloaded in this run.
  TextureCache m_DictSaveImage;
  bool m_IsPictureBudgetSet = false;
  std::unordered_set<std::string> m_ListImageHaveSeen;
  PictureFiles m_PictureFiles;
  std::vector<std::pair<double, engine::Promise<void>>> m_RealTimeWaits;
  std::shared_ptr<IStoreBackend> m_StoreBackend;
};

}  // namespace ZEV
