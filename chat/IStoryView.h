#pragma once
// What the story rules (StoryFlow) need of the screen: the status panel and its line, the
// tap-anywhere target, the option buttons, the message list and the way to the profile. The
// chat screen's StoryMode draws it; tests put a recording fake in its place.
#include <memory>
#include <string>

#include "data/ChatMessageInfo.h"
#include "data/ChatStoryOption.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Promise.h"

namespace ZEV {

class IStoryView {
public:
  virtual ~IStoryView() = default;

  // The status panel shows line (rich text); the option column hides.
  virtual void ShowStatus(const std::string& line) = 0;
  virtual void ShowTapTarget(bool shown) = 0;
  // Resolves true at the first tap on the tap target from now on; false once token is cancelled.
  virtual engine::Promise<bool> WaitTap(engine::CancellationToken token) = 0;
  virtual int OptionButtonCount() const = 0;
  // Button index shows option with gfName filled in, or hides (option null).
  virtual void SetOptionButton(int index, const ChatStoryOption* option, const std::string& gfName) = 0;
  // The option column shows (the status panel hides) or hides.
  virtual void ShowOptionColumn(bool shown) = 0;

  virtual void ClearList() = 0;
  // A text bubble: the player's on the right, the companion's on the left.
  virtual void AddBubble(const std::string& text, bool isPlayer) = 0;
  // A stored row as stored.
  virtual void AddStoredRow(const std::shared_ptr<ChatMessageInfo>& row) = 0;
  // The companion's typing bubble at the end of the list.
  virtual void AddTypingBubble() = 0;
  virtual void ScrollToBottom() = 0;
  // Sizes the bottom area to the panel or column on show.
  virtual void ResizeChat() = 0;

  // Story mode is visible and the chat screen is in its Story mode.
  virtual bool IsOnScreen() const = 0;
  // The profile redraws its story badge.
  virtual void RefreshStoryBadge() = 0;
  virtual void ShowProfile() = 0;
  // The chat screen's interstitial cadence for a sent message.
  virtual void CheckShowFullAdsChat() = 0;
  // The chat screen's position name for analytics ("story_N").
  virtual std::string ScreenPosition() const = 0;
};

}  // namespace ZEV
