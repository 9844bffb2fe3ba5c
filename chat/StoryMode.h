#pragma once
// Story mode inside the chat screen: an interactive story with the current companion, played in
// the screen's story area while the screen's mode is Story. The chat screen calls Show, Hide,
// ResizeChat and RemoveTypingAndRefreshChat; until stories are played these do nothing, and the
// screen's Story mode shows only the framed conversation.
#include <cstdint>

#include "core/_BaseBehaviour.h"
#include "data/StoryGF.h"
#include "engine/async/Promise.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
class InputField;
class LayoutElement;
}  // namespace engine::ui

class ChatUI;

namespace ZEV {

class StoryMode : public _BaseBehaviour {
public:
  // Opens the story of the current companion.
  virtual void Show() {}
  // Cancels what the story waits for.
  virtual void Hide() {}
  // Sizes the story area.
  virtual void ResizeChat() {}
  // Redraws the list from storage.
  virtual engine::Promise<void> RemoveTypingAndRefreshChat() { return engine::Promise<void>::Empty(); }

  engine::Weak<engine::ui::Button> btnTapAnyWhere;
  engine::Weak<ChatUI> chatUI;
  engine::Weak<engine::ui::InputField> inputNormal;
  engine::Weak<engine::ui::LayoutElement> botChat;
  StoryGF currentStoryGF;
  int64_t currentBotID = 0;
};

}  // namespace ZEV
