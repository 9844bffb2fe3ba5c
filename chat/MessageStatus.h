#pragma once
// The delivery badge of a player bubble: a picture for Sending, Sent or Error, hidden for None,
// and a resend button that only a failed message can use. The chat screen gives it the stored
// row's id and text (SetResend) and the callback that resends them (onResend).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/MsgStatus.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Object.h"
#include "engine/media/Color.h"
#include "engine/media/Sprite.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ZEV {

class MessageStatus : public engine::Component {
public:
  // Shows the badge of the status (None hides it); resend is live only for Error.
  void SetStatus(MsgStatus status);
  // The pair the resend button passes on.
  void SetResend(int64_t chatId, std::string content);
  // The id of tweens on this badge, killed at every status change.
  const std::string& m_TweenId() const {
    // Made once: every rebuild sets every badge's status.
    if (m_TweenIdText.empty()) m_TweenIdText = "MessageStatus_" + std::to_string(InstanceId());
    return m_TweenIdText;
  }

  // A click of the resend button: onResend(m_ChatId, m_ChatContent), when set.
  void OnClickResend();

  engine::Weak<engine::ui::Image> m_Img;
  std::shared_ptr<engine::media::Sprite> m_Sending, m_Sent, m_Error;
  engine::Color m_SendingColor = engine::Color::White();
  engine::Color m_SentColor = engine::Color::White();
  engine::Color m_ErrorColor = engine::Color::White();
  engine::Weak<engine::ui::Button> m_ResendBtn;
  MsgStatus status = MsgStatus::None;
  std::function<void(int64_t chatId, const std::string& content)> onResend;
  int64_t m_ChatId = 0;
  std::string m_ChatContent;
  mutable std::string m_TweenIdText;  // m_TweenId(), made on first use

  void Start() override;

  bool IsResendEnabled() const;
};

}  // namespace ZEV
