/*
 * Drives the badge from a single status value: each change shows or hides the node, ends its
 * tweens, then picks the picture, the colour and whether resend can be used. A click hands the
 * stored id and text to the callback, so SetResend has to run before the click for the right row
 * to be passed on.
 */
#include "chat/MessageStatus.h"

#include "engine/kernel/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ZEV {

void MessageStatus::Start() {
  if (engine::ui::Button* button = m_ResendBtn.Get()) {
    engine::Weak<MessageStatus> self(this);
    // Holds the badge weakly, so a click that comes after it is destroyed does nothing.
    button->onClick.SetListener([self] {
      if (MessageStatus* badge = self.Get()) badge->OnClickResend();
    });
  }
}

void MessageStatus::OnClickResend() {
  if (onResend) onResend(m_ChatId, m_ChatContent);
}

void MessageStatus::SetResend(int64_t chatId, std::string content) {
  m_ChatId = chatId;
  m_ChatContent = std::move(content);
}

bool MessageStatus::IsResendEnabled() const {
  const engine::ui::Button* button = m_ResendBtn.Get();
  return button && button->Enabled();
}

void MessageStatus::SetStatus(MsgStatus newStatus) {
  // Shown or hidden once: a rebuild sets every badge, and showing a badge only to hide it again
  // woke its components and laid the whole list out again.
  const bool shown = newStatus == MsgStatus::Sending || newStatus == MsgStatus::Error || newStatus == MsgStatus::Sent;
  gameObject()->SetActive(shown);
  engine::Tweens::Kill(m_TweenId());
  engine::ui::Button* button = m_ResendBtn.Get();
  // Turned off for every status and back on only under Error, so moving from Error to Sending
  // withdraws the button while the message is under way.
  if (button) button->SetEnabled(false);
  engine::ui::Image* image = m_Img.Get();
  auto show = [image](const std::shared_ptr<engine::media::Sprite>& sprite, engine::Color color) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetColor(color);
  };
  switch (newStatus) {
    case MsgStatus::Sending:
      show(m_Sending, m_SendingColor);
      break;
    case MsgStatus::Error:
      show(m_Error, m_ErrorColor);
      if (button) button->SetEnabled(true);
      break;
    case MsgStatus::Sent:
      show(m_Sent, m_SentColor);
      break;
    default:
      break;
  }
  status = newStatus;
}

}  // namespace ZEV
