#include "chat/ReactMessagePanel.h"

#include "chat/ChatUI.h"
#include "engine/kernel/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

ReactMessagePanel* ReactMessagePanel::Create(engine::Node* parent) {
  engine::ui::RectTransform* rect = engine::ui::CreateNode(parent, "ReactMessagePanel");
  rect->SetSizeDelta({0, PANEL_HEIGHT});
  auto* element = rect->GetNode()->AddComponent<engine::ui::LayoutElement>();
  element->SetMinHeight(PANEL_HEIGHT);
  element->SetPreferredHeight(PANEL_HEIGHT);
  auto* panel = rect->GetNode()->AddComponent<ReactMessagePanel>();
  panel->rectTrans = rect;
  rect->GetNode()->SetActive(false);
  return panel;
}

void ReactMessagePanel::ShowEffect() {
  isShowFull = true;
  m_isShowing = false;
}

void ReactMessagePanel::HideEffect() {
  isShowFull = false;
  m_isShowing = false;
}

void ReactMessagePanel::Hide() {
  SetActive(false);
  HideEffect();
}

float ReactMessagePanel::GetPanelHeight() const {
  const engine::ui::RectTransform* rect = rectTrans.Get();
  return rect ? rect->Size().y : 0;
}

void ReactMessagePanel::SetChatUI(ChatUI* list) {
  if (!chatUI) chatUI = list;
}

}  // namespace ZEV
