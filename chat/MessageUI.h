#pragma once
// One chat bubble: the rectangles and pictures the message list sizes, the stored row it shows,
// its delivery badge, and its reaction emoji with a short pop-and-burst. Holding a finger on the
// newest companion bubble (the one the list's reaction bar points at) for half a second expands
// the bar. Main thread only; the emoji tween is killed with the bubble.
#include <cstdint>
#include <memory>
#include <string>

#include "core/_BaseBehaviour.h"
#include "data/ChatMessageInfo.h"
#include "data/MsgStatus.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class ChatUI;

namespace ZEV {

class MessageStatus;
class ReactMessagePanel;

class MessageUI : public _BaseBehaviour,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler,
                  public engine::ui::IPointerExitHandler {
public:
  static constexpr float LONG_PRESS_SECONDS = 0.5f;
  static constexpr float REACT_POP_SECONDS = 0.3f;

  // The badge shows the status; a reaction waiting for the message to leave Sending plays now
  // when the status is None or Sent.
  void SetStatus(MsgStatus status);
  // Shows the row's first stored reaction (the holder hides without one).
  void SetReact();
  // Shows the reaction id.
  void SetReact(int32_t id);
  void SetActiveReact(bool active);
  // SetReact(), then the animation.
  void DoReact();
  // By the badge: nothing when failed; waits while Sending; otherwise shows id and animates.
  void DoReact(int32_t id);
  // SetReact(), the animation, and the holder shown (developer tools).
  void TestDoReact();
  // The emoji pops in over REACT_POP_SECONDS, then bursts.
  void DoAnimReact();
  // "anim" and the instance id of the bubble's node: the id of its emoji tween.
  std::string TWEEN_ANIM() const;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
  void OnDestroy() override;

  bool IsHolding() const { return m_IsMouseHover; }
  float HoldTime() const { return m_HoverTime; }
  bool IsWaitingToShowReact() const { return m_IsNeedCheckShowReact; }

  engine::Weak<engine::ui::RectTransform> rectChat;
  engine::Weak<engine::ui::Text> txt;
  engine::Weak<engine::ui::Image> messageBox;
  engine::Weak<engine::ui::Image> giftImage;
  engine::Weak<engine::ui::Image> faceImage;
  engine::Weak<engine::ui::RectTransform> emojiGroup;
  engine::Weak<engine::ui::Image> emojiIcon;
  // The burst after the pop: a UI effect showing the emoji (its state is all a headless run has).
  engine::Weak<engine::ui::Image> emojiBurst;
  std::shared_ptr<ChatMessageInfo> chatMessageInfo;
  engine::Weak<MessageStatus> messageStatus;

private:
  // The reaction bar of the list this bubble belongs to; null outside a list.
  ReactMessagePanel* ReactBar() const;
  void ShowEmoji(int32_t id);
  void ResetHold();
  // Counts the hold frame by frame while the finger stays down; a bubble has no per-frame work
  // otherwise, so a long list costs the frame nothing.
  engine::Routine IE_Hold();

  bool m_IsMouseHover = false;
  float m_HoverTime = 0;
  engine::RoutineHandle m_HoldRoutine;
  bool m_IsNeedCheckShowReact = false;
  int32_t m_PendingReactId = 0;
  bool m_HasPendingReactId = false;
};

}  // namespace ZEV
