/*
 * Builds the popup that asks why a companion message upset the player, and turns the chosen reason
 * into a chat answer and a tracking event. Create lays out the nodes but leaves the reasons out;
 * Awake adds them from the configuration and wires the taps. A tap on a reason stores its id in
 * curReportId and takes the cover off the confirm button. Confirming reads that id, and Show puts
 * both back to the unchosen state.
 */
#include "chat/PopupMessageReport.h"

#include "chat/ReportMessageBtn.h"
#include "chat/ScreenChat.h"
#include "core/GameConfig.h"
#include "core/ReactMessageConfig.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/UserReportChat.h"

namespace ZEV {

namespace {

constexpr engine::Vec2 BODY{940, 1300};
constexpr engine::Vec2 CONFIRM{640, 140};

// Puts name in place of {GFName} wherever it occurs. The search goes on after the inserted name,
// so a name that itself contains the placeholder cannot cause an endless loop: in "Please tell
// {GFName}" the match is at 12, and with a name of three letters the next search starts at 15. An
// empty name just removes the placeholder.
std::string WithName(std::string text, const std::string& name) {
  const std::string key = "{GFName}";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + name.size()))
    text.replace(at, key.size(), name);
  return text;
}

}  // namespace

PopupMessageReport* PopupMessageReport::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupMessageReport>(parent, "PopupMessageReport", "Report", BODY);
  engine::Node* body = popup->mainPanel.Get();
  engine::Node* content = body ? body->Find("Content") : nullptr;
  if (!content) content = body;

  engine::ui::Text* description = engine::ui::CreateText(content, "TxtDescription", "", ScreenLayout::BODY_FONT,
                                                         ScreenLayout::INK);
  engine::ui::RectTransform* descRect = description->GetRectTransform();
  descRect->SetAnchors({0, 1}, {1, 1});
  descRect->SetPivot({0.5f, 1});
  descRect->SetSizeDelta({0, 170});
  descRect->SetAnchoredPosition({0, 0});
  description->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  description->SetSupportRichText(false);
  popup->txtDescription = description;

  engine::ui::RectTransform* reasons = engine::ui::CreateNode(content, "Reasons");
  reasons->SetAnchors({0, 1}, {1, 1});
  reasons->SetPivot({0.5f, 1});
  reasons->SetAnchoredPosition({0, -190});
  // Room for five reasons and the four gaps of 20 between them. The number of reasons comes from
  // the configuration, so a longer list means adjusting this height and the confirm button's
  // position together.
  reasons->SetSizeDelta({0, 5 * ReportMessageBtn::HEIGHT + 4 * 20});
  auto* stack = reasons->GetNode()->AddComponent<engine::ui::VerticalLayoutGroup>();
  stack->spacing = 20;
  stack->childControlWidth = true;
  stack->childControlHeight = true;
  stack->childForceExpandWidth = true;
  stack->childForceExpandHeight = false;
  popup->reasonGroup = reasons->GetNode();

  engine::ui::Button* confirm = ScreenLayout::AddButton(content, "BtnReport", "Report", {0, -520}, CONFIRM);
  popup->btnReport = confirm;
  // The cover takes the taps while no reason is chosen and greys the button out.
  engine::ui::Image* cover = engine::ui::CreateImage(content, "DeactiveReport", {1, 1, 1, 0.6f});
  // Size and place must match the confirm button's, or part of that button could be tapped with no
  // reason chosen.
  cover->GetRectTransform()->SetSizeDelta(CONFIRM);
  cover->GetRectTransform()->SetAnchoredPosition({0, -520});
  popup->deactiveReport = cover->GetNode();
  return popup;
}

void PopupMessageReport::CreateReasonBtns() {
  engine::Node* group = reasonGroup.Get();
  const GameConfig* config = Config();
  // A filled list means the buttons exist already. Without a group or configuration the list stays
  // empty, so a later call can still fill it.
  if (!listBtn.empty() || !group || !config || !config->reactMessageConfig) return;
  for (const ReportMessageData& data : config->reactMessageConfig->listReportData)
    listBtn.emplace_back(ReportMessageBtn::Create(group, data.id, data.reason));
}

void PopupMessageReport::Awake() {
  BasePopup::Awake();
  // The reasons are the configuration's, read once it is loaded (the popup is built before).
  CreateReasonBtns();
  // Goes after CreateReasonBtns, because it wires the buttons it finds in listBtn.
  SetReportBtnClickEvent();
  engine::Weak<PopupMessageReport> self(this);
  SetEvent(btnReport.Get(), [self] {
    if (PopupMessageReport* popup = self.Get()) popup->OnClickReport();
  });
}

void PopupMessageReport::SetReportBtnClickEvent() {
  engine::Weak<PopupMessageReport> self(this);
  for (const auto& weak : listBtn) {
    ReportMessageBtn* reason = weak.Get();
    if (!reason) continue;
    const int32_t id = reason->id;
    reason->SetEventClick([self, id] {
      PopupMessageReport* popup = self.Get();
      if (!popup) return;
      popup->curReportId = id;
      popup->SetActive(popup->deactiveReport.Get(), false);
    });
  }
}

void PopupMessageReport::Show() {
  BasePopup::Show();
  const PlayerSecret* player = PlayerData();
  const std::string name = player && player->curGF ? player->curGF->firstName : std::string();
  if (engine::ui::Text* text = txtDescription.Get()) text->SetText(WithName(DESCRIPTION_FORMAT, name));
  for (const auto& weak : listBtn)
    if (ReportMessageBtn* reason = weak.Get()) SetActive(reason->select.Get(), false);
  SetActive(deactiveReport.Get(), true);
  // Minus one stands for no choice. OnClickReport turns away anything below zero, so configured
  // ids must be zero or more.
  curReportId = -1;
}

void PopupMessageReport::OnClickReport() {
  if (curReportId < 0) return;
  const int32_t id = curReportId;
  UIGroup* ui = UI();
  if (ScreenChat* chat = ui ? ui->ScreenChat() : nullptr)
    chat->ResponeReport(id);
  else
    engine::Log::Warning("PopupMessageReport: no chat screen to answer in");
  const GameConfig* config = Config();
  if (ServicesController* hub = Services()) {
    // An id the configuration does not know is still tracked, with an empty reason.
    const auto reason = config && config->reactMessageConfig ? config->reactMessageConfig->GetReportReason(id)
                                                             : std::nullopt;
    TrackingEvent::UserReportChat event(reason.value_or(""));
    hub->PushEvent(event);
  }
  // Reached without a chat screen or services too, so a confirmed choice closes the popup either
  // way.
  Hide();
}

}  // namespace ZEV
