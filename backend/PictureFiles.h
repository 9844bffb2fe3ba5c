#pragma once
// The file layer of the picture caches and the decoding of downloaded pictures. A kept picture is
// a PNG in the data folder named after its cache key (the URL's last segment): the key itself
// when it is 1-200 bytes of [A-Za-z0-9._-], else the key's SHA-256 in hex, so no URL can name a
// path outside the folder; then "_savePhoto.png".
//
// Reading and decoding, and encoding and writing, run on one worker thread in the order asked;
// the results come back on the main thread. Writes are atomic (a temporary file, then a rename),
// so a picture file is either the old one or the new one. Files larger than the picture cap, and
// pictures the decoder refuses, count as absent. The destructor finishes queued jobs and joins.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Promise.h"

namespace engine {
class Worker;
}
namespace engine::media {
class Texture;
}

namespace ZEV {

class PictureFiles {
public:
  static inline const std::string SAVE_PHOTO_EXT = "_savePhoto.png";
  static constexpr size_t MAX_NAME_BYTES = 200;

  struct ReadResult {
    enum class Kind { Missing, Ok, Unreadable } kind = Kind::Missing;
    std::shared_ptr<engine::media::Texture> texture;
    std::string error;  // Unreadable: why
  };

  PictureFiles();
  ~PictureFiles();
  PictureFiles(const PictureFiles&) = delete;
  PictureFiles& operator=(const PictureFiles&) = delete;

  // The memory key of a URL: its last segment, query included.
  static std::string CacheKey(const std::string& url);
  // The file name of a key (without the extension).
  static std::string FileNameOf(const std::string& key);
  // The cache file of a key in the data folder.
  static std::filesystem::path PathOf(const std::string& key);
  static bool Exists(const std::string& key);

  // Reads and decodes the key's file.
  engine::Promise<ReadResult> Read(const std::string& key);
  // Encodes the picture (a copy taken now) and writes it as the key's file; resolves with ""
  // or with the reason nothing was written.
  engine::Promise<std::string> Write(const std::string& key, const engine::media::Texture& picture);
  // Decodes downloaded bytes; no result when they are not a picture the decoder accepts.
  engine::Promise<std::shared_ptr<engine::media::Texture>> Decode(std::string bytes);

  // Blocks until every job asked so far has run (tests, benchmarks, shutdown).
  void WaitIdle();
  // Cancels every result not delivered yet. The owner calls it as it goes away: once the frame
  // loop stops, a result that arrives later is never delivered, and whoever waits for it would
  // stay suspended for good; cancelled, they resume, find their owner gone and end.
  void CancelPending();

private:
  engine::Worker& Jobs();
  template <typename T>
  engine::Promise<T> Track(engine::Promise<T> promise);

  std::unique_ptr<engine::Worker> m_Worker;  // made on first use
  struct Undelivered {
    std::function<bool()> pending;
    std::function<void()> cancel;
  };
  std::vector<Undelivered> m_Undelivered;  // results asked for; the settled are dropped as new ones come
};

}  // namespace ZEV
