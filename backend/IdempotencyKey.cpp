#include "backend/IdempotencyKey.h"

#include <cstdio>

#include "engine/io/Crypto.h"
#include "engine/kernel/Log.h"

namespace ZEV {

namespace {

// FNV-1a: the key only has to tell two messages apart, it keeps no secret.
uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string Hex(std::string_view bytes) {
  static const char* DIGITS = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out.push_back(DIGITS[c >> 4]);
    out.push_back(DIGITS[c & 15]);
  }
  return out;
}

}  // namespace

IdempotencyKey IdempotencyKey::ForChatMessage(int64_t localRowId, int64_t botId, std::string_view content) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(content)));
  return IdempotencyKey("chat-" + std::to_string(botId) + "-" + std::to_string(localRowId) + "-" + hash);
}

IdempotencyKey IdempotencyKey::ForGalleryUnlock(int64_t companionId, int32_t galleryNumber) {
  return IdempotencyKey("gallery-" + std::to_string(companionId) + "-" + std::to_string(galleryNumber));
}

IdempotencyKey IdempotencyKey::ForSlotUnlock(int32_t slotNumber) {
  return IdempotencyKey("slot-" + std::to_string(slotNumber));
}

IdempotencyKey IdempotencyKey::ForTap(std::string_view action) {
  std::string random = engine::Crypto::RandomBytes(16);
  if (random.empty()) {
    // A guessable key could match another tap's and replay its answer: better none at all.
    engine::Log::Warning("No random bytes for an action key; the request goes without one");
    return {};
  }
  return IdempotencyKey(std::string(action) + "-" + Hex(random));
}

}  // namespace ZEV
