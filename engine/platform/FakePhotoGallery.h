/*
 * The public script and saveSucceeds fields decide the answers, and the counters and saves list
 * show what was asked. Each outcome is worked out during the call and only its delivery is posted,
 * so changing the script afterwards does not alter an answer already on its way.
 */
#pragma once
// A scripted photo album for tests: granted, granted when asked, or denied; records every
// request, save and settings call. Answers through the dispatcher, as the real one does.
#include <string>
#include <vector>

#include "engine/kernel/Dispatcher.h"
#include "engine/media/Texture.h"
#include "engine/platform/IPhotoGallery.h"

namespace engine {

class FakePhotoGallery : public IPhotoGallery {
public:
  enum class Script { Granted, GrantedOnRequest, Denied };
  struct Save {
    std::string album, fileName;
    bool isJpeg = false;
    int width = 0, height = 0;
  };

  Script script = Script::Granted;
  bool saveSucceeds = true;
  int requests = 0;
  int settingsOpened = 0;
  std::vector<Save> saves;

  bool IsWriteGranted() const override { return script == Script::Granted || m_GrantedByRequest; }
  void RequestWritePermission(std::function<void(bool granted)> done) override {
    ++requests;
    // Must come before IsWriteGranted() is read below, or the first request would answer false.
    // Nothing clears the flag, so the grant outlasts a later change of script.
    if (script == Script::GrantedOnRequest) m_GrantedByRequest = true;
    Dispatcher::Main().Post([done = std::move(done), granted = IsWriteGranted()] {
      if (done) done(granted);
    });
  }
  void SaveImageToAlbum(const media::Texture& picture, const std::string& album, const std::string& fileName,
                        std::function<void(bool saved, std::string where)> done) override {
    Save save{album, FileNameFor(fileName), false, picture.Width(), picture.Height()};
    // Called again only to fill isJpeg; the returned name was already stored above.
    FileNameFor(fileName, &save.isJpeg);
    // Recorded before the outcome is decided, so failed saves are listed too.
    saves.push_back(save);
    bool ok = saveSucceeds && IsBareName(album) && IsBareName(save.fileName);
    Dispatcher::Main().Post([done = std::move(done), ok, where = album + "/" + save.fileName] {
      if (done) done(ok, ok ? where : std::string());
    });
  }
  void OpenAppSettings() override { ++settingsOpened; }

private:
  bool m_GrantedByRequest = false;
};

}  // namespace engine
