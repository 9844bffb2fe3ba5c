#pragma once
// One row of the message list: a bubble, a picture bubble or a tag (time or notice), with what
// it shows and the height it added. Rows are plain values; the nodes are the list's.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/DateTime.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Object.h"

namespace engine::media {
class Sprite;
}
namespace ZEV {
class MessageUI;
}

class ChatItem {
public:
  enum class enumChatItemType { NONE = 0, DateTimeTag = 1, LeftChatMessage = 2, RightChatMessage = 3 };

  enumChatItemType itemType = enumChatItemType::NONE;
  engine::Weak<engine::Node> gameObject;  // the bubble or the tag
  std::string text;                       // text bubbles and tags
  engine::DateTime time;                  // when it was added
  bool isTyping = false;                  // set by the chat screen on its typing bubble
  float rectHeight = 0;                   // height it added to the content
  engine::Weak<engine::Node> layoutObj;   // the holder stacked in the list (bubbles)
  engine::Weak<ZEV::MessageUI> messageUI;  // text bubbles

  // A bubble of either side (text or picture), not a tag.
  bool IsBubble() const {
    return itemType == enumChatItemType::LeftChatMessage || itemType == enumChatItemType::RightChatMessage;
  }

  // What the list made the item from, so that a rebuild showing the same thing again can keep the
  // item's nodes instead of building them anew. Items of kind None are never kept.
  struct Source {
    enum class Kind : uint8_t { None, Row, TimeTag, NoticeTag };
    Kind kind = Kind::None;
    int64_t botId = 0, rowId = 0;                     // a stored row's bubble
    std::weak_ptr<const engine::media::Sprite> face;  // the face it shows, if any
  };
  Source source;
};
