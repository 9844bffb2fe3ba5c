#pragma once
// The chat screen. Reply texts from the backend mix display lines with reply-option lines
// ("-SA: Tell me more"); the conversions below are plain functions so storage and the screen
// derive the same display text from one stored reply.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/ChatResponse.h"
#include "core/ScreenUI.h"

namespace ZEV {

class ScreenChat : public ScreenUI {
public:
  // Set by the caller before the screen is shown.
  enum class ChatMode { Normal = 0, Story = 1 };

  // The display text of a raw reply: option lines dropped (a first line that looks like one is
  // kept), white space trimmed at both ends. An empty text gives an empty text.
  static std::string ConvertContent(std::string_view rawContent);
  // The replies for the companion that arrived and still wait out their display delay (the
  // profile's unread badge leaves them out).
  int CountDelayChatResponse(int64_t botId) const;

  ChatMode chatMode = ChatMode::Normal;
  std::vector<ChatResponse> listDelayChatResponse;
};

}  // namespace ZEV
