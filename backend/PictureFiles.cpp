/*
 * Maps cache keys to file paths and runs picture reading, writing and decoding as jobs on one
 * worker. A job captures its own path, bytes or picture copy, so it touches no member of the
 * object from the worker thread. The promise of each job passes through Track, which remembers it
 * so that CancelPending can release its waiters.
 */
#include "backend/PictureFiles.h"

#include <span>
#include <system_error>

#include "engine/async/Worker.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/media/Texture.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Url.h"

namespace ZEV {

namespace {

// Slashes fail the test, but dots pass: the key ".." still gives a plain file name, because PathOf
// appends the extension.
bool IsPlainName(const std::string& key) {
  if (key.empty() || key.size() > PictureFiles::MAX_NAME_BYTES) return false;
  for (unsigned char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                    c == '-';
    if (!ok) return false;
  }
  return true;
}

std::shared_ptr<engine::media::Texture> DecodeBytes(const std::string& bytes) {
  return engine::media::Texture::Decode(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace

PictureFiles::PictureFiles() = default;
// Cancelling runs before the members are destroyed, so waiters are released before the worker is
// joined.
PictureFiles::~PictureFiles() { CancelPending(); }

// Settled entries are dropped at each new request, so the list does not grow with every picture.
// The stored lambdas hold copies of the promise.
template <typename T>
engine::Promise<T> PictureFiles::Track(engine::Promise<T> promise) {
  std::erase_if(m_Undelivered, [](const Undelivered& u) { return !u.pending(); });
  m_Undelivered.push_back({[promise] { return promise.IsPending(); }, [promise] { promise.Cancel(); }});
  return promise;
}

void PictureFiles::CancelPending() {
  // The list is moved out first: a cancelled waiter may resume and ask for another job, and Track
  // would then change the vector during the loop.
  auto undelivered = std::move(m_Undelivered);
  m_Undelivered.clear();
  for (auto& u : undelivered) u.cancel();
}

std::string PictureFiles::CacheKey(const std::string& url) { return engine::Url::LastSegment(url); }

std::string PictureFiles::FileNameOf(const std::string& key) {
  return IsPlainName(key) ? key : engine::Crypto::Sha256Hex(key);
}

std::filesystem::path PictureFiles::PathOf(const std::string& key) {
  return engine::Paths::DataDir() / (FileNameOf(key) + SAVE_PHOTO_EXT);
}

bool PictureFiles::Exists(const std::string& key) { return engine::Files::Exists(PathOf(key)); }

engine::Worker& PictureFiles::Jobs() {
  if (!m_Worker) m_Worker = std::make_unique<engine::Worker>("pictures");
  return *m_Worker;
}

void PictureFiles::WaitIdle() {
  if (m_Worker) m_Worker->WaitIdle();
}

engine::Promise<PictureFiles::ReadResult> PictureFiles::Read(const std::string& key) {
  return Track(Jobs().Run([path = PathOf(key)]() {
    ReadResult result;
    std::error_code ec;
    // With an error code the call does not throw, and a failed check can be told from a missing
    // file.
    const bool exists = std::filesystem::exists(path, ec);
    if (ec) {
      result.kind = ReadResult::Kind::Unreadable;
      result.error = ec.message();
      return result;
    }
    if (!exists) return result;
    // From here the result counts as Unreadable until the decoder succeeds, so each early return
    // only adds its reason.
    result.kind = ReadResult::Kind::Unreadable;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
      result.error = ec.message();
      return result;
    }
    // Checked before ReadAll, so an oversized file is never loaded into memory.
    if (size > engine::HttpRequest::MAX_PICTURE_BODY) {
      result.error = "the file is larger than a picture may be";
      return result;
    }
    std::optional<std::string> bytes = engine::Files::ReadAll(path);
    if (!bytes) {
      result.error = "the file cannot be read";
      return result;
    }
    result.texture = DecodeBytes(*bytes);
    if (!result.texture) {
      result.error = "the file is not a picture";
      return result;
    }
    result.kind = ReadResult::Kind::Ok;
    return result;
  }));
}

engine::Promise<std::string> PictureFiles::Write(const std::string& key, const engine::media::Texture& picture) {
  // A copy, so the encoder never reads pixels that the main thread may be changing.
  auto copy = std::make_shared<engine::media::Texture>(picture);
  return Track(Jobs().Run([path = PathOf(key), copy]() -> std::string {
    if (copy->Width() <= 0 || copy->Height() <= 0) return "the picture is empty";
    const std::vector<uint8_t> png = copy->EncodePng();
    if (png.empty()) return "the picture could not be encoded";
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    // Mode 0600 lets only the owning user read and write the file.
    if (!engine::Files::WriteAtomic(path, bytes, 0600)) return "the file could not be written";
    return {};
  }));
}

engine::Promise<std::shared_ptr<engine::media::Texture>> PictureFiles::Decode(std::string bytes) {
  return Track(Jobs().Run([bytes = std::move(bytes)]() { return DecodeBytes(bytes); }));
}

}  // namespace ZEV
