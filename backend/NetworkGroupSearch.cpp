// The picture search sources of NetworkGroup: the backend's random pick and the artwork list of
// the outside art search. Outside pages are bounded: a service that keeps failing, answering
// empty pages or only known pictures is asked at most MAX_ART_PAGES times per picture, and the
// picture then counts as a failed download.
#include <string>

#include "backend/API.h"
#include "backend/AnswerParts.h"
#include "backend/FilterPromptRequest.h"
#include "backend/MorvoServerAnswers.h"
#include "backend/NetworkGroup.h"
#include "backend/SearchImageRequest.h"
#include "backend/SeaartRequest.h"
#include "backend/SeaartResponse.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "core/TimeOut.h"
#include "data/Game.h"
#include "data/ImageInfo.h"

namespace ZEV {

namespace {

bool HasPictureList(const ImagesResponse& data) { return data.images.has_value(); }
// An empty item list passes as well; RunSeaArtPage then finds nothing to pick and moves on to the
// next page.
bool HasItems(const SeaartData& data) { return data.items.has_value(); }

}  // namespace

// Chooses the source for pictures that are not generated. The backend search needs the game's
// consent, so without a game object the outside search is used.
engine::Promise<ListImageInfo> NetworkGroup::GetListFakeNewImage(int size, const std::string& prompt,
                                                                 const std::string& style) {
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (game && game->isHaveSearchImage) return GetListSearchImage(size, prompt, style);
  return GetListSeaArtImage(size, prompt, style);
}

// --- the backend search -------------------------------------------------------------------------

engine::Promise<ListImageInfo> NetworkGroup::GetListSearchImage(int size, const std::string& prompt,
                                                                const std::string& style) {
  return SearchWithFallback(size, prompt, style, 0);
}

// The depth is that of the moderation chain: 0 for a search of its own, the current depth when
// RunVerify looks for a replacement.
engine::Promise<ListImageInfo> NetworkGroup::SearchWithFallback(int size, const std::string& prompt,
                                                                const std::string& style, int depth) {
  return RunListSearchImage(engine::Weak<NetworkGroup>(this), size, prompt, style, depth);
}

// Tries the backend first and the outside search second. The two kinds of failure differ: a
// rejected post goes to the caller, while an outcome without a value, such as after an unusable
// answer, leads to the outside search.
engine::Promise<ListImageInfo> NetworkGroup::RunListSearchImage(engine::Weak<NetworkGroup> self, int size,
                                                                std::string prompt, std::string style, int depth) {
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  engine::Outcome<ListImageInfo> found =
      co_await group->SearchRequest(size, prompt, style, API::LINK::SEARCH_IMAGE(), depth);
  if (found.Rejected()) co_return engine::Rejection{found.reason};
  if (found.HasValue()) co_return *found.value;
  group = self.Get();
  if (!group) co_return std::nullopt;
  engine::Outcome<ListImageInfo> outside = co_await group->GetListSeaArtImage(size, prompt, style);
  if (outside.Rejected()) co_return engine::Rejection{outside.reason};
  if (!outside.HasValue()) co_return std::nullopt;
  co_return *outside.value;
}

// With an address given by the caller there is no outside fallback: an unusable answer comes back
// as no value, and what to do then is up to the caller.
engine::Promise<ListImageInfo> NetworkGroup::GetListSearchImage(int size, const std::string& prompt,
                                                                const std::string& style, const std::string& urlAPI) {
  return SearchRequest(size, prompt, style, urlAPI, 0);
}

engine::Promise<ListImageInfo> NetworkGroup::SearchRequest(int size, const std::string& prompt,
                                                           const std::string& style, const std::string& urlAPI,
                                                           int depth) {
  return RunSearchRequest(engine::Weak<NetworkGroup>(this), size, prompt, style, urlAPI, depth);
}

// Posts one search and screens the pictures it returns. Reasons found after the answer has arrived
// are logged here and not passed on, because the result has to be "no value" for
// RunListSearchImage to try the outside search.
engine::Promise<ListImageInfo> NetworkGroup::RunSearchRequest(engine::Weak<NetworkGroup> self, int size,
                                                              std::string prompt, std::string style,
                                                              std::string urlAPI, int depth) {
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  SearchImageRequest body;
  body.style = style;
  body.prompt = prompt;
  body.size = size;
  engine::Outcome<GenerateImageResponse> answer =
      co_await group->PostAsync<GenerateImageResponse>(urlAPI, JsonDotNetModule().ToJson(body), TimeOut::SEARCH_IMG);
  if (answer.Rejected()) co_return engine::Rejection{answer.reason};
  if (answer.Cancelled()) co_return std::nullopt;  // the client is going away: stop here
  group = self.Get();
  if (!group) co_return std::nullopt;

  std::string failure = AnswerParts::Missing(answer, HasPictureList, "picture list");
  if (failure.empty()) {
    // Screening gets the depth unchanged. Starting it at 0 would let a flagged replacement be
    // searched for without end.
    engine::Outcome<ListImageInfo> list =
        co_await group->ListFromData(prompt, style, *answer.value->data->images, ImageInfo::SERVER_SEARCH, depth);
    // Having a list is enough here: null entries stay in it, and RunVerify and RunGenerate make
    // their own checks on what they receive.
    if (list.HasValue()) co_return *list.value;
    failure = list.Rejected() ? list.reason : "the screening gave no list";
  }
  engine::Log::Error("GetSearchImage: " + failure);
  co_return std::nullopt;
}

// --- the outside art search ---------------------------------------------------------------------

engine::Promise<ListImageInfo> NetworkGroup::GetListSeaArtImage(int size, const std::string& prompt,
                                                                const std::string& style) {
  return RunListSeaArtImage(engine::Weak<NetworkGroup>(this), size, prompt, style);
}

// Collects the pictures one at a time, each with its own page allowance and its own new record,
// since null is passed for it. A size of 0 gives an empty list. As in RunListFromData, a picture
// without a result stays as null and a rejection ends the list.
engine::Promise<ListImageInfo> NetworkGroup::RunListSeaArtImage(engine::Weak<NetworkGroup> self, int size,
                                                                std::string prompt, std::string style) {
  std::vector<InfoPtr> list;
  for (int index = 0; index < size; ++index) {
    NetworkGroup* group = self.Get();
    if (!group) co_return std::nullopt;
    engine::Outcome<InfoPtr> picture = co_await group->GetSeaArtImage(index, prompt, style, nullptr);
    if (picture.Rejected()) co_return engine::Rejection{picture.reason};
    list.push_back(picture.HasValue() ? *picture.value : nullptr);
  }
  co_return ListImageInfo(std::move(list));
}

// The usual way in: the search starts at page 1. A record passed in is filled in place, and with
// null a new one is made.
engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::GetSeaArtImage(int index, const std::string& prompt,
                                                                        const std::string& style,
                                                                        std::shared_ptr<ImageInfo> imageInfo) {
  return GetSeaArtImage(index, prompt, style, 1, std::move(imageInfo));
}

engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::GetSeaArtImage(int index, const std::string& prompt,
                                                                        const std::string& style, int page,
                                                                        std::shared_ptr<ImageInfo> imageInfo) {
  // The allowance is a shared counter and not a plain number, because the calls for further pages
  // are nested and all have to draw on the same one.
  return RunSeaArtPage(engine::Weak<NetworkGroup>(this), index, prompt, style, page, std::move(imageInfo),
                       std::make_shared<int>(MAX_ART_PAGES));
}

// Asks for one page, takes the first picture not seen before and downloads it; otherwise it calls
// itself for the next page. With an allowance of 3: page 1 holds only seen pictures, page 2 has an
// item without a banner, the download from page 3 is rejected, and the fourth call finds the
// counter at 0 and returns no value, which passes up through all the calls.
engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::RunSeaArtPage(engine::Weak<NetworkGroup> self, int index,
                                                                       std::string prompt, std::string style,
                                                                       int page, InfoPtr imageInfo,
                                                                       std::shared_ptr<int> pagesLeft) {
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  // Tested before anything is sent, so a used-up allowance costs no request. The result is no
  // value and not a rejection, because a rejection would make the calling level try again.
  if (*pagesLeft <= 0) {
    engine::Log::Warning("GetSeaArtImage: no picture after " + std::to_string(MAX_ART_PAGES) + " pages");
    co_return std::nullopt;
  }
  // Counted before the requests, so a page that fails uses up the allowance just like one that
  // answers.
  --*pagesLeft;

  SeaartRequest request;
  // The first picture of a list is searched in another order than the rest: for a size of 3 the
  // orders are "hot", "recommend", "recommend".
  request.order_by = index == 0 ? "hot" : "recommend";
  request.page = page;
  request.keyword = prompt;
  // Made on the first page only; the later pages receive this record and go on filling it.
  if (!imageInfo) imageInfo = std::make_shared<ImageInfo>(GetNewImageInfo(prompt, style, "-1"));
  imageInfo->source = ImageInfo::SEAART_SEARCH;

  // The filter is asked again for every page, always with the unfiltered prompt, as the nested
  // calls pass prompt on and not the keyword.
  engine::Outcome<FilterPromptResponse> filtered = co_await group->FilterPrompt(prompt);
  if (filtered.Rejected()) co_return engine::Rejection{filtered.reason};
  group = self.Get();
  if (!group || filtered.Cancelled()) co_return std::nullopt;
  // A filter outcome without a value leaves the raw prompt as keyword, set above.
  if (filtered.HasValue()) {
    request.keyword = filtered.value->data;
    // Kept on the game so that RunSaveImage can send the filtered prompt along with a kept
    // picture.
    if (ZEV::Game* game = Pool::Get<ZEV::Game>()) game->seaartPrompt = filtered.value->data;
  }

  engine::Outcome<SeaartResponse> answer =
      co_await group->PostOutsideAsync<SeaartResponse>(API::LINK::SEAARTV1(), JsonDotNetModule().ToJson(request), ART_TIMEOUT);
  if (answer.Rejected()) co_return engine::Rejection{answer.reason};
  if (answer.Cancelled()) co_return std::nullopt;  // the client is going away: stop here
  group = self.Get();
  if (!group) co_return std::nullopt;

  std::string failure = AnswerParts::Missing(answer, HasItems, "items");
  if (failure.empty()) {
    // Points into the answer, which stays in this frame; the address is copied into the record
    // before the next suspension.
    const SeaartItem* picked = nullptr;
    for (const SeaartItem& item : *answer.value->data->items) {
      // An item without a banner stops the scan, and the page then counts as failed. Since the
      // scan also stops at the first unseen picture, picked and this failure are not both set.
      if (!item.banner) {
        failure = "an item has no banner";
        break;
      }
      if (!group->IsImageSeen(item.banner->url)) {
        picked = &item;
        break;
      }
    }
    if (picked) {
      imageInfo->imageUrl = picked->banner->url;
      // A rejected download does not end the search: its reason is logged below and the next page
      // is asked. A download without a value does end it.
      engine::Outcome<InfoPtr> textured = co_await group->GetImageTextureAsync(imageInfo);
      if (!textured.Rejected()) {
        if (!textured.HasValue()) co_return std::nullopt;
        co_return *textured.value;
      }
      failure = textured.reason;
    } else if (failure.empty()) {
      // Every item was seen before: the next page, same record.
      engine::Outcome<InfoPtr> next = co_await RunSeaArtPage(self, index, prompt, style, page + 1, imageInfo, pagesLeft);
      if (!next.Rejected()) {
        if (!next.HasValue()) co_return std::nullopt;
        co_return *next.value;
      }
      failure = next.reason;
    }
  }
  engine::Log::Error("GetSeaArtImage: " + failure);
  // Reached after every failure on this page that is not a rejected request of its own. This is
  // the last attempt of the level, so its rejection goes to the caller.
  engine::Outcome<InfoPtr> retry = co_await RunSeaArtPage(self, index, prompt, style, page + 1, imageInfo, pagesLeft);
  if (retry.Rejected()) co_return engine::Rejection{retry.reason};
  if (!retry.HasValue()) co_return std::nullopt;
  co_return *retry.value;
}

// --- the prompt filter --------------------------------------------------------------------------

engine::Promise<FilterPromptResponse> NetworkGroup::FilterPrompt(const std::string& prompt) {
  // In this mode the prompt is filtered locally and nothing is posted. The value is wrapped in a
  // promise so that RunSeaArtPage can await both ways alike.
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (game && game->isMorvoServer)
    return engine::Promise<FilterPromptResponse>::FromValue(MorvoServerAnswers::GetMorvoFilterPrompt(prompt));
  FilterPromptRequest body;
  body.prompt = prompt;
  return PostAsync<FilterPromptResponse>(API::LINK::FILTER_PROMT(), JsonDotNetModule().ToJson(body));
}

}  // namespace ZEV
