#pragma once
// The desktop photo album: a folder "Pictures/<album>" in the data folder. The permission is
// always granted; a desktop has no settings page, so opening it is logged and counted. Encoding and the atomic write run on a
// worker thread of its own (made on the first save, joined by the destructor), so a save never
// stalls a frame; the answer comes back through the main-thread dispatcher.
#include <memory>

#include "engine/platform/IPhotoGallery.h"

namespace engine {

class Worker;

class DesktopPhotoGallery : public IPhotoGallery {
public:
  DesktopPhotoGallery();
  ~DesktopPhotoGallery() override;

  bool IsWriteGranted() const override { return true; }
  void RequestWritePermission(std::function<void(bool granted)> done) override;
  void SaveImageToAlbum(const media::Texture& picture, const std::string& album, const std::string& fileName,
                        std::function<void(bool saved, std::string where)> done) override;
  void OpenAppSettings() override;
  // How often the settings page was asked for.
  int SettingsOpenCount() const { return m_SettingsOpened; }

private:
  int m_SettingsOpened = 0;
  std::unique_ptr<Worker> m_Worker;
};

}  // namespace engine
