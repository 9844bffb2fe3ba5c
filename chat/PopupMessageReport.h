#pragma once
// The report popup of a companion message: one reason out of the configured list, then she
// answers in the chat with that reason's canned response (stored as a report answer) and an
// analytics event records the reason. Nothing goes to the backend, and which message was
// reported is not kept. Every Show starts with no reason chosen and the confirm button covered.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BasePopup.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ZEV {

class ReportMessageBtn;

class PopupMessageReport : public BasePopup {
public:
  static constexpr const char* DESCRIPTION_FORMAT =
      "Please tell {GFName} the reason why you are upset with her message.";

  // A hidden popup "PopupMessageReport" under parent: "MainPanel/Content" with "TxtDescription",
  // the reasons "Reasons/Reason{id}" of the configuration and "BtnReport" under its cover
  // "DeactiveReport".
  static PopupMessageReport* Create(engine::Node* parent);

  // The question names the current companion; no reason chosen, confirm covered.
  void Show() override;
  // Each reason button: its id becomes the choice and the cover goes.
  void SetReportBtnClickEvent();
  // Confirm: nothing without a reason; else her answer in the chat, the event, and the popup hides.
  void OnClickReport();

  engine::Weak<engine::ui::Text> txtDescription;
  engine::Weak<engine::ui::Button> btnReport;
  engine::Weak<engine::Node> deactiveReport;
  std::vector<engine::Weak<ReportMessageBtn>> listBtn;
  engine::Weak<engine::Node> reasonGroup;
  int32_t curReportId = -1;

protected:
  void Awake() override;

private:
  // One reason button per configured reason, once.
  void CreateReasonBtns();
};

}  // namespace ZEV
