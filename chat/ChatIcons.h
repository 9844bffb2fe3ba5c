#pragma once
// The small pictures of the chat screen, drawn in code once and shared: the delivery badges
// (sending, sent, failed), the send and advert marks of the option boxes, the back arrow and the
// profile mark of the header, and the rounded frame of the option boxes (9-sliced). All are white,
// so an image's colour tints them.
#include <memory>

#include "engine/media/Sprite.h"

namespace ZEV {

class ChatIcons {
public:
  enum class Kind { Sending, Sent, Error, Send, Advert, Back, Profile, Frame };
  static constexpr float FRAME_BORDER = 24;  // the frame's corners, kept whole when it is sliced
  static constexpr int SIZE = 64;  // pixels a side

  static std::shared_ptr<engine::media::Sprite> Sprite(Kind kind);
};

}  // namespace ZEV
