/*
 * Saves pictures as files in album folders under the data folder. The request is checked on the
 * calling thread, then a worker encodes and writes a private copy, and the callback learns whether
 * it worked and where the file is. Permission is granted without asking.
 */
#include "engine/platform/DesktopPhotoGallery.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/async/Worker.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/media/Texture.h"

namespace engine {

namespace {

constexpr int JPEG_QUALITY = 90;

// Encodes and writes; the path written, or empty (the reason logged).
std::string Write(const media::Texture& picture, const std::filesystem::path& folder, const std::string& name,
                  bool jpeg) {
  // With the error code overload, failures are reported here and not thrown; a folder that already
  // exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Log::Error("photo album: cannot make the album folder: " + ec.message());
    return {};
  }
  // Limits the folder to its owner. The result is not looked at, so a failure here does not stop
  // the save.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
  std::vector<uint8_t> bytes = jpeg ? picture.EncodeJpeg(JPEG_QUALITY) : picture.EncodePng();
  if (bytes.empty()) return {};
  std::filesystem::path path = folder / name;
  // A view, not a copy: bytes has to stay alive and unchanged until the write returns.
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!Files::WriteAtomic(path, view, 0600)) {
    Log::Error("photo album: the picture could not be written");
    return {};
  }
  return path.string();
}

}  // namespace

// Defined here, where Worker.h is included, because destroying a unique_ptr to Worker needs the
// complete type.
DesktopPhotoGallery::DesktopPhotoGallery() = default;
DesktopPhotoGallery::~DesktopPhotoGallery() = default;

void DesktopPhotoGallery::RequestWritePermission(std::function<void(bool granted)> done) {
  Dispatcher::Main().Post([done = std::move(done)] {
    if (done) done(true);
  });
}

void DesktopPhotoGallery::SaveImageToAlbum(const media::Texture& picture, const std::string& album,
                                           const std::string& fileName,
                                           std::function<void(bool saved, std::string where)> done) {
  bool jpeg = false;
  std::string name = FileNameFor(fileName, &jpeg);
  // Album and file name both become path parts, so each must be a bare name. A picture with a zero
  // side is refused too, and the refusal reaches the caller through the dispatcher like a
  // permission answer.
  if (!IsBareName(album) || !IsBareName(name) || picture.Width() == 0 || picture.Height() == 0) {
    Log::Error("photo album: refused a save with an unusable album, name or picture");
    Dispatcher::Main().Post([done = std::move(done)] {
      if (done) done(false, {});
    });
    return;
  }
  // The worker is made on the first accepted save and reused, so a run that saves nothing starts
  // none.
  if (!m_Worker) m_Worker = std::make_unique<Worker>("photo-album");
  // The copy keeps the job independent of the caller's picture, which may change or go.
  auto copy = std::make_shared<media::Texture>(picture);
  std::filesystem::path folder = Paths::DataDir() / "Pictures" / album;
  // Everything the job needs is captured by value, without this. The callback is copied into both
  // handlers, since either the result or the error path may need it.
  m_Worker->Run([copy, folder, name, jpeg] { return Write(*copy, folder, name, jpeg); })
      .Then([done](const std::optional<std::string>& where) {
        // Write reports its own failures as an empty path, so a finished job counts as saved only
        // with a non-empty one.
        bool saved = where && !where->empty();
        if (done) done(saved, saved ? *where : std::string());
      })
      .Catch([done](const std::string& reason) {
        Log::Error("photo album: " + reason);
        if (done) done(false, {});
      });
}

// Nothing opens; the call is just counted and logged.
void DesktopPhotoGallery::OpenAppSettings() {
  ++m_SettingsOpened;
  Log::Info("[photo album] no settings page on a desktop");
}

}  // namespace engine
