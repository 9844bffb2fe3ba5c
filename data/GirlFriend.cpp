/*
 * Keeps a companion's gallery and avatar in step: adding skips a URL that is already listed, while
 * removing or replacing the avatar's picture also changes the avatar. These edits share one lookup
 * by URL. The slot count is corrected when it is read, not at each edit, and a record in the older
 * layout needs RefactorDataV1 before its pictures appear in the URL list.
 */
#include "data/GirlFriend.h"

#include <algorithm>
#include <cctype>

namespace ZEV {

// The stored count is raised to the picture count first and to the floor of 2 second. With 0
// stored, 7 pictures give 7, while 1 picture gives 1 and then 2.
int32_t GirlFriend::GetSlotGallery() {
  int32_t m = m_slotGallery;
  if (m < CountImages()) m = m_slotGallery = CountImages();
  if (m <= 2) {
    m_slotGallery = 2;
    return 2;
  }
  return m;
}

int32_t GirlFriend::IndexOfImageUrl(const std::string& url) const {
  auto it = std::find(listImageUrl.begin(), listImageUrl.end(), url);
  return it == listImageUrl.end() ? -1 : static_cast<int32_t>(it - listImageUrl.begin());
}

void GirlFriend::AddNewImageUrl(const std::string& url) {
  if (IndexOfImageUrl(url) < 0) listImageUrl.push_back(url);
}

void GirlFriend::RemoveImageUrl(const std::string& url) {
  const int32_t i = IndexOfImageUrl(url);
  if (i >= 0) listImageUrl.erase(listImageUrl.begin() + i);
  // Runs even when the URL was not listed, and after the erase, so front() is a picture that
  // stays.
  if (url == avatar) avatar = listImageUrl.empty() ? std::string() : listImageUrl.front();
}

void GirlFriend::ReplaceImageUrl(const std::string& oldImageUrl, const std::string& newImageUrl) {
  const int32_t i = IndexOfImageUrl(oldImageUrl);
  // An unknown old URL turns the replacement into an add, and the avatar stays as it was.
  if (i < 0) {
    AddNewImageUrl(newImageUrl);
    return;
  }
  // Must be compared before the entry is overwritten, since the old URL is gone from the list
  // afterwards.
  const bool wasAvatar = listImageUrl[static_cast<size_t>(i)] == avatar;
  listImageUrl[static_cast<size_t>(i)] = newImageUrl;
  if (wasAvatar) avatar = newImageUrl;
}

void GirlFriend::RefactorDataV1() {
  // A new record has an empty older list; without this check the clear() below would wipe its
  // URLs.
  if (!listImages || listImages->empty()) return;
  listImageUrl.clear();
  for (const auto& image : *listImages) listImageUrl.push_back(image.imageUrl);
  // all_of is true for an empty string, so empty and whitespace-only avatars both count as blank.
  // The unsigned char parameter matters because isspace is undefined for negative values.
  const bool blank = std::all_of(avatar.begin(), avatar.end(), [](unsigned char c) { return std::isspace(c); });
  if (blank && !listImageUrl.empty()) avatar = listImageUrl.front();
  avatarData.reset();
  listImages.reset();
}

const engine::JsonTable<GirlFriend>& GirlFriend::JsonTable() {
  static const auto table = engine::JsonTable<GirlFriend>()
                                .Field("id", &GirlFriend::id)
                                .Field("firstName", &GirlFriend::firstName)
                                .Field("avatar", &GirlFriend::avatar)
                                .Field("style", &GirlFriend::style)
                                .Field("avatarData", &GirlFriend::avatarData)
                                .Field("listImages", &GirlFriend::listImages)
                                .Field("storyGF", &GirlFriend::storyGF)
                                .Field("personaKey", &GirlFriend::personaKey)
                                .Field("lastChatId", &GirlFriend::lastChatId)
                                .Field("countSent", &GirlFriend::countSent)
                                .Field("countChat", &GirlFriend::countChat)
                                .Field("listImageUrl", &GirlFriend::listImageUrl)
                                .Property("SlotGallery", &GirlFriend::GetSlotGallery, &GirlFriend::SetSlotGallery)
                                .Getter("AvatarIndex", &GirlFriend::AvatarIndex)
                                .Getter("CountImages", &GirlFriend::CountImages);
  return table;
}

}  // namespace ZEV
