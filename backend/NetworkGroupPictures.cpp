// Picture generation of NetworkGroup (the route, the generation post, the fallback to the search
// sources and the minimum wait of one-picture generations) and saving a kept picture to the
// current companion.
#include <algorithm>
#include <string>

#include "backend/API.h"
#include "backend/AnswerParts.h"
#include "backend/CreateNewImageRequest.h"
#include "backend/NetworkGroup.h"
#include "backend/SaveRequest.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "core/TimeOut.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"

namespace ZEV {

namespace {

// This tests that a list was sent, not that it holds pictures: an empty list passes, and
// RunGenerate then returns it as it is, without the search fallback.
bool HasPictureList(const ImagesResponse& data) { return data.images.has_value(); }

}  // namespace

// --- the minimum wait -----------------------------------------------------------------------------

void NetworkGroup::StartTimerNewImage(int size) {
  // A minimum wait applies only when exactly one picture is asked for. Flag and total are both
  // rewritten on each call, so a request for four pictures after a request for one leaves no old
  // wait behind.
  m_IsTimeDelayGenImage = size == 1;
  m_TotalTimeGenImage = 0;
  if (m_IsTimeDelayGenImage) {
    const ZEV::Game* game = Pool::Get<ZEV::Game>();
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    // The wait is a fixed part from the game plus the player's own part, which
    // RunTimeDelayNewImage enlarges. A missing object counts as 0: with 5 from the game and 2 from
    // the player the total is 7, without a player it is 5.
    m_TotalTimeGenImage = (game ? game->minDelayGenerateImage : 0) + (player ? player->GetTotalDelayInterGenImage() : 0);
  }
  // Emplacing replaces the earlier counter, so the time measured is that of the newest request.
  m_TimeCounter.emplace();
}

engine::Promise<void> NetworkGroup::TimeDelayNewImage() { return RunTimeDelayNewImage(engine::Weak<NetworkGroup>(this)); }

// Waits out what is left of the minimum, then records the generation so that the next wait is
// longer. The wait is measured from StartTimerNewImage, so the time the request itself took
// counts: with a total of 7 and 4 already passed, 3 remain; after 9 nothing remains and only the
// recording is done.
engine::Promise<void> NetworkGroup::RunTimeDelayNewImage(engine::Weak<NetworkGroup> self) {
  NetworkGroup* group = self.Get();
  if (!group || !group->m_IsTimeDelayGenImage) co_return;
  const float passed = group->m_TimeCounter ? group->m_TimeCounter->TimePassed() : 0;
  const float left = std::max(0.0f, group->m_TotalTimeGenImage - passed);
  if (left > 0) {
    engine::Outcome<void> waited = co_await group->WaitRealSeconds(left);
    // A wait that did not finish, or a group that went away meanwhile, ends here, before the stamp
    // and the increase.
    if (!waited.Resolved() || !self.Get()) co_return;
  }
  PlayerSecret* player = Pool::Get<PlayerSecret>();
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (!player) co_return;
  // Both player values change before SAVE_DATA is raised, so whatever handles the event finds the
  // new stamp together with the longer delay.
  player->SetTimeLastInterGenImage();
  player->totalDelayInterGenImage += game ? game->timeIncreDelayGenImage : 0;
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

// --- generation ---------------------------------------------------------------------------------

bool NetworkGroup::IsFakeNewImage() const {
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (!game) return false;
  return game->isSeaArtOnly || game->IsUseSeaartByECPM();
}

// The timer starts here, before the coroutine is created, so that the wait covers the whole
// request. The route is fixed at the same moment: a change of the game's settings during the
// request does not switch it.
engine::Promise<ListImageInfo> NetworkGroup::GetListNewImage(int size, const std::string& prompt,
                                                             const std::string& style, int64_t botId,
                                                             bool isRegenerate, const IdempotencyKey& key) {
  StartTimerNewImage(size);
  return RunGetListNewImage(engine::Weak<NetworkGroup>(this), IsFakeNewImage(), size, prompt, style, botId,
                            isRegenerate, key);
}

// Fetches the list by the chosen route, then holds it back until the minimum wait is over. The
// strings and the key are taken by value because a coroutine outlives the call, and references to
// the caller's arguments could dangle after the first suspension.
engine::Promise<ListImageInfo> NetworkGroup::RunGetListNewImage(engine::Weak<NetworkGroup> self, bool isFakeNewImage,
                                                                int size, std::string prompt, std::string style,
                                                                int64_t botId, bool isRegenerate, IdempotencyKey key) {
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  engine::Outcome<ListImageInfo> list =
      co_await group->GetListNewImage(isFakeNewImage, size, prompt, style, botId, isRegenerate, key);
  // A rejection skips the wait: no stamp, and the extra wait does not grow.
  if (list.Rejected()) co_return engine::Rejection{list.reason};
  if (!list.HasValue()) co_return std::nullopt;
  group = self.Get();
  if (!group) co_return std::nullopt;
  // The outcome of the wait is ignored on purpose of the flow: the list is already held in this
  // frame and is returned even if the wait was cut short.
  co_await group->TimeDelayNewImage();
  co_return *list.value;
}

// The search route takes just size, prompt and style; companion, regenerate flag and key matter
// only to the generation post.
engine::Promise<ListImageInfo> NetworkGroup::GetListNewImage(bool isFakeNewImage, int size, const std::string& prompt,
                                                             const std::string& style, int64_t botId,
                                                             bool isRegenerate, const IdempotencyKey& key) {
  if (isFakeNewImage) return GetListFakeNewImage(size, prompt, style);
  return RunGenerate(engine::Weak<NetworkGroup>(this), size, prompt, style, botId, isRegenerate, key);
}

// Posts one generation and screens the answer. A rejected post is handed to the caller, while an
// answer that arrived but cannot be used leads to the search sources instead.
engine::Promise<ListImageInfo> NetworkGroup::RunGenerate(engine::Weak<NetworkGroup> self, int size, std::string prompt,
                                                         std::string style, int64_t botId, bool isRegenerate,
                                                         IdempotencyKey key) {
  std::string url = API::LINK::GENERATE_IMAGE();
  std::string seed;
  // Zero is a valid companion id; a negative id means no companion. So -1 posts to the plain
  // generation address with an empty seed, while 7 posts to the regeneration address for id 7 with
  // the seed of that companion's avatar.
  if (botId >= 0) {
    // Her new pictures grow from the seed of her avatar.
    url = API::LINK::WithId(API::LINK::RE_GENERATE_IMAGE(), std::to_string(botId));
    const PlayerSecret* player = Pool::Get<PlayerSecret>();
    PlayerSecret::GirlFriendPtr gf = player ? player->GetGirlFriend(botId) : nullptr;
    // Every failure to reach the avatar's record rejects before anything is posted. Only a record
    // that exists but has no seed goes on, with an empty one.
    if (!gf) co_return engine::Rejection{"GetNewImage: companion " + std::to_string(botId) + " is not the player's"};
    GamePlayGroup* store = Pool::Get<GamePlayGroup>();
    if (!store) co_return engine::Rejection{"GetNewImage: no local store"};
    engine::Outcome<ImageInfo> avatar = co_await store->GetImageInfo(gf->avatar);
    if (avatar.Rejected()) co_return engine::Rejection{"GetNewImage: her avatar's record: " + avatar.reason};
    if (!avatar.HasValue()) co_return engine::Rejection{"GetNewImage: her avatar has no picture record"};
    seed = avatar.value->seed.value_or("");
  }
  // The avatar lookup may have suspended, so the group is fetched from the weak reference only
  // now; a pointer taken before it could be stale.
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;

  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  CreateNewImageRequest body;
  body.prompt = prompt;
  body.style = style;
  body.size = size;
  // Without a game object the checker is sent as "no" and the revenue figure as 0.
  body.safetyChecker = game && game->isFilterNudeMode ? "yes" : "no";
  body.seed = seed;
  // The field is a per-thousand figure, hence the factor: 0.004 is sent as 4.
  body.ecpm = game ? game->LastRevInter() * 1000.0f : 0.0f;
  body.isRegenerate = isRegenerate;
  // The caller's key goes with this post only; the fallback search below posts without it.
  engine::Outcome<GenerateImageResponse> answer =
      co_await group->PostAsync<GenerateImageResponse>(url, JsonDotNetModule().ToJson(body), key, TimeOut::GEN_IMG);
  if (answer.Rejected()) co_return engine::Rejection{answer.reason};
  if (answer.Cancelled()) co_return std::nullopt;  // the client is going away: stop here
  group = self.Get();
  if (!group) co_return std::nullopt;

  // An empty text means that the data and its picture list are both there, which is what allows
  // the dereferences below.
  std::string failure = AnswerParts::Missing(answer, HasPictureList, "picture list");
  if (failure.empty()) {
    // The reference points into the answer, which lives in this coroutine's frame, so it stays
    // valid across the screening and for AddPromptInfo.
    const ImagesResponse& data = *answer.value->data;
    engine::Outcome<ListImageInfo> list =
        co_await group->GetListImageInfoFromData(prompt, style, *data.images, ImageInfo::SERVER_GENERATE);
    group = self.Get();
    if (!group) co_return std::nullopt;
    // The list is kept whole or not at all: if one of four records is null, the other three are
    // dropped as well and the search is asked for four.
    if (list.Rejected())
      failure = list.reason;
    else if (!list.HasValue())
      failure = "the screening gave no list";
    else if (std::any_of(list.value->data.begin(), list.value->data.end(), [](const InfoPtr& info) { return !info; }))
      failure = "a record is missing";
    else {
      // The loop dereferences each record, so it must come after the test for null records.
      for (const InfoPtr& info : list.value->data) info->AddPromptInfo(data);
      co_return *list.value;
    }
  }
  engine::Log::Error("GetNewImage: " + failure);
  // The group was fetched again after the last suspension on both ways to this line, so it can be
  // used without another check.
  engine::Outcome<ListImageInfo> search = co_await group->GetListFakeNewImage(size, prompt, style);
  if (search.Rejected()) co_return engine::Rejection{search.reason};
  if (!search.HasValue()) co_return std::nullopt;
  co_return *search.value;
}

// --- keeping a picture --------------------------------------------------------------------------

engine::Promise<Response> NetworkGroup::SaveImage(std::shared_ptr<ImageInfo> imageInfo) {
  return RunSaveImage(engine::Weak<NetworkGroup>(this), std::move(imageInfo));
}

// Keeps a picture in three steps: the record goes into the local store, the backend is told, then
// the texture is saved. The local record comes first and is not taken back if a later step fails.
engine::Promise<Response> NetworkGroup::RunSaveImage(engine::Weak<NetworkGroup> self, InfoPtr imageInfo) {
  if (!imageInfo) co_return engine::Rejection{"SaveImage: no record"};
  GamePlayGroup* store = Pool::Get<GamePlayGroup>();
  if (!store) co_return engine::Rejection{"SaveImage: no local store"};
  engine::Outcome<void> stored = co_await store->AddImageInfo(imageInfo);
  // Anything but a resolved store step stops the save before the backend hears of it; a step that
  // ended without a reason gets a text of its own.
  if (!stored.Resolved()) co_return engine::Rejection{stored.Rejected() ? stored.reason : "SaveImage: not stored"};
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;

  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  // In this mode the local record is all that is kept: success is reported without a post, without
  // the texture step and without needing a current companion.
  if (game && game->isMorvoServer) co_return Response{};
  // The companion is read after the store step has finished, so the post names whoever is current
  // at that point.
  const PlayerSecret* player = Pool::Get<PlayerSecret>();
  if (!player || !player->curGF) co_return engine::Rejection{"SaveImage: no current companion"};

  SaveRequest body;
  body.imageId = imageInfo->imageId;
  body.seed = imageInfo->seed.value_or("");
  body.imageUrl = imageInfo->imageUrl.value_or("");
  // RunSeaArtPage leaves its last filtered prompt in seaartPrompt. When that is empty the body's
  // prompt is not set here.
  if (game && !game->seaartPrompt.empty()) body.prompt = game->seaartPrompt;
  const std::string url = API::LINK::WithId(API::LINK::SAVE_IMAGE(), std::to_string(player->curGF->id));
  engine::Outcome<Response> answer = co_await group->PostAsync<Response>(url, JsonDotNetModule().ToJson(body));
  if (answer.Rejected()) co_return engine::Rejection{answer.reason};
  if (answer.Cancelled()) co_return std::nullopt;  // the client is going away: stop here
  group = self.Get();
  // This is the overload taking a texture and an address, not a recursive call. It also runs for
  // an answer without a value; if the group is gone it is skipped, and the answer is still
  // returned.
  if (group) group->SaveImage(imageInfo->texture, imageInfo->imageUrl.value_or(""));
  if (!answer.HasValue()) co_return std::nullopt;
  co_return *answer.value;
}

}  // namespace ZEV
