#pragma once
// The phone's photo album: the permission to add pictures, the request for it, saving a picture
// into a named album and opening the app's page of the system settings (where a player turns a
// refused permission back on). Answers come on the main thread, a frame later at the earliest.
#include <functional>
#include <string>
#include <string_view>

namespace engine::media {
class Texture;
}

namespace engine {

class IPhotoGallery {
public:
  virtual ~IPhotoGallery() = default;

  // Whether pictures may be added now.
  virtual bool IsWriteGranted() const = 0;
  // Asks for the permission; done(granted) once the player (or the system) answered.
  virtual void RequestWritePermission(std::function<void(bool granted)> done) = 0;
  // Saves a copy of the picture into the album under FileNameFor(fileName); done(saved, where)
  // afterwards. An album or file name that is not a bare name saves nothing.
  virtual void SaveImageToAlbum(const media::Texture& picture, const std::string& album, const std::string& fileName,
                                std::function<void(bool saved, std::string where)> done) = 0;
  virtual void OpenAppSettings() = 0;

  // The stored name: a name ending in ".jpg" or ".jpeg" (any case) is kept and written as JPEG;
  // any other gets ".png" unless it ends in it, and is written as PNG.
  static std::string FileNameFor(std::string_view fileName, bool* isJpeg = nullptr);
  // One path segment: not empty, not "." or "..", no slash, backslash or control character.
  static bool IsBareName(std::string_view name);
};

}  // namespace engine
