#pragma once
// The name of one player action that costs currency, sent as the "Idempotency-Key" header of its
// request. Trying the same action again (a resend, a retry after a lost answer) sends the same
// key, so a backend that already applied the action answers with its first answer instead of
// charging again. A backend that does not know the header ignores it. An empty key sends no
// header.
//
//   Network()->PostAsync<GenerateImageResponse>(url, body, key, TimeOut::GEN_IMG);
//
// Keys name the action, never its text: a chat key carries the local row id and a short hash of
// the message, so a message row that a new database gives an old id does not collide with the
// old message's key.
#include <cstdint>
#include <string>
#include <string_view>

namespace ZEV {

class IdempotencyKey {
public:
  static inline const std::string HEADER = "Idempotency-Key";

  // No key: the request carries no header.
  IdempotencyKey() = default;

  // A chat message (first send and every resend): its row in the local store.
  static IdempotencyKey ForChatMessage(int64_t localRowId, int64_t botId, std::string_view content);
  // One more gallery slot of a companion.
  static IdempotencyKey ForGalleryUnlock(int64_t companionId, int32_t galleryNumber);
  // One more companion slot.
  static IdempotencyKey ForSlotUnlock(int32_t slotNumber);
  // A tap on a button whose action has no lasting name (a refill, a picture request): made once
  // per tap and kept by the caller for that tap's retries. action is a short word naming it.
  // Empty when the system gave no random bytes.
  static IdempotencyKey ForTap(std::string_view action);

  bool Empty() const { return m_Value.empty(); }
  const std::string& Value() const { return m_Value; }
  bool operator==(const IdempotencyKey&) const = default;

private:
  explicit IdempotencyKey(std::string value) : m_Value(std::move(value)) {}

  std::string m_Value;
};

}  // namespace ZEV
