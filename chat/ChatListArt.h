#pragma once
// The message list as the chat screen lays it out: the scroll view with its clipped content stack
// and reaction bar, and the bubble and tag templates the list builds its items from (what a
// designer set in the editor). Colours and fonts are ScreenLayout's. Test screens and benchmarks
// make their lists here too, so every list looks and measures the same.
#include <string>

#include "engine/kernel/Node.h"

class ChatUI;

namespace ZEV {

class MessageUI;

class ChatListArt {
public:
  static constexpr int MESSAGE_FONT = 42;
  static constexpr int TAG_FONT = 32;
  static constexpr float TAG_HEIGHT = 70;
  // The side strip of a bubble, beside its box: the badge of a player bubble, the reaction of a
  // companion bubble.
  static constexpr float GUTTER = 70;

  // A list node under parent (the caller places its rectangle): a scroll view clipping its content,
  // the content stacking the items from the top, the reaction bar, both bubble templates, both
  // tag templates and the two sounds ("chat_left", "chat_right").
  static ChatUI* CreateList(engine::Node* parent, std::string name = "ChatUI");
  // The bubble templates: a box with its text, the badge (player) or reaction emoji (companion).
  static MessageUI* MakeBubble(engine::Node* parent, bool isRight);
  static engine::Node* MakeDateTimeTag(engine::Node* parent);
  static engine::Node* MakeNoticeTag(engine::Node* parent);
};

}  // namespace ZEV
