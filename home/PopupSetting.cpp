/*
 * Builds the settings buttons and carries out their actions. Create makes the frame and Layout
 * fills it, while Awake binds the stored buttons to web pages, the feedback mail, the break-up or
 * closing. The break-up and the mail both leave this popup: one passes to another popup found by
 * name, the other runs on without it.
 */
#include "home/PopupSetting.h"

#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/UIGroup.h"
#include "data/GamePlayGroup.h"
#include "engine/kernel/Log.h"
#include "engine/ui/Button.h"
#include "home/WebLink.h"
#include "services/ServicesController.h"

namespace ZEV {

namespace {

constexpr const char* CONFIRM_BREAK_UP = "PopupConfirmBreakUp";

}  // namespace

PopupSetting* PopupSetting::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupSetting>(parent, "PopupSetting", "Settings", SIZE);
  Layout(popup);
  return popup;
}

// Static and given the popup, so that a subclass's Create can use it on its own instance;
// mainPanel must exist by then. The first three rows stand 170 apart, a gap of 30 between buttons
// 140 high, while "Break up" sits 240 below the last, a gap of 100.
void PopupSetting::Layout(PopupSetting* popup) {
  engine::Node* panel = popup->mainPanel.Get();
  const engine::Vec2 row{720, 140};
  popup->m_Feedback = ScreenLayout::AddSecondaryButton(panel, "BtnFeedback", "Send feedback", {0, 250}, row);
  popup->m_Term = ScreenLayout::AddSecondaryButton(panel, "BtnTerm", "Terms of use", {0, 80}, row);
  popup->m_Policy = ScreenLayout::AddSecondaryButton(panel, "BtnPolicy", "Privacy policy", {0, -90}, row);
  popup->m_BreakUp = ScreenLayout::AddSecondaryButton(panel, "BtnBreakUp", "Break up", {0, -330}, row, true);
  popup->m_Back = popup->CloseButtonAs("BtnBack");
}

void PopupSetting::Awake() {
  BasePopup::Awake();
  engine::Weak<PopupSetting> self(this);
  // The actions are plain function pointers, so they can capture nothing; each gets the popup as a
  // reference only after the weak handle has proved it alive.
  auto bind = [this, self](engine::ui::Button* button, void (*action)(PopupSetting&)) {
    SetEvent(button, [self, action] {
      if (PopupSetting* p = self.Get()) action(*p);
    });
  };
  bind(m_Feedback.Get(), [](PopupSetting& p) { p.GetImageInfoAndSendMail(); });
  bind(m_Term.Get(), [](PopupSetting&) { WebLink::Open(GameConfig::TERM_URL, "Terms of use"); });
  bind(m_Policy.Get(), [](PopupSetting&) { WebLink::Open(GameConfig::POLICY_URL, "Privacy policy"); });
  bind(m_Back.Get(), [](PopupSetting& p) { p.OnHideClick(); });
  bind(m_BreakUp.Get(), [](PopupSetting& p) { p.OnBreakUpClick(); });
}

void PopupSetting::OnBreakUpClick() {
  Hide();
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  if (!popups) {
    engine::Log::Warning("PopupSetting: no popup group for the break-up");
    return;
  }
  // Found by name: the confirmation belongs to the companion screens and may not be built.
  for (const auto& popup : popups->ListPopup()) {
    BasePopup* p = popup.Get();
    // The match is on the node's exact name, so renaming the confirmation's node would end in the
    // warning below.
    if (p && p->gameObject()->Name() == CONFIRM_BREAK_UP) {
      popups->ShowPopup(p);
      return;
    }
  }
  engine::Log::Warning("PopupSetting: no break-up confirmation to show");
}

void PopupSetting::GetImageInfoAndSendMail() {
  GamePlayGroup* gamePlay = GamePlay();
  if (!gamePlay) {
    engine::Log::Warning("Feedback: no game-play group to gather the support data");
    return;
  }
  gamePlay->GetDicAdditionalFeedbackData()
      .Then([](const std::optional<GamePlayGroup::FeedbackData>& data) {
        // Looked up again: the popup may be gone by the time the data is gathered.
        ServicesController* hub = Services();
        if (!hub) {
          engine::Log::Warning("Feedback: no services hub to send the support mail");
          return;
        }
        // Missing data doesn't stop the mail: it goes out with an empty set.
        hub->SendEmail(data ? *data : GamePlayGroup::FeedbackData{});
      })
      .Catch([](const std::string& reason) { engine::Log::Warning("Feedback: no support data: " + reason); });
}

}  // namespace ZEV
