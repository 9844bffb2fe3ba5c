/*
 * Checks and completes picture file names by string tests alone, without touching the disk.
 */
#include "engine/platform/IPhotoGallery.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// tail must be lower case, since just text's characters are lowered: "A.JPG" matches ".jpg".
bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

}  // namespace

std::string IPhotoGallery::FileNameFor(std::string_view fileName, bool* isJpeg) {
  bool jpeg = EndsWithNoCase(fileName, ".jpg") || EndsWithNoCase(fileName, ".jpeg");
  if (isJpeg) *isJpeg = jpeg;
  std::string name(fileName);
  // Adds to the old ending rather than replacing it: "shot.gif" becomes "shot.gif.png".
  if (!jpeg && !EndsWithNoCase(fileName, ".png")) name += ".png";
  return name;
}

bool IPhotoGallery::IsBareName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // std::iscntrl needs the unsigned char cast, as a negative char is outside its range.
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || std::iscntrl(static_cast<unsigned char>(c));
  });
}

}  // namespace engine
