// The screening of backend pictures by NetworkGroup: each picture is made a record, tested for
// having been seen, downloaded, tested for nudity (the backend's flag, the placeholder size and,
// without a similarity score, moderation) and replaced when a test fails. Moderation is bounded:
// a replacement that moderation flags again gets an outside picture instead of another search.
#include <string>

#include "backend/API.h"
#include "backend/NetworkGroup.h"
#include "backend/VerifyImageRequest.h"
#include "backend/VerifyImageResponse.h"
#include "core/JsonDotNetModule.h"
#include "data/ImageInfo.h"

namespace ZEV {

// Entry for a first round of screening: depth 0 says that no picture in the chain has been flagged
// by moderation yet.
engine::Promise<ListImageInfo> NetworkGroup::GetListImageInfoFromData(const std::string& prompt,
                                                                      const std::string& style,
                                                                      const std::vector<ImageDataResponse>& images,
                                                                      const std::string& source) {
  return ListFromData(prompt, style, images, source, 0);
}

// The depth travels with the pictures from search to screening to moderation and back to search.
// Passing 0 from inside that chain would restart the count and lose the bound on replacements.
engine::Promise<ListImageInfo> NetworkGroup::ListFromData(const std::string& prompt, const std::string& style,
                                                          const std::vector<ImageDataResponse>& images,
                                                          const std::string& source, int depth) {
  return RunListFromData(engine::Weak<NetworkGroup>(this), prompt, style, images, source, depth);
}

// Screens the pictures one after another, so the result has the order of the input. One rejection
// ends the whole list; the records finished before it are dropped.
engine::Promise<ListImageInfo> NetworkGroup::RunListFromData(engine::Weak<NetworkGroup> self, std::string prompt,
                                                             std::string style, std::vector<ImageDataResponse> images,
                                                             std::string source, int depth) {
  std::vector<InfoPtr> list;
  for (size_t index = 0; index < images.size(); ++index) {
    // The loop suspends in every round, so the group has to be fetched anew each time.
    NetworkGroup* group = self.Get();
    if (!group) co_return std::nullopt;
    engine::Outcome<InfoPtr> picture =
        co_await group->InfoFromData(static_cast<int>(index), prompt, style, images[index], source, depth);
    if (picture.Rejected()) co_return engine::Rejection{picture.reason};
    // A picture without a result keeps its place as null, so entry 2 of the list still belongs to
    // entry 2 of the answer. Callers have to test for null: RunGenerate discards such a list, and
    // RunVerify refuses a null first entry.
    list.push_back(picture.HasValue() ? *picture.value : nullptr);
  }
  co_return ListImageInfo(std::move(list));
}

engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::GetImageInfoFromData(int index, const std::string& prompt,
                                                                              const std::string& style,
                                                                              const ImageDataResponse& imageData,
                                                                              const std::string& source) {
  return InfoFromData(index, prompt, style, imageData, source, 0);
}

engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::InfoFromData(int index, const std::string& prompt,
                                                                      const std::string& style,
                                                                      const ImageDataResponse& imageData,
                                                                      const std::string& source, int depth) {
  return RunInfoFromData(engine::Weak<NetworkGroup>(this), index, prompt, style, imageData, source, depth);
}

// Turns one backend picture into a record that may be shown, or replaces it. A seen,
// undownloadable or nude picture goes straight to the outside search; the others are moderated if
// they have no similarity score. Each step that rejects leaves its reason in failure and falls
// through to a last outside search at the end. The index matters only to that search, which orders
// its results by it.
engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::RunInfoFromData(engine::Weak<NetworkGroup> self, int index,
                                                                         std::string prompt, std::string style,
                                                                         ImageDataResponse imageData,
                                                                         std::string source, int depth) {
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  InfoPtr record = std::make_shared<ImageInfo>(group->GetNewImageInfo(imageData));
  // The record an outside picture fills when a step fails: the downloaded one once it exists.
  InfoPtr latest = record;
  std::string failure;

  if (group->IsImageSeen(record->imageUrl.value_or(""))) {
    // The outside search fills this same record, so the mark is set on the object that the caller
    // gets back.
    record->isDuplicateTrigger = true;
    engine::Outcome<InfoPtr> outside = co_await group->GetSeaArtImage(index, prompt, style, record);
    if (!outside.Rejected()) {
      // No value is a final result here, unlike a rejection, which goes on to the last attempt
      // below.
      if (!outside.HasValue()) co_return std::nullopt;
      co_return *outside.value;
    }
    failure = outside.reason;
  } else {
    engine::Outcome<InfoPtr> downloaded = co_await group->GetImageTextureAsync(record);
    group = self.Get();
    if (!group) co_return std::nullopt;
    if (downloaded.Rejected()) {
      failure = downloaded.reason;
    } else {
      // From here on the downloaded record is the one to refill. If the download gave none, latest
      // becomes null and the outside search creates its own.
      latest = downloaded.HasValue() ? *downloaded.value : nullptr;
      if (latest && !latest->isNudeTrigger) {
        // Only a picture that passed gets the caller's source; the outside search marks its
        // records with its own.
        latest->source = source;
        // Any score other than 0 spares the picture the moderation request: 0.8 returns at once, 0
        // goes on to Verify.
        if (imageData.similarityScore != 0) co_return latest;
        // One more round is counted before moderation, so a picture from a first list is verified
        // at depth 1, the depth VerifyImageInfo starts with too.
        engine::Outcome<InfoPtr> verified = co_await group->Verify(latest, depth + 1);
        if (!verified.Rejected()) {
          if (!verified.HasValue()) co_return std::nullopt;
          co_return *verified.value;
        }
        failure = verified.reason;
      } else {
        // Not downloadable, or nude: an outside picture in its place (a fresh record when none).
        engine::Outcome<InfoPtr> outside = co_await group->GetSeaArtImage(index, prompt, style, latest);
        if (!outside.Rejected()) {
          if (!outside.HasValue()) co_return std::nullopt;
          co_return *outside.value;
        }
        failure = outside.reason;
      }
    }
  }

  engine::Log::Error("GetImageInfoFromData: " + failure);
  group = self.Get();
  if (!group) co_return std::nullopt;
  // Last attempt, whose result is final. Each call of GetSeaArtImage gets a new page allowance, so
  // after a rejected outside search above, this one may again ask for up to MAX_ART_PAGES pages.
  engine::Outcome<InfoPtr> outside = co_await group->GetSeaArtImage(index, prompt, style, latest);
  if (outside.Rejected()) co_return engine::Rejection{outside.reason};
  if (!outside.HasValue()) co_return std::nullopt;
  co_return *outside.value;
}

// A single picture checked from outside the list path starts at depth 1, so it has the same number
// of replacements ahead of it as one from a first list.
engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::VerifyImageInfo(std::shared_ptr<ImageInfo> imageInfo) {
  return Verify(std::move(imageInfo), 1);
}

engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::Verify(InfoPtr imageInfo, int depth) {
  return RunVerify(engine::Weak<NetworkGroup>(this), std::move(imageInfo), depth);
}

// Asks moderation about the picture's address and returns the same record if it is not flagged. A
// flagged one is replaced by a new search, whose pictures are screened in turn at the depth given
// here. With a limit of 2, for example, a picture flagged at depth 1 is searched anew, its
// replacement is verified at depth 2, and a second flag leads to the outside search.
engine::Promise<std::shared_ptr<ImageInfo>> NetworkGroup::RunVerify(engine::Weak<NetworkGroup> self, InfoPtr imageInfo,
                                                                   int depth) {
  if (!imageInfo) co_return engine::Rejection{"VerifyImageInfo: no record"};
  NetworkGroup* group = self.Get();
  if (!group) co_return std::nullopt;
  VerifyImageRequest body;
  body.image = imageInfo->imageUrl.value_or("");
  engine::Outcome<VerifyImageResponse> answer =
      co_await group->PostAsync<VerifyImageResponse>(API::LINK::VERIFY_IMAGE(), JsonDotNetModule().ToJson(body));
  if (answer.Rejected()) co_return engine::Rejection{answer.reason};
  if (answer.Cancelled()) co_return std::nullopt;  // the client is going away: stop here
  // An answer without a verdict is a rejection, so it is not mistaken for "not flagged";
  // RunInfoFromData then looks for an outside picture.
  if (!answer.HasValue()) co_return engine::Rejection{"VerifyImageInfo: no answer"};
  if (!answer.value->data) co_return engine::Rejection{"VerifyImageInfo: the answer has no data"};
  if (!answer.value->data->isNsfw) co_return imageInfo;
  group = self.Get();
  if (!group) co_return std::nullopt;

  // The record carries the prompt and style it was made for, which are all a replacement needs;
  // absent ones are searched as empty text.
  const std::string prompt = imageInfo->prompt.value_or("");
  const std::string style = imageInfo->style.value_or("");
  if (depth >= MAX_MODERATION_DEPTH) {
    engine::Log::Warning("VerifyImageInfo: a replacement was flagged again; an outside picture instead");
    // The flagged record itself is refilled. Outside pictures do not come back to Verify, which is
    // what ends the recursion.
    engine::Outcome<InfoPtr> outside = co_await group->GetSeaArtImage(0, prompt, style, imageInfo);
    if (outside.Rejected()) co_return engine::Rejection{outside.reason};
    if (!outside.HasValue()) co_return std::nullopt;
    co_return *outside.value;
  }
  // The depth is passed on unchanged, since RunInfoFromData adds the one for the next
  // verification. The replacement is a record of its own and the flagged one is left behind.
  engine::Outcome<ListImageInfo> replacement = co_await group->SearchWithFallback(1, prompt, style, depth);
  if (replacement.Rejected()) co_return engine::Rejection{replacement.reason};
  // The order of the tests matters: front() may be read only once the list is known to exist and
  // to have an entry.
  if (!replacement.HasValue() || replacement.value->data.empty() || !replacement.value->data.front())
    co_return engine::Rejection{"VerifyImageInfo: no replacement picture"};
  co_return replacement.value->data.front();
}

}  // namespace ZEV
