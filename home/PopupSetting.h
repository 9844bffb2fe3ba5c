#pragma once
// The settings popup: a feedback e-mail with the support log and diagnostic data attached, the
// terms and privacy pages, and the break-up with the current companion. The tab bar opens it;
// the companion profile opens its second instance, PopupSettingInside.
#include <string>

#include "core/BasePopup.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
}

namespace ZEV {

class PopupSetting : public BasePopup {
public:
  // A hidden popup "PopupSetting" under parent, with the buttons "MainPanel/BtnFeedback",
  // "BtnTerm", "BtnPolicy", "BtnBreakUp" and "BtnBack".
  static PopupSetting* Create(engine::Node* parent);

  // Gathers the diagnostic data, then opens the support e-mail; a failure of either step ends it
  // without a message (it is logged).
  void GetImageInfoAndSendMail();
  // Hides this popup, then opens the break-up confirmation when the scene has one.
  void OnBreakUpClick();

  engine::Weak<engine::ui::Button> m_Feedback;
  engine::Weak<engine::ui::Button> m_Term;
  engine::Weak<engine::ui::Button> m_Policy;
  engine::Weak<engine::ui::Button> m_Back;
  engine::Weak<engine::ui::Button> m_BreakUp;

protected:
  static constexpr engine::Vec2 SIZE{900, 1000};
  // Lays out the buttons of a popup made with the standard frame.
  static void Layout(PopupSetting* popup);
  void Awake() override;
};

}  // namespace ZEV
