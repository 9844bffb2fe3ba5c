#pragma once
// A companion: identity, the gallery (an ordered list of picture URLs, one of them the avatar),
// gallery slots, persona, story and message counters. Records are shared (std::shared_ptr): the
// player record's list, the current companion and the run state's tracked companion are the same
// object, changed in place. No operation here raises "SAVE_DATA"; callers do.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IData.h"
#include "data/ImageDataResponse.h"
#include "data/StoryGF.h"
#include "engine/io/Json.h"

namespace ZEV {

class GirlFriend : public IData {
public:
  int64_t id = 0;
  std::string firstName;
  std::string avatar;
  std::string style;
  std::shared_ptr<ImageDataResponse> avatarData;                               // older layout
  std::optional<std::vector<ImageDataResponse>> listImages = std::vector<ImageDataResponse>{};  // older layout
  std::shared_ptr<StoryGF> storyGF;
  int32_t personaKey = -1;
  int64_t lastChatId = -1;
  int32_t countSent = 0;
  int32_t countChat = 0;
  std::vector<std::string> listImageUrl;

  // At least 2 slots and never fewer than pictures; the corrected count is stored.
  int32_t GetSlotGallery();
  void SetSlotGallery(int32_t value) { m_slotGallery = value; }
  int32_t AvatarIndex() const { return IndexOfImageUrl(avatar); }
  int32_t CountImages() const { return static_cast<int32_t>(listImageUrl.size()); }

  int32_t IndexOfImageUrl(const std::string& url) const;
  void AddNewImageUrl(const std::string& url);
  // Removes the first equal URL; when it was the avatar, the first remaining URL becomes the
  // avatar, or the avatar becomes empty when none remains.
  void RemoveImageUrl(const std::string& url);
  void ReplaceImageUrl(const std::string& oldImageUrl, const std::string& newImageUrl);
  // Moves the older layout's picture objects to plain URLs; a second call changes nothing.
  void RefactorDataV1();

  static const engine::JsonTable<GirlFriend>& JsonTable();

private:
  int32_t m_slotGallery = 0;
};

}  // namespace ZEV
