#pragma once
// One reason button of the report popup, radio style: a tap hides every reason's mark (through
// the event all of them share), shows its own and runs the popup's action.
#include <cstdint>
#include <functional>
#include <string>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/SharedEvent.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ZEV {

class ReportMessageBtn : public _BaseBehaviour {
public:
  static constexpr float HEIGHT = 110;

  // A reason button under parent named "Reason{id}" with its label and hidden mark.
  static ReportMessageBtn* Create(engine::Node* parent, int32_t reasonId, const std::string& reason);

  // Replaces the button's listeners: every mark hidden, this one shown, then onClick.
  void SetEventClick(std::function<void()> onClick);

  int32_t id = 0;
  engine::Weak<engine::ui::Button> btn;
  engine::Weak<engine::ui::Text> txtReason;
  engine::Weak<engine::Node> select;
  // Fired on any reason tap; every live reason button hides its mark.
  static inline engine::SharedEvent<> onClickAction;

protected:
  void Start() override;
  void OnDestroy() override;

private:
  int m_Subscription = 0;
};

}  // namespace ZEV
