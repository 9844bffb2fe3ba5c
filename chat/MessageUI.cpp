/*
 * Shows a reaction on a chat bubble, at once or after its message is sent, and turns a long press
 * into opening the reaction bar. A reaction sets the icon first, then pops the group from nothing
 * to full size, and the burst appears when the pop ends. One requested during sending is parked in
 * the pending fields until SetStatus releases it. The press runs as a routine that checks each
 * frame whether the hold still counts.
 */
#include "chat/MessageUI.h"

#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/ReactMessagePanel.h"
#include "core/GameConfig.h"
#include "core/ReactMessageConfig.h"
#include "data/GamePlayGroup.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ExpandReactionChat.h"

namespace ZEV {

namespace {

std::shared_ptr<engine::media::Sprite> EmojiIcon(GameConfig* config, int32_t id) {
  return config && config->reactMessageConfig ? config->reactMessageConfig->GetEmojiIcon(id) : nullptr;
}

}  // namespace

// Built from the node's instance id, so killing one bubble's pop leaves the others running.
std::string MessageUI::TWEEN_ANIM() const { return "anim" + std::to_string(gameObject()->InstanceId()); }

void MessageUI::SetStatus(MsgStatus status) {
  if (MessageStatus* badge = messageStatus.Get()) badge->SetStatus(status);
  // The flag makes a parked reaction play once. Error does not clear it, so a message that fails
  // and is then resent still plays its reaction on reaching Sent.
  if ((status == MsgStatus::None || status == MsgStatus::Sent) && m_IsNeedCheckShowReact) {
    m_IsNeedCheckShowReact = false;
    // The reaction asked for while the message was being sent plays with its own icon.
    if (m_HasPendingReactId) SetReact(m_PendingReactId);
    m_HasPendingReactId = false;
    DoAnimReact();
  }
}

void MessageUI::SetReact() {
  if (!chatMessageInfo) return;
  const auto ids = GamePlayGroup::GetReactEmoji(*chatMessageInfo);
  // No list leaves the icon as it is, while an empty list hides the group.
  if (!ids) return;
  SetActive(emojiGroup.Get(), !ids->empty());
  SetActive(emojiBurst.Get(), false);
  if (!ids->empty()) ShowEmoji(ids->front());
}

void MessageUI::SetReact(int32_t id) {
  SetActive(emojiGroup.Get(), true);
  SetActive(emojiBurst.Get(), false);
  ShowEmoji(id);
}

void MessageUI::ShowEmoji(int32_t id) {
  if (engine::ui::Image* icon = emojiIcon.Get()) {
    auto sprite = EmojiIcon(Config(), id);
    icon->SetSprite(sprite);
    // Without a sprite the image is made transparent, so an id with no icon draws nothing.
    icon->SetColor(sprite ? engine::Color::White() : engine::Color::Clear());
  }
}

void MessageUI::SetActiveReact(bool active) {
  SetActive(emojiGroup.Get(), active);
  SetActive(emojiBurst.Get(), false);
}

void MessageUI::DoReact() {
  SetReact();
  DoAnimReact();
}

// A bubble without a badge counts as None and reacts at once. While Sending, a second request
// overwrites the first, so asking for 2 and then 5 plays only 5. A failed message takes no
// reaction.
void MessageUI::DoReact(int32_t id) {
  const MessageStatus* badge = messageStatus.Get();
  const MsgStatus status = badge ? badge->status : MsgStatus::None;
  if (status == MsgStatus::Error) return;
  if (status == MsgStatus::Sending) {
    m_IsNeedCheckShowReact = true;
    m_PendingReactId = id;
    m_HasPendingReactId = true;
    return;
  }
  SetReact(id);
  DoAnimReact();
}

void MessageUI::TestDoReact() {
  SetReact();
  DoAnimReact();
  // Forces the group on even when the stored row has no reaction and SetReact has hidden it.
  SetActiveReact(true);
}

void MessageUI::DoAnimReact() {
  engine::ui::RectTransform* group = emojiGroup.Get();
  if (!group) return;
  // Zero before the tween starts, so the group is not seen at full size first.
  group->SetLocalScale({0, 0});
  engine::Weak<MessageUI> self(this);
  engine::Tweens::FromTo([group = engine::Weak<engine::ui::RectTransform>(group)](
                             float v) { if (auto* g = group.Get()) g->SetLocalScale({v, v}); },
                         0.0f, 1.0f, REACT_POP_SECONDS)
      .SetId(TWEEN_ANIM())
      .SetTarget(this)
      .OnComplete([self] {
        MessageUI* bubble = self.Get();
        if (!bubble) return;
        engine::ui::Image* burst = bubble->emojiBurst.Get();
        if (!burst) return;
        // Copied when the pop ends, so the burst matches the icon showing at that moment.
        if (const engine::ui::Image* icon = bubble->emojiIcon.Get()) burst->SetSprite(icon->GetSprite());
        bubble->SetActive(burst->GetNode(), true);
      });
}

ReactMessagePanel* MessageUI::ReactBar() const {
  const ChatUI* list = gameObject()->GetComponentInParent<ChatUI>();
  return list ? list->reactMsg.Get() : nullptr;
}

void MessageUI::OnPointerDown(engine::ui::PointerEventData&) {
  ResetHold();
  // Only the newest companion bubble, the one the reaction bar applies to, can be held.
  const ReactMessagePanel* bar = ReactBar();
  if (!bar || bar->curMessageUI.Get() != this) return;
  m_IsMouseHover = true;
  m_HoldRoutine = StartRoutine(IE_Hold());
}

void MessageUI::OnPointerUp(engine::ui::PointerEventData&) { ResetHold(); }
void MessageUI::OnPointerExit(engine::ui::PointerEventData&) { ResetHold(); }

// Runs before each new press as well as on release and exit, so two hold routines never count into
// the same m_HoverTime.
void MessageUI::ResetHold() {
  m_IsMouseHover = false;
  m_HoverTime = 0;
  StopRoutine(m_HoldRoutine);
  m_HoldRoutine = {};
}

engine::Routine MessageUI::IE_Hold() {
  while (m_IsMouseHover) {
    // Waits first, so the frame of the press adds nothing to the hold time.
    co_await engine::NextFrame{};
    ReactMessagePanel* bar = ReactBar();
    // A finger that starts scrolling the list is not holding the bubble.
    engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
    // The bar may move to a newer bubble during the press, so its target is checked again every
    // frame.
    if (!bar || bar->curMessageUI.Get() != this || (ui && ui->Events().Pointer().dragging)) {
      m_IsMouseHover = false;
      m_HoverTime = 0;
      co_return;
    }
    // The time stands still while the bar is fully open, but the routine keeps running until the
    // press ends.
    if (bar->isShowFull) continue;
    m_HoverTime += engine::Time::deltaTime();
    if (m_HoverTime <= LONG_PRESS_SECONDS) continue;
    bar->ShowEffect();
    if (ServicesController* hub = Services()) {
      TrackingEvent::ExpandReactionChat event("press_chat");
      hub->PushEvent(event);
    }
  }
}

void MessageUI::OnDestroy() { engine::Tweens::Kill(TWEEN_ANIM()); }

}  // namespace ZEV
