// Picture textures of NetworkGroup: the memory cache, the files of kept pictures and downloads,
// and the picture records built from backend and outside pictures.
#include <algorithm>
#include <string>

#include "backend/API.h"
#include "backend/DecimalText.h"
#include "backend/NetworkGroup.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "engine/media/Texture.h"

namespace ZEV {

namespace {

// A successful answer this size or smaller is the backend's stand-in for a rejected picture.
constexpr size_t PLACEHOLDER_MAX_BYTES = 9999;
// The pause between two tries of RunDownloadImage; RunDownloadTexture makes a single try and does
// not use it.
constexpr double RELOAD_WAIT_SECONDS = 3;

std::string EcpmText() {
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  // The last value is scaled by 1000 before formatting, so 0.0125 is passed on as about 12.5;
  // without a Game in the pool the text is that of 0.
  return DecimalText::UpToTwoDecimals(game ? game->LastRevInter() * 1000.0f : 0.0f);
}

// Both the client and the store's adapter build their records here, so the two stay alike. No
// texture is set; GetImageTextureAsync fills that in later.
ImageInfo RecordOf(const ImageDataResponse& data) {
  ImageInfo info;
  info.imageId = data.id;
  info.imageUrl = data.imageUrl;
  info.seed = data.seed;
  info.renderId = data.renderId;
  // The player's latest choice, not the picture's own data.
  if (const PlayerSecret* player = Pool::Get<PlayerSecret>()) {
    info.style = player->lastestStyle;
    info.prompt = player->lastestPrompt;
  }
  info.ecpm = EcpmText();
  info.similarity = DecimalText::UpToTwoDecimals(data.similarityScore);
  info.isNudeTrigger = data.isNudeTrigger;
  info.isDuplicateTrigger = data.isDuplicateTrigger;
  return info;
}

// The local store's view of the backend client: it may hold it longer than the scene holds the
// client, so it reaches the client through a weak handle.
class StoreBackendOfNetwork : public IStoreBackend {
public:
  explicit StoreBackendOfNetwork(NetworkGroup* group) : m_Group(group) {}
  ImageInfo GetNewImageInfo(const ImageDataResponse& image) override { return RecordOf(image); }
  engine::Promise<ImageInfo> GetImageTextureAsync(ImageInfo info) override {
    // The handle is asked on every call, because the client may have gone since the last one.
    if (NetworkGroup* group = m_Group.Get()) return group->GetImageTextureAsync(std::move(info));
    // Rejecting settles the promise, so a caller that outlives the client is not left waiting.
    return engine::Promise<ImageInfo>::FromRejection("GetImageTextureAsync: the backend client is gone");
  }

private:
  engine::Weak<NetworkGroup> m_Group;
};

// HasValue must come first: a rejected or cancelled request has no response to read.
bool IsSuccess(const engine::Outcome<engine::HttpResponse>& http) { return http.HasValue() && http.value->IsSuccessStatus(); }

// Accepts a null response, which is logged as status 0. A given reason takes precedence over the
// text drawn from the response.
void LogFailure(const engine::HttpResponse* response, const std::string& why) {
  engine::Log::Error("Status Code: " + std::to_string(response ? response->status : 0));
  engine::Log::Error(why.empty() && response ? NetworkGroup::ErrorText(*response) : why);
}

}  // namespace

// --- records ------------------------------------------------------------------------------------

ImageInfo NetworkGroup::GetNewImageInfo(const ImageDataResponse& data) { return RecordOf(data); }

ImageInfo NetworkGroup::GetNewImageInfo(const std::string& prompt, const std::string& style, const std::string& seed) {
  ImageInfo info;
  info.style = style;
  info.prompt = prompt;
  info.seed = seed;
  // No backend id exists for such a picture, so -1 stands where RecordOf puts data.id.
  info.imageId = -1;
  info.ecpm = EcpmText();
  return info;
}

// Moves the record into shared ownership so that the shared-record overload can fill it in place,
// then copies the finished record out to the caller.
engine::Promise<ImageInfo> NetworkGroup::GetImageTextureAsync(ImageInfo info) {
  engine::Promise<ImageInfo> result;
  GetImageTextureAsync(std::make_shared<ImageInfo>(std::move(info)))
      .Done([result](const engine::Outcome<std::shared_ptr<ImageInfo>>& o) {
        if (o.Rejected()) return result.Reject(o.reason);
        // A cancelled or empty outcome becomes a rejection, so this overload ends with a record or
        // a reason. A record alone does not prove there is a texture: a placeholder answer
        // resolves too, with isNudeTrigger set.
        if (!o.HasValue() || !*o.value) return result.Reject("GetImageTextureAsync: the picture could not be had");
        result.Resolve(**o.value);
      });
  return result;
}

std::shared_ptr<IStoreBackend> NetworkGroup::StoreBackend() {
  // Made at the first request and then handed to every caller, as the adapter keeps no state but
  // its weak handle.
  if (!m_StoreBackend) m_StoreBackend = std::make_shared<StoreBackendOfNetwork>(this);
  return m_StoreBackend;
}

// --- caches -------------------------------------------------------------------------------------

TextureCache& NetworkGroup::PictureMemory() {
  // The flag stays false until a GameConfig is in the pool, so an early call uses the cache with
  // its current budget and a later one still picks up the configured size.
  if (!m_IsPictureBudgetSet) {
    if (const GameConfig* config = Pool::Get<GameConfig>()) {
      m_IsPictureBudgetSet = true;
      // MiB to bytes: 64 << 20 is 67108864. The clamp comes before the cast, since a negative
      // number turned into size_t would become an enormous budget.
      m_DictSaveImage.SetBudget(static_cast<size_t>(std::max(0, config->pictureCacheMiB)) << 20);
    }
  }
  return m_DictSaveImage;
}

void NetworkGroup::SetPictureMemoryBudget(size_t bytes) {
  // Set here as well, or the next PictureMemory call could replace this budget with the configured
  // one.
  m_IsPictureBudgetSet = true;
  m_DictSaveImage.SetBudget(bytes);
}

void NetworkGroup::SaveCacheImage(std::shared_ptr<engine::media::Texture> image, const std::string& url) {
  // Memory and files share the same key, the last URL segment, so one/x.png and two/x.png name the
  // same entry.
  PictureMemory().Put(PictureFiles::CacheKey(url), std::move(image));
}

bool NetworkGroup::IsImageDownloaded(const std::string& url) const {
  return PictureFiles::Exists(PictureFiles::CacheKey(url));
}

// The set holds full URLs and is looked up first, which spares a file check; the file check covers
// pictures kept on disk that this client has not handled yet.
bool NetworkGroup::IsImageSeen(const std::string& url) const {
  return m_ListImageHaveSeen.count(url) != 0 || IsImageDownloaded(url);
}

std::string NetworkGroup::TestPictureUrl() { return API::TEST_PICTURE(); }

std::string NetworkGroup::DownloadUrl(const std::string& url) {
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  // Only the address requested changes. Callers go on using the original URL for the cache key and
  // the seen set, so the cheat does not alter where a picture is filed.
  return game && game->isCheatFakeImage ? TestPictureUrl() : url;
}

// Writes the picture to disk only; the memory cache is left to SaveCacheImage. The caller must not
// take completion as proof of a file, because failures are logged and not passed on.
engine::Promise<void> NetworkGroup::SaveImage(std::shared_ptr<engine::media::Texture> image, const std::string& url) {
  const std::string key = PictureFiles::CacheKey(url);
  const std::string path = PictureFiles::PathOf(key).string();
  if (!image) {
    engine::Log::Error("SaveImage: no picture to write to " + path);
    return engine::Promise<void>::Empty();
  }
  engine::Promise<void> done;
  m_PictureFiles.Write(key, *image).Done([path, done](const engine::Outcome<std::string>& o) {
    // Cancelled: the client is going away; the worker still finishes the write before it stops.
    if (o.HasValue() && o.value->empty())
      engine::Log::Info("SaveImage: " + path);
    else if (!o.Cancelled())
      engine::Log::Error("SaveImage: " + (o.HasValue() ? *o.value : o.reason) + ": " + path);
    // Reached after success, failure and cancellation alike, so whoever awaits the save always
    // goes on.
    done.Resolve();
  });
  return done;
}

// --- the three layers ---------------------------------------------------------------------------

engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::GetImageTextureAsync(std::shared_ptr<ImageInfo> imageInfo) {
  return RunImageTexture(engine::Weak<NetworkGroup>(this), std::move(imageInfo));
}

// Tries memory, then the file, then the download, and fills the caller's own record. It works
// through self because the client can be destroyed while the coroutine is suspended: after a
// co_await, group must be fetched again before it is used.
engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::RunImageTexture(engine::Weak<NetworkGroup> self,
                                                                         InfoPtr imageInfo) {
  if (!imageInfo) co_return engine::Rejection{"GetImageTextureAsync: no record"};
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  const std::string url = imageInfo->imageUrl.value_or("");
  const std::string key = PictureFiles::CacheKey(url);
  if (TexturePtr memory = group->PictureMemory().Get(key)) {
    imageInfo->texture = std::move(memory);
    co_return imageInfo;
  }
  engine::Outcome<TexturePtr> file = co_await group->GetImage(key);
  group = self.Get();
  if (!group) co_return std::nullopt;
  // A rejected or empty file result is not an error here; it falls through to the download.
  if (file.HasValue() && *file.value) {
    // The full URL goes in, not the key, because IsImageSeen searches the set by URL.
    group->m_ListImageHaveSeen.insert(url);
    imageInfo->texture = *file.value;
    co_return imageInfo;
  }
  // Try number 0 requests the URL unchanged. Group is not used after this await, so it needs no
  // second fetch.
  engine::Outcome<InfoPtr> downloaded = co_await group->DownloadImageAsync(imageInfo, 0);
  if (downloaded.Rejected()) co_return engine::Rejection{downloaded.reason};
  if (!downloaded.HasValue()) co_return std::nullopt;
  co_return *downloaded.value;
}

engine::Promise<std::shared_ptr<engine::media::Texture>> NetworkGroup::GetImageTextureAsync(const std::string& imageUrl) {
  // An empty URL ends here with no value, before a key is made or a request sent.
  if (imageUrl.empty()) return engine::Promise<TexturePtr>::Empty();
  return RunUrlTexture(engine::Weak<NetworkGroup>(this), imageUrl);
}

// The same three layers for callers without a record. Its download differs: DownloadTextureAsync
// neither retries nor looks for the placeholder.
engine::Promise<std::shared_ptr<engine::media::Texture>> NetworkGroup::RunUrlTexture(engine::Weak<NetworkGroup> self,
                                                                                    std::string imageUrl) {
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  const std::string key = PictureFiles::CacheKey(imageUrl);
  if (TexturePtr memory = group->PictureMemory().Get(key)) co_return memory;
  engine::Outcome<TexturePtr> file = co_await group->GetImage(key);
  group = self.Get();
  if (!group) co_return std::nullopt;
  if (file.HasValue() && *file.value) {
    group->m_ListImageHaveSeen.insert(imageUrl);
    co_return *file.value;
  }
  engine::Outcome<TexturePtr> downloaded = co_await group->DownloadTextureAsync(imageUrl);
  if (downloaded.Rejected()) co_return engine::Rejection{downloaded.reason};
  if (!downloaded.HasValue()) co_return std::nullopt;
  co_return *downloaded.value;
}

engine::Promise<std::shared_ptr<engine::media::Texture>> NetworkGroup::GetImage(const std::string& fileName) {
  return RunGetImage(engine::Weak<NetworkGroup>(this), fileName);
}

// Takes a cache key, not a URL. Every failure ends as no value, which the callers read as "not on
// disk" and answer with a download.
engine::Promise<std::shared_ptr<engine::media::Texture>> NetworkGroup::RunGetImage(engine::Weak<NetworkGroup> self,
                                                                                  std::string fileName) {
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  if (TexturePtr memory = group->PictureMemory().Get(fileName)) co_return memory;
  const std::string path = PictureFiles::PathOf(fileName).string();
  engine::Outcome<PictureFiles::ReadResult> read = co_await group->m_PictureFiles.Read(fileName);
  group = self.Get();
  if (!group) co_return std::nullopt;
  // Missing and damaged files arrive as values with a kind, so no value means that the job itself
  // failed or was cancelled.
  if (!read.HasValue()) {
    engine::Log::Error("GetImage: " + read.reason);
    co_return std::nullopt;
  }
  using Kind = PictureFiles::ReadResult::Kind;
  if (read.value->kind == Kind::Missing) co_return std::nullopt;
  if (read.value->kind == Kind::Unreadable) {
    // Kept on disk and treated as absent: the download follows, and the next keep replaces it.
    engine::Log::Error("GetImage: " + read.value->error + ": " + path);
    co_return std::nullopt;
  }
  // Read sets Ok only with a decoded texture, so no null is cached here. The cache and the caller
  // share this one texture object.
  group->PictureMemory().Put(fileName, read.value->texture);
  engine::Log::Info("GetImage: " + path);
  co_return read.value->texture;
}

// --- downloads ----------------------------------------------------------------------------------

engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::DownloadImageAsync(std::shared_ptr<ImageInfo> imageInfo,
                                                                            int reload) {
  return RunDownloadImage(engine::Weak<NetworkGroup>(this), std::move(imageInfo), reload);
}

// Makes one try and, after a failure, calls itself with reload + 1. With maxReloadImage at 2,
// requests go out for reload 0, 1 and 2, three in all, before it gives up with no value.
engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::RunDownloadImage(engine::Weak<NetworkGroup> self,
                                                                          InfoPtr imageInfo, int reload) {
  if (!imageInfo) co_return engine::Rejection{"DownloadImageAsync: no record"};
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  // The probe shows the lost-connection popup when offline; the download is tried anyway.
  engine::Outcome<bool> probe = co_await group->CheckInternetAsync();
  group = self.Get();
  // Only a cancelled probe stops the download; a probe that says offline does not.
  if (!group || probe.Cancelled()) co_return std::nullopt;

  const std::string imageUrl = imageInfo->imageUrl.value_or("");
  std::string url = DownloadUrl(imageUrl);
  // Each retry gets a URL of its own: with reload 2, x.png becomes x.png?reload=2 and x.png?v=1
  // becomes x.png?v=1&reload=2.
  if (reload >= 1) url += std::string(url.find('?') == std::string::npos ? "?" : "&") + "reload=" + std::to_string(reload);
  engine::Log::Info("DownloadImageRequest: " + url);
  engine::Outcome<engine::HttpResponse> http = co_await group->Client().Download(url);
  engine::Log::Info("DownloadImageResponse: " + url);
  group = self.Get();
  if (!group || http.Cancelled()) co_return std::nullopt;

  std::string why;
  if (IsSuccess(http)) {
    // A body of 9999 bytes stops here and one of 10000 goes to the decoder. The record resolves
    // flagged, without a new texture, and is neither cached, marked as seen nor retried.
    if (http.value->body.size() <= PLACEHOLDER_MAX_BYTES) {
      engine::Log::Warning("NSFW");
      imageInfo->isNudeTrigger = true;
      co_return imageInfo;
    }
    // The body is moved to the worker, so it must not be read from http after this line.
    engine::Outcome<TexturePtr> decoded = co_await group->m_PictureFiles.Decode(std::move(http.value->body));
    group = self.Get();
    if (!group) co_return std::nullopt;
    if (decoded.HasValue() && *decoded.value) {
      engine::Log::Info("DownloadImageOK: " + url);
      group->m_ListImageHaveSeen.insert(imageUrl);
      imageInfo->texture = *decoded.value;
      // Filed under the record's own URL, not the requested one with its reload or test address,
      // or later lookups would miss it. This fills memory only; SaveImage writes the file.
      group->SaveCacheImage(imageInfo->texture, imageUrl);
      co_return imageInfo;
    }
    // A non-empty reason also keeps LogFailure from calling ErrorText on a response whose body has
    // been moved away.
    why = "the answer is not a picture";
  }
  LogFailure(http.HasValue() ? &*http.value : nullptr, why);

  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  // Without a Game the limit is 0, so the first failure is final.
  const int maxReload = game ? game->maxReloadImage : 0;
  // Records from this source get one try, whatever the limit is.
  if (imageInfo->source == ImageInfo::SEAART_SEARCH || reload >= maxReload) co_return std::nullopt;
  engine::Outcome<void> waited = co_await group->WaitRealSeconds(RELOAD_WAIT_SECONDS);
  group = self.Get();
  // A wait that was cancelled or failed ends the chain instead of starting the next try.
  if (!group || !waited.Resolved()) co_return std::nullopt;
  // Awaiting the next try passes its final outcome back through every earlier one, and the same
  // record travels along.
  engine::Outcome<InfoPtr> again = co_await group->DownloadImageAsync(imageInfo, reload + 1);
  if (again.Rejected()) co_return engine::Rejection{again.reason};
  if (!again.HasValue()) co_return std::nullopt;
  co_return *again.value;
}

engine::Promise<std::shared_ptr<engine::media::Texture>> NetworkGroup::DownloadTextureAsync(const std::string& url) {
  return RunDownloadTexture(engine::Weak<NetworkGroup>(this), url);
}

// One try only. A body of any size goes to the decoder, and a bad status or an undecodable body is
// logged and ends as no value.
engine::Promise<std::shared_ptr<engine::media::Texture>> NetworkGroup::RunDownloadTexture(engine::Weak<NetworkGroup> self,
                                                                                         std::string url) {
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  engine::Outcome<bool> probe = co_await group->CheckInternetAsync();
  group = self.Get();
  if (!group || probe.Cancelled()) co_return std::nullopt;

  engine::Log::Info("DownloadTextureRequest: " + url);
  // The address may be swapped for this request alone; url stays the key for the log, the cache
  // and the seen set.
  engine::Outcome<engine::HttpResponse> http = co_await group->Client().Download(DownloadUrl(url));
  engine::Log::Info("DownloadTextureResponse: " + url);
  group = self.Get();
  if (!group || http.Cancelled()) co_return std::nullopt;

  std::string why;
  if (IsSuccess(http)) {
    engine::Outcome<TexturePtr> decoded = co_await group->m_PictureFiles.Decode(std::move(http.value->body));
    group = self.Get();
    if (!group) co_return std::nullopt;
    if (decoded.HasValue() && *decoded.value) {
      group->m_ListImageHaveSeen.insert(url);
      engine::Log::Info("DownloadTextureOK: " + url);
      group->SaveCacheImage(*decoded.value, url);
      co_return *decoded.value;
    }
    why = "the answer is not a picture";
  }
  LogFailure(http.HasValue() ? &*http.value : nullptr, why);
  co_return std::nullopt;
}

}  // namespace ZEV
